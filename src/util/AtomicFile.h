#pragma once
#include <string>

#include "util/Orvanefile.h"

// A file written as a whole: what is written to its stream replaces the file's content in one
// step at `commit`, so an interrupted or failed save leaves the old file as it was.
class AtomicFile : public Orvanefile {
 public:
  explicit AtomicFile(const std::string& name);
  ~AtomicFile() override;

  // Replaces the file with what was written; FileNotOpenE with the system's text on failure.
  void commit();

 protected:
  std::FILE* openStream() override;

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
};
