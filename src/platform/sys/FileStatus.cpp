/*
 * Maps the results of stat and lstat onto one FileStatus and answers small questions about paths.
 */
#include "platform/sys/FileStatus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <ctime>

namespace sys {
namespace {

FileStatus fromStat(int result, const struct stat& st) {
  FileStatus status;
  // After a failed call the stat buffer holds nothing usable, so the defaults are returned: exists
  // stays false.
  if (result != 0) return status;
  status.exists = true;
  status.regular = S_ISREG(st.st_mode);
  status.folder = S_ISDIR(st.st_mode);
  status.link = S_ISLNK(st.st_mode);
  status.ownedByUser = st.st_uid == getuid();
  status.modified = st.st_mtime;
  status.size = st.st_size;
  // The seconds are widened before the multiplication so that it runs in 64 bits: 2 s and 5 ns
  // give 2000000005.
  status.modifiedNs = std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  status.device = st.st_dev;
  status.inode = st.st_ino;
  return status;
}

}  // namespace

FileStatus fileStatus(const std::string& path) {
  struct stat st;
  int result = stat(path.c_str(), &st);
  return fromStat(result, st);
}

FileStatus linkStatus(const std::string& path) {
  struct stat st;
  int result = lstat(path.c_str(), &st);
  return fromStat(result, st);
}

// The regular-file test is needed because X_OK also succeeds on a folder that may be searched.
bool isExecutableFile(const std::string& path) { return fileStatus(path).regular && access(path.c_str(), X_OK) == 0; }

std::string realPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

std::int64_t now() { return std::time(nullptr); }

}  // namespace sys
