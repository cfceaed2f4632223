#pragma once
#include <string>

struct _GError;

namespace shell {

// Why a program could not be started.
struct StartFailure {
  std::string operation;  // the call that failed
  int errorNumber = 0;    // the error number when the system gave one, else 0
  std::string message;    // the system's description
};

// The failure that a GLib error of `operation` reports.
StartFailure startFailure(const std::string& operation, const _GError* error);

}  // namespace shell
