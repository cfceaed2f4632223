/*
 * Finds the program's own path through the /proc/self/exe link.
 */
#include "platform/sys/Executable.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace sys {

std::string executablePath() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // readlink writes no terminating zero, so its result bounds the string; a failure gives an empty
  // one.
  return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string();
}

std::string launcherPath() {
#ifdef ORVANE_TEST_BUILD
  const char* launcher = std::getenv("ORVANE_LAUNCHER");
  if (launcher && *launcher) return launcher;
#endif
  return executablePath();
}

}  // namespace sys
