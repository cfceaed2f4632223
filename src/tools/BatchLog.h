#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

class Tempfile;

// The log of the batch runs: one temporary file "Orvane_LOG<n>.tmp" in the configuration folder,
// made by the first run of the process and reused by every later one, removed when the log goes.
// One lock, the batch-log lock, guards the file, its stream and every write to it: the
// operations below other than path() expect the caller to hold it.
class BatchLog {
 public:
  BatchLog();
  ~BatchLog();
  BatchLog(const BatchLog&) = delete;
  BatchLog& operator=(const BatchLog&) = delete;

  std::mutex& lock() { return lock_; }

  // The modes of open: the log starts afresh, or what follows is appended to it.
  static constexpr int afresh = 1;
  static constexpr int appended = 2;
  // Makes the file on first use, then opens it with the mode. Orvanefile::FileNotOpenE when that
  // fails.
  void open(int mode);
  // Writes the bytes straight to the file; the count the file took, fewer than `size` when
  // the log has no open stream or the write failed (a full disk). After a failure the log takes
  // nothing more until it is opened again, so that what it holds has no gap.
  std::size_t write(const char* data, std::size_t size);
  // Closes the stream; false when a write, the flush or the close failed since the log was
  // opened, with the error number in error().
  bool close();
  int error() const { return error_; }

  // The file's path; empty before the first run.
  std::string path();

 private:
  void noteError();

  std::mutex lock_;
  std::unique_ptr<Tempfile> file_;
  int error_ = 0;
};
