// Arbitrary bytes as a desktop entry file: read its command, and a command read is written back
// into an entry that reads the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/shell/DesktopEntry.h"

namespace {

std::string scratchFile(const char* name) {
  return "/tmp/fuzz_desktop_entry." + std::to_string(getpid()) + "." + name + ".desktop";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string input = scratchFile("in"), output = scratchFile("out");
  std::FILE* file = std::fopen(input.c_str(), "we");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  shell::isShownEntry(input);
  auto command = shell::readCommand(input);
  if (!command || command->empty()) return 0;
  shell::DesktopEntry entry;
  entry.name = "fuzz";
  entry.command = *command;
  std::string error;
  if (!shell::writeDesktopEntry(output, entry, error)) return 0;
  if (shell::readCommand(output) != command) __builtin_trap();
  return 0;
}
