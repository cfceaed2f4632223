/*
 * Lists a folder's entries and keeps the names of those that are folders.
 */
#include "platform/sys/Subfolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstring>

namespace sys {

std::vector<std::string> subfolderNames(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = opendir(folder.c_str());
  if (!listing) return names;
  while (const dirent* entry = readdir(listing)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    struct stat st;
    // The name is resolved against the open listing, not the current folder. Flag 0 follows links,
    // so a dangling link fails here and is left out.
    if (fstatat(dirfd(listing), entry->d_name, &st, 0) == 0 && S_ISDIR(st.st_mode)) names.emplace_back(entry->d_name);
  }
  closedir(listing);
  return names;
}

}  // namespace sys
