/*
 * Keeps one temporary file for the log and remembers the first error since it was opened; that
 * error stops further writes and makes close report failure.
 */
#include "tools/BatchLog.h"

#include <cerrno>

#include "platform/sys/SystemError.h"
#include "util/Tempfile.h"

// Defined here, where Tempfile is complete, as the unique_ptr needs.
BatchLog::BatchLog() = default;
BatchLog::~BatchLog() = default;

void BatchLog::open(int mode) {
  error_ = 0;
  if (!file_) file_ = std::make_unique<Tempfile>("Orvane_LOG");
  file_->create(mode);
  // Unbuffered: a write's count is what the file took, not what a buffer holds.
  std::setvbuf(file_->stream(), nullptr, _IONBF, 0);
}

std::size_t BatchLog::write(const char* data, std::size_t size) {
  if (!file_ || !file_->isOpen() || error_ != 0) return 0;
  std::size_t written = std::fwrite(data, 1, size, file_->stream());
  if (written != size) noteError();
  return written;
}

bool BatchLog::close() {
  if (!file_) return error_ == 0;
  if (!file_->close() && error_ == 0) noteError();
  return error_ == 0;
}

void BatchLog::noteError() {
  const int code = sys::lastError();
  // Never 0, which would read as no error.
  error_ = code != 0 ? code : EIO;
}

std::string BatchLog::path() {
  // Takes the lock itself, so a caller already holding it would deadlock.
  std::lock_guard<std::mutex> hold(lock_);
  return file_ ? file_->name().path() : std::string();
}
