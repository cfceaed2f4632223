// Arbitrary text through TokenString's decoding: fromString, then every get and find.
#include <cstddef>
#include <cstdint>
#include <string>

#include "util/TokenString.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the separator of the outer function-key level or of ordinary lists.
  char separator = data[0] & 1 ? '!' : ';';
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  TokenString list(separator, ']');
  try {
    list.fromString(text);
  } catch (const StringableM::InvalidDataE&) {
    if (list.count() != 0 || !list.toString().empty()) __builtin_trap();
    return 0;
  }
  TokenString copy(separator, ']');
  for (int i = 0; i < list.count(); ++i) copy.append(list.get(i));
  // Encoding the decoded tokens again gives the same text.
  if (copy.toString() != text) __builtin_trap();
  if (list.count() > 0) list.find(list.get(list.count() - 1));
  return 0;
}
