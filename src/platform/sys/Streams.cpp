/*
 * Opens files as C streams with differing strictness, and creates folders. openStream goes through
 * fopen, while the regular, exclusive and owned variants open a descriptor first and wrap it with
 * streamOnDescriptor. Errors travel in errno, which is set or restored after a close because
 * closing may change it.
 */
#include "platform/sys/Streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sys {
namespace {

const char* streamText(StreamMode mode) {
  switch (mode) {
    case StreamMode::Read:
      return "re";
    case StreamMode::Write:
      return "we";
    case StreamMode::AppendRead:
      return "a+e";
  }
  return "re";
}

int openFlags(StreamMode mode) {
  switch (mode) {
    case StreamMode::Read:
      return O_RDONLY;
    case StreamMode::Write:
      return O_WRONLY | O_TRUNC;
    case StreamMode::AppendRead:
      return O_RDWR | O_APPEND;
  }
  return O_RDONLY;
}

// Takes over the descriptor: the stream owns it on success, and it is closed here when fdopen
// fails, so callers must not close it again. A negative fd passes through with the errno of the
// failed open.
std::FILE* streamOnDescriptor(int fd, StreamMode mode) {
  if (fd < 0) return nullptr;
  std::FILE* stream = fdopen(fd, streamText(mode));
  if (!stream) {
    int saved = errno;
    close(fd);
    errno = saved;
  }
  return stream;
}

}  // namespace

std::FILE* openStream(const std::string& path, StreamMode mode) {
  std::FILE* stream = std::fopen(path.c_str(), streamText(mode));
  // A folder opens for reading here, but no file can be read from it.
  struct stat st;
  if (stream && mode == StreamMode::Read && fstat(fileno(stream), &st) == 0 && S_ISDIR(st.st_mode)) {
    std::fclose(stream);
    errno = EISDIR;
    return nullptr;
  }
  return stream;
}

std::FILE* openRegularStream(const std::string& path, long long limit, Refusal& refusal) {
  refusal = Refusal::None;
  int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  if (fstat(fd, &st) != 0) {
    int saved = errno;
    close(fd);
    errno = saved;
    return nullptr;
  }
  // The size limit is inclusive: with limit 100, a file of 100 bytes passes and one of 101 is
  // TooLarge. Type and size come from the open descriptor, so replacing the path meanwhile does
  // not change which file is judged.
  if (!S_ISREG(st.st_mode) || st.st_size > limit) {
    refusal = S_ISREG(st.st_mode) ? Refusal::TooLarge : Refusal::NotRegular;
    close(fd);
    errno = S_ISREG(st.st_mode) ? EFBIG : EINVAL;
    return nullptr;
  }
  return streamOnDescriptor(fd, StreamMode::Read);
}

std::FILE* createExclusiveStream(const std::string& path, StreamMode mode, unsigned permissions) {
  int flags = (openFlags(mode) & ~O_TRUNC) | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  // O_EXCL guarantees a new, empty file, and a Read stream gets a read-write descriptor, which
  // fdopen accepts for "r".
  if ((flags & O_ACCMODE) == O_RDONLY) flags = (flags & ~O_ACCMODE) | O_RDWR;
  return streamOnDescriptor(open(path.c_str(), flags, static_cast<mode_t>(permissions)), mode);
}

std::FILE* openOwnedRegularStream(const std::string& path, StreamMode mode) {
  // Truncate only after the checks, on the descriptor that was checked.
  int fd = open(path.c_str(), (openFlags(mode) & ~O_TRUNC) | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st;
  // A second link could be another file of the user's, which the truncation would empty.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid() || st.st_nlink != 1) {
    close(fd);
    errno = EPERM;
    return nullptr;
  }
  if ((st.st_mode & 07777) != 0600 && fchmod(fd, 0600) != 0) {
    int saved = errno;
    close(fd);
    errno = saved;
    return nullptr;
  }
  // fdopen does not truncate, even for "w", so the old content has to be dropped here.
  if (mode == StreamMode::Write && ftruncate(fd, 0) != 0) {
    int saved = errno;
    close(fd);
    errno = saved;
    return nullptr;
  }
  return streamOnDescriptor(fd, mode);
}

std::FILE* openMemoryStream(char** data, std::size_t* size) { return open_memstream(data, size); }

bool makeFolders(const std::string& path) {
  struct stat st;
  if (path.empty()) return false;
  if (stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode);
  // The search starts before the last character so that a trailing slash is not taken for the
  // separator: "a/b/" gives the parent "a", not "a/b".
  std::string::size_type slash = path.find_last_of('/', path.size() > 1 ? path.size() - 2 : 0);
  // The result can be ignored, since mkdir below fails when the parent is still missing.
  if (slash != std::string::npos && slash > 0) makeFolders(path.substr(0, slash));
  if (mkdir(path.c_str(), 0700) == 0) return true;
  // Something else may have created the path since the first stat; that counts as success only if
  // it is a folder.
  return errno == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool removeFile(const std::string& path) { return unlink(path.c_str()) == 0; }

}  // namespace sys
