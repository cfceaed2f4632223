/*
 * Owns one pipe descriptor; a negative fd_ means there is none, and closing, moving and reading
 * all check for that.
 */
#include "platform/process/OutputPipe.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace proc {

OutputPipe::~OutputPipe() {
  if (fd_ >= 0) close(fd_);
}

OutputPipe& OutputPipe::operator=(OutputPipe&& other) noexcept {
  if (this != &other) {
    // The old pipe is closed first, as overwriting fd_ would leak it.
    if (fd_ >= 0) close(fd_);
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

std::ptrdiff_t OutputPipe::read(char* buffer, std::size_t size) {
  if (fd_ < 0) {
    errno = EBADF;
    return -1;
  }
  size = std::min(size, ReadLimit);
  for (;;) {
    ssize_t count = ::read(fd_, buffer, size);
    // A signal can interrupt the wait before data arrives (EINTR); that is no failure, so it reads
    // again.
    if (count >= 0 || errno != EINTR) return count;
  }
}

}  // namespace proc
