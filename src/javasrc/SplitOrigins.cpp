/*
 * Puts the original source's name in place of a split file's at the head of javac's diagnostic
 * lines; the first pair that matches, in the order of adding, wins.
 */
#include "javasrc/SplitOrigins.h"

namespace {

// Whether the line begins with the name, a ":", digits and a ":".
bool namesAtLineNumber(std::string_view line, const std::string& name) {
  // In "Second.java:12: error" the name takes 11 characters, the digits begin at index 12 and the
  // scan stops at the ":" at 14.
  if (!line.starts_with(name) || line.size() <= name.size() || line[name.size()] != ':') return false;
  std::string_view::size_type at = name.size() + 1;
  const std::string_view::size_type digits = at;
  while (at < line.size() && line[at] >= '0' && line[at] <= '9') ++at;
  return at > digits && at < line.size() && line[at] == ':';
}

}  // namespace

void SplitOrigins::add(std::string splitName, std::string originalName) {
  names_.push_back({std::move(splitName), std::move(originalName)});
}

// The result may be the argument itself, so it must not outlive a temporary passed in.
const std::string& SplitOrigins::originalOf(const std::string& name) const {
  for (const Names& names : names_)
    if (names.split == name) return names.original;
  return name;
}

std::string SplitOrigins::mapLine(std::string_view line) const {
  for (const Names& names : names_)
    if (namesAtLineNumber(line, names.split))
      return names.original + std::string(line.substr(names.split.size()));
  return std::string(line);
}

std::string SplitOrigins::mapText(std::string_view text) const {
  std::string mapped;
  mapped.reserve(text.size());
  while (!text.empty()) {
    const std::string_view::size_type end = text.find('\n');
    // The line feed belongs to its line; a last line without one takes the rest.
    const std::string_view::size_type length = end == std::string_view::npos ? text.size() : end + 1;
    mapped += mapLine(text.substr(0, length));
    text.remove_prefix(length);
  }
  return mapped;
}
