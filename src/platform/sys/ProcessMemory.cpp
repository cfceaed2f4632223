/*
 * Scans a process's status text in /proc for its memory line.
 */
#include "platform/sys/ProcessMemory.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace sys {

std::uint64_t residentBytes(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  // The kernel states the figure in kB, so "VmRSS: 200 kB" gives 204800.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtoull(line.c_str() + 6, nullptr, 10) * 1024;
  return 0;
}

}  // namespace sys
