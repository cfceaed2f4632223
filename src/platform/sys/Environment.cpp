/*
 * Reads, changes and lists the process environment through the C library, handing out copies.
 */
#include "platform/sys/Environment.h"

#include <cstdlib>

extern char** environ;

namespace sys {

std::optional<std::string> getEnv(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  // The copy stays valid when a later setenv or unsetenv changes the storage behind this pointer.
  return std::string(value);
}

// An empty HOME gives an empty string, since value_or replaces only a missing value.
std::string homeFolder() { return getEnv("HOME").value_or("/"); }

void setEnv(const std::string& name, const std::string& value) { setenv(name.c_str(), value.c_str(), 1); }

void unsetEnv(const std::string& name) { unsetenv(name.c_str()); }

std::vector<std::string> environmentEntries() {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
  return entries;
}

}  // namespace sys
