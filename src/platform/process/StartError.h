#pragma once
#include <string>

struct _GError;

namespace proc {

// Why a child did not start: the call that failed, its error number (as errno gives it; 0 when
// the failure is none of the system's) and the description, which names the program or folder.
struct StartError {
  int number = 0;
  std::string text;
  std::string operation;

  // From a failed `operation` of GLib; `folder` is the child's working folder (empty: ours),
  // looked at again when the change into it failed, since GLib reports no number for that.
  static StartError fromSpawn(const char* operation, const _GError* error, const std::string& folder);
};

}  // namespace proc
