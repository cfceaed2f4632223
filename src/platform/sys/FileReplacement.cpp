#include "platform/sys/FileReplacement.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <random>

#include "platform/sys/SystemError.h"

namespace sys {
namespace {

constexpr char leftoverMarker[] = ".orvane-";
constexpr std::size_t suffixLength = 6;
constexpr char suffixCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A save takes far less; a younger file may belong to a save that still runs.
constexpr std::time_t leftoverAge = 10 * 60;
constexpr int linkHops = 40;
constexpr int nameAttempts = 100;

// A descriptor that is closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// The file that is to be replaced, found by following symbolic links from the given path.
struct Target {
  std::string path;
  std::string folder;  // with its trailing "/"; empty for the current folder
  std::string name;
  bool existed = false;
  mode_t mode = 0;
};

bool resolve(const std::string& given, Target& target) {
  std::string path = given;
  for (int hop = 0;; ++hop) {
    char link[PATH_MAX];
    ssize_t length = readlink(path.c_str(), link, sizeof link);
    if (length < 0) break;  // not a link, or nothing there yet
    if (hop == linkHops || static_cast<std::size_t>(length) == sizeof link) {
      errno = ELOOP;
      return false;
    }
    std::string next(link, static_cast<std::size_t>(length));
    std::string::size_type slash = path.rfind('/');
    if (!next.empty() && next.front() != '/' && slash != std::string::npos) next = path.substr(0, slash + 1) + next;
    path = next;
  }
  std::string::size_type slash = path.rfind('/');
  target.path = path;
  target.folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  target.name = path.substr(slash == std::string::npos ? 0 : slash + 1);
  struct stat st;
  target.existed = stat(path.c_str(), &st) == 0;
  target.mode = target.existed ? st.st_mode & 07777 : 0;
  return true;
}

std::string folderToOpen(const Target& target) { return target.folder.empty() ? "." : target.folder; }

std::string leftoverPrefix(const Target& target) { return target.name + leftoverMarker; }

bool isLeftoverName(const std::string& entry, const std::string& prefix) {
  if (entry.size() != prefix.size() + suffixLength || entry.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < entry.size(); ++i)
    if (!std::strchr(suffixCharacters, entry[i])) return false;
  return true;
}

// Removes what killed saves of this file left behind: only our own names, only regular files
// of this user with no other link, and only when they have long stopped changing.
void removeLeftovers(const Target& target) {
  DIR* folder = opendir(folderToOpen(target).c_str());
  if (!folder) return;
  const std::string prefix = leftoverPrefix(target);
  const std::time_t cutoff = std::time(nullptr) - leftoverAge;
  while (const dirent* entry = readdir(folder)) {
    if (!isLeftoverName(entry->d_name, prefix)) continue;
    struct stat st;
    if (fstatat(dirfd(folder), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISREG(st.st_mode) && st.st_uid == getuid() && st.st_nlink == 1 && st.st_mtime < cutoff)
      unlinkat(dirfd(folder), entry->d_name, 0);
  }
  closedir(folder);
}

std::string temporaryName(const Target& target) {
  std::random_device random;
  std::uint64_t bits = (static_cast<std::uint64_t>(random()) << 32) | random();
  std::string name = target.folder + leftoverPrefix(target);
  for (std::size_t i = 0; i < suffixLength; ++i) {
    name += suffixCharacters[bits % (sizeof suffixCharacters - 1)];
    bits /= sizeof suffixCharacters - 1;
  }
  return name;
}

// The old file's mode, or what a new file gets; the new bytes are never more open than that.
mode_t creationMode(const Target& target) { return target.existed ? 0600 : 0666; }

bool writeAndSync(int fd, const Target& target, const std::string& bytes) {
  if (target.existed && fchmod(fd, target.mode) != 0) return false;
  for (std::size_t done = 0; done < bytes.size();) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return fsync(fd) == 0;
}

// An unnamed file, written and synced, then linked in under a temporary name. The name exists
// only between the link and the rename.
bool writeUnnamed(const Target& target, const std::string& bytes, std::string& temporary) {
  Descriptor fd(open(folderToOpen(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, creationMode(target)));
  if (fd.get() < 0 || !writeAndSync(fd.get(), target, bytes)) return false;
  const std::string self = "/proc/self/fd/" + std::to_string(fd.get());
  for (int attempt = 0; attempt < nameAttempts; ++attempt) {
    temporary = temporaryName(target);
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) return false;
  }
  return false;
}

// Where the file system has no unnamed files: a new file under a temporary name, removed again
// when the writing fails.
bool writeNamed(const Target& target, const std::string& bytes, std::string& temporary) {
  for (int attempt = 0; attempt < nameAttempts; ++attempt) {
    temporary = temporaryName(target);
    Descriptor fd(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, creationMode(target)));
    if (fd.get() < 0 && errno == EEXIST) continue;
    if (fd.get() < 0) return false;
    if (writeAndSync(fd.get(), target, bytes)) return true;
    int saved = errno;
    unlink(temporary.c_str());
    errno = saved;
    return false;
  }
  return false;
}

// The rename reaches the disk only with the folder.
void syncFolder(const Target& target) {
  Descriptor folder(open(folderToOpen(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) fsync(folder.get());
}

}  // namespace

bool replaceFileContents(const std::string& path, const std::string& bytes, std::string& error) {
  Target target;
  std::string temporary;
  if (!resolve(path, target)) {
    error = errorDescription(errno);
    return false;
  }
  removeLeftovers(target);
  if (!writeUnnamed(target, bytes, temporary) && !writeNamed(target, bytes, temporary)) {
    error = errorDescription(errno);
    return false;
  }
  if (rename(temporary.c_str(), target.path.c_str()) != 0) {
    error = errorDescription(errno);
    unlink(temporary.c_str());
    return false;
  }
  syncFolder(target);
  return true;
}

}  // namespace sys
