#include "platform/sys/SystemError.h"

#include <cerrno>
#include <cstring>

namespace sys {

int lastError() { return errno; }

void setLastError(int code) { errno = code; }

std::string errorDescription(int code) {
  char buffer[1024];
  // GNU strerror_r returns the text, which need not be in the buffer.
  return strerror_r(code, buffer, sizeof buffer);
}

}  // namespace sys
