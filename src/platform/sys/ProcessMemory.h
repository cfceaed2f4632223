#pragma once
#include <cstdint>

namespace sys {

// The resident memory of a process of this machine in bytes (VmRSS); 0 when it cannot be read
// (the process has ended).
std::uint64_t residentBytes(int pid);

}  // namespace sys
