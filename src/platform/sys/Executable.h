#pragma once
#include <string>

namespace sys {

// Full path of the running executable, as the kernel reports it.
std::string executablePath();

// The program that launcher entries and shortcuts start: this executable. A test build takes
// ORVANE_LAUNCHER instead when it is set, so that a test process can start the program itself.
std::string launcherPath();

}  // namespace sys
