#pragma once
#include <string>
#include <vector>

#include "platform/shell/StartFailure.h"

namespace shell {

// Starts argv[0], found on PATH, with the other words as its arguments: no shell, this process's
// environment and folder, no descriptors but the three standard ones, reaped by GLib.
bool startDetached(const std::vector<std::string>& argv, StartFailure& failure);

}  // namespace shell
