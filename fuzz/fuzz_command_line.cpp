// Command-line splitting of arbitrary text: never crashes, hangs or reads out of bounds, and
// keeps the invariants the callers rely on.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/process/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string> words = proc::CommandLine::split(text);
  const std::string rest = proc::CommandLine::arguments(text);
  if (words.empty() || rest.size() > text.size()) std::abort();
  std::size_t total = 0;
  for (const std::string& word : words) {
    if (word.find('\0') != std::string::npos) std::abort();
    total += word.size();
  }
  if (total > text.size()) std::abort();
  // The arguments after the first word split into the same words as the whole line does.
  std::vector<std::string> again = proc::CommandLine::split("x " + rest);
  if (again.size() != words.size() || !std::equal(words.begin() + 1, words.end(), again.begin() + 1)) {
    std::abort();
  }
  (void)proc::CommandLine::join(words);
  return 0;
}
