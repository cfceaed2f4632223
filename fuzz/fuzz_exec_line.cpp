// Arbitrary text as a desktop entry's Exec value: split, expand, and every word written back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/shell/ExecLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string exec(reinterpret_cast<const char*>(data), size);
  auto words = shell::splitExecLine(exec);
  if (!words) return 0;
  shell::EntryFields fields{"Name %c", "icon", "/a b/%k.desktop"};
  for (const std::string& word : *words) {
    shell::isFilePlaceholder(word);
    shell::expandWord(word, fields);
  }
  // Writing the words as an Exec value and splitting it again gives them back, "%%" read as "%".
  auto again = shell::splitExecLine(shell::joinExecWords(*words));
  if (!again || again->size() != words->size()) __builtin_trap();
  for (std::size_t i = 0; i < words->size(); ++i) {
    auto literal = shell::expandWord((*again)[i], {});
    if (literal.size() != 1 || literal.front() != (*words)[i]) __builtin_trap();
  }
  return 0;
}
