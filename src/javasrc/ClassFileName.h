#pragma once
#include <optional>
#include <string>
#include <string_view>

// The name of the class that a compiled class file defines, read from the file's constant pool.
class ClassFileName {
 public:
  // The qualified name ("demo.Hello"); none when the bytes are no class file.
  static std::optional<std::string> of(std::string_view bytes);
  // The same for a file; none when it cannot be read either.
  static std::optional<std::string> ofFile(const std::string& path);
};
