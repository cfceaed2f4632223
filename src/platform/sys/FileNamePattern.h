#pragma once
#include <string>
#include <vector>

namespace sys {

// File name patterns expanded as a shell expands them, for tools that take names and expand
// none themselves.
class FileNamePattern {
 public:
  // Whether the text holds "*", "?" or "[", which make it a pattern.
  static bool isPattern(const std::string& text);
  // The names in `folder` (empty: our current folder) that the pattern matches, in the pattern's
  // form (relative to the folder), sorted; a name that begins with "." only where the pattern
  // names the dot. A backslash makes the next character plain. Empty when nothing matches.
  static std::vector<std::string> expand(const std::string& folder, const std::string& pattern);
};

}  // namespace sys
