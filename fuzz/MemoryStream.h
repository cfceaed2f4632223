#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>

// A read stream over the fuzzer's bytes, so that a file class reads them instead of the disk.
inline std::FILE* openMemoryStream(const std::uint8_t* data, std::size_t size) {
  static std::uint8_t empty[1];
  return fmemopen(size ? const_cast<std::uint8_t*>(data) : empty, size, "r");
}
