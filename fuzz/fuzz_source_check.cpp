// Arbitrary bytes as a source file to check and split: the check never crashes or hangs, and
// whatever it reports, it leaves no split file behind.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/MemoryStream.h"
#include "javasrc/Compiler.h"
#include "javasrc/SourceCheck.h"
#include "tools/FileForSubprocess.h"

namespace {

const std::string& folder();

void removeFolder() {
  std::error_code ec;
  std::filesystem::remove_all(folder(), ec);
}

// The split files go into a folder of this process's own, removed at the end (registered once
// the path exists, so that the path outlives the removal).
const std::string& folder() {
  static const std::string path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-fuzz-split-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern + "/";
  }();
  static const bool removedAtExit = std::atexit(removeFolder) == 0;
  (void)removedAtExit;
  return path;
}

// A source whose bytes come from memory instead of the disk.
class MemorySource : public FileForSubprocess {
 public:
  MemorySource(const std::uint8_t* data, std::size_t size)
      : FileForSubprocess(folder() + "Input.java"), data_(data), size_(size) {}

 protected:
  std::FILE* openStream() override { return openMemoryStream(data_, size_); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SourceCheck::portabilityWarning = false;
  MemorySource source(data, size);
  try {
    SourceCheck check(source);
    check.run();
  } catch (const Compiler::CannotCompileE&) {
  }
  if (!std::filesystem::is_empty(folder())) std::abort();
  return 0;
}
