// Reads arbitrary bytes as a configuration file into the whole settings catalogue.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "settings/Settings.h"
#include "util/Orvanefile.h"

namespace {

class MemoryFile : public Orvanefile {
 public:
  MemoryFile(const std::uint8_t* data, std::size_t size)
      : Orvanefile(Filespec("memory"), Read), data_(data), size_(size) {}

 protected:
  std::FILE* openStream() override {
    // fmemopen refuses an empty buffer; an empty file reads from /dev/null.
    if (size_ == 0) return std::fopen("/dev/null", "re");
    return fmemopen(const_cast<std::uint8_t*>(data_), size_, "r");
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Settings settings;
  MemoryFile file(data, size);
  settings.table().read(file);
  // What was read must write out again.
  Orvanefile sink(Filespec("/dev/null"), Orvanefile::Write);
  sink.open(Orvanefile::Write);
  settings.table().write(sink);
  return 0;
}
