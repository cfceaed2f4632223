// Quoting is the exact inverse of command-line splitting: any word without a NUL, quoted,
// splits back into itself in every argument slot after argument 0, whatever stands beside it.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/process/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (std::memchr(data, '\0', size)) return 0;
  using proc::CommandLine;
  const std::string word(reinterpret_cast<const char*>(data), size);
  // The word, its two halves and the word again: slots 1 to 4, each next to quoted neighbours.
  const std::vector<std::string> words{"p", word, word.substr(0, size / 2), word.substr(size / 2), word};
  std::string text = words[0];
  for (std::size_t i = 1; i < words.size(); ++i) text += ' ' + CommandLine::quote(words[i]);
  if (CommandLine::split(text) != words) std::abort();
  return 0;
}
