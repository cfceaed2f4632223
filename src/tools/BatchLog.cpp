#include "tools/BatchLog.h"

#include "util/Tempfile.h"

BatchLog::BatchLog() = default;
BatchLog::~BatchLog() = default;

void BatchLog::open(int mode) {
  if (!file_) file_ = std::make_unique<Tempfile>("Orvane_LOG");
  file_->create(mode);
}

bool BatchLog::write(const char* data, std::size_t size) {
  if (!file_ || !file_->isOpen()) return false;
  return std::fwrite(data, 1, size, file_->stream()) == size;
}

void BatchLog::close() {
  if (file_) file_->close();
}

std::string BatchLog::path() {
  std::lock_guard<std::mutex> hold(lock_);
  return file_ ? file_->name().path() : std::string();
}
