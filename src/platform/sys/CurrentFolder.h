#pragma once
#include <string>

namespace sys {

// Changes the process's current folder; false (with the error number set) on failure.
bool changeFolder(const std::string& path);
std::string currentFolder();

}  // namespace sys
