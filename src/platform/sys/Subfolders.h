#pragma once
#include <string>
#include <vector>

namespace sys {

// The names of the folders in `folder` (links to folders count), "." and ".." left out, in the
// order the file system lists them; empty when the folder cannot be read.
std::vector<std::string> subfolderNames(const std::string& folder);

}  // namespace sys
