/*
 * Reads and changes the working folder, which the process's threads share; a failed read gives an
 * empty string.
 */
#include "platform/sys/CurrentFolder.h"

#include <unistd.h>

#include <climits>

namespace sys {

bool changeFolder(const std::string& path) { return chdir(path.c_str()) == 0; }

std::string currentFolder() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

}  // namespace sys
