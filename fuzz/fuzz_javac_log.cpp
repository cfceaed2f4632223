// Arbitrary bytes as javac's output: the diagnostics read from it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "javasrc/JavacLogParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view output(reinterpret_cast<const char*>(data), size);
  JavacLogParser::Result result = JavacLogParser::parse(output, "/work/src");
  // Every message's lines are lines of the output.
  std::size_t written = 0;
  for (const CompileMessage& message : result.messages) written += message.written.size();
  if (written > size + result.messages.size()) __builtin_trap();
  return 0;
}
