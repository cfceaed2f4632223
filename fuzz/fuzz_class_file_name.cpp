// Arbitrary bytes as a class file: the name of the class it defines, or none.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "javasrc/ClassFileName.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ClassFileName::of(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
