#pragma once
#include <string>

struct _GError;

namespace proc {

// Why a child did not start: the error number of the failed step (as errno gives it; 0 when
// the failure is none of the system's) and GLib's description, which names the program or folder.
struct StartError {
  int number = 0;
  std::string text;

  // From a failed spawn of GLib; `folder` is the child's working folder (empty: ours), looked at
  // again when the change into it failed, since GLib reports no number for that.
  static StartError fromSpawn(const _GError* error, const std::string& folder);
};

}  // namespace proc
