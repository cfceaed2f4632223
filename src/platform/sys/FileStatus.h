#pragma once
#include <cstdint>
#include <string>

namespace sys {

// What the file system says of a path.
struct FileStatus {
  bool exists = false;
  bool regular = false;
  bool folder = false;
  bool link = false;          // only from linkStatus: the path itself is a symbolic link
  bool ownedByUser = false;   // owned by this process's real user
  std::int64_t modified = 0;  // modification time, whole seconds since the epoch
  std::int64_t modifiedNs = 0;  // the same time in full, nanoseconds since the epoch
  std::int64_t size = 0;        // in bytes
  // Which file it is: the same pair is the same file, whatever its path.
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  // Whether both files exist and this one was changed after the other, to the nanosecond: a
  // class file written in the same instant as its source is not newer.
  bool isNewerThan(const FileStatus& other) const { return exists && other.exists && other.modifiedNs < modifiedNs; }
};

// Follows symbolic links.
FileStatus fileStatus(const std::string& path);
// Looks at the path itself, not at what a link points to.
FileStatus linkStatus(const std::string& path);
// A regular file (links followed) that this process may execute.
bool isExecutableFile(const std::string& path);
// The absolute path with every symbolic link, "." and ".." resolved; empty when it does not exist.
std::string realPath(const std::string& path);
// Seconds since the epoch, now.
std::int64_t now();

}  // namespace sys
