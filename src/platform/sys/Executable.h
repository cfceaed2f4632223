#pragma once
#include <string>

namespace sys {

// Full path of the running executable, as the kernel reports it.
std::string executablePath();

}  // namespace sys
