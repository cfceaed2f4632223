/*
 * Makes relative program paths absolute by text alone, so "../a" keeps its dots.
 */
#include "platform/process/ProgramPath.h"

#include "platform/sys/CurrentFolder.h"

namespace proc {

std::string absoluteProgram(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  std::string folder = sys::currentFolder();
  // The root folder already ends in a slash.
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder + path;
}

}  // namespace proc
