// Parses arbitrary text as a stored run target and as an edit field's text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tools/FileForSubprocess.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  FileForSubprocess target;
  target.fromString(text);
  FileForSubprocess back;
  back.fromString(target.toString());

  FileForSubprocess::Field field = FileForSubprocess::parseField(text);
  if (field.arguments.size() > 1) __builtin_trap();
  target.setPath(field.path);
  (void)target.toString();
  return 0;
}
