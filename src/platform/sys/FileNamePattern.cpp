#include "platform/sys/FileNamePattern.h"

#include <glob.h>

namespace sys {

namespace {

// The folder as the plain start of a pattern.
std::string escaped(const std::string& folder) {
  std::string text;
  for (char c : folder) {
    if (c == '*' || c == '?' || c == '[' || c == '\\') text += '\\';
    text += c;
  }
  return text;
}

}  // namespace

bool FileNamePattern::isPattern(const std::string& text) { return text.find_first_of("*?[") != std::string::npos; }

std::vector<std::string> FileNamePattern::expand(const std::string& folder, const std::string& pattern) {
  // An absolute pattern names its own folder.
  std::string prefix = pattern.starts_with('/') ? std::string() : folder;
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<std::string> names;
  glob_t found{};
  if (glob((escaped(prefix) + pattern).c_str(), 0, nullptr, &found) == 0)
    for (std::size_t i = 0; i < found.gl_pathc; ++i) names.emplace_back(found.gl_pathv[i] + prefix.size());
  globfree(&found);
  return names;
}

}  // namespace sys
