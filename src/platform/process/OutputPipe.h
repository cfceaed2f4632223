#pragma once
#include <cstddef>

namespace proc {

// Our read end of one of a child's output pipes. It is closed when the object goes; a moved-from
// or empty object reads nothing. One thread reads it at a time.
class OutputPipe {
 public:
  static constexpr std::size_t ReadLimit = 512;

  OutputPipe() = default;
  explicit OutputPipe(int fd) : fd_(fd) {}
  ~OutputPipe();
  OutputPipe(OutputPipe&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  OutputPipe& operator=(OutputPipe&& other) noexcept;
  OutputPipe(const OutputPipe&) = delete;
  OutputPipe& operator=(const OutputPipe&) = delete;

  // Reads at most ReadLimit bytes, blocking while the pipe is empty. The count read, 0 at the
  // end of the stream, or -1 with errno set (EBADF when there is no pipe).
  std::ptrdiff_t read(char* buffer, std::size_t size);

 private:
  int fd_ = -1;
};

}  // namespace proc
