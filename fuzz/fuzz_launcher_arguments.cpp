// Arbitrary launcher command lines through the token reader and the parse.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/LauncherArguments.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string line(reinterpret_cast<const char*>(data), size);
  std::size_t cursor = 0, start = 0, steps = 0;
  std::string keyword, value;
  while (LauncherArguments::readToken(line, cursor, keyword, value, start))
    if (++steps > line.size() + 1) __builtin_trap();  // every step moves the cursor on
  LauncherArguments args;
  std::string message;
  try {
    args.parse(line, message);  // folders and files it names are only entered and read
  } catch (const Orvanefile::FileNotOpenE&) {
  }
  return 0;
}
