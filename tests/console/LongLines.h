#pragma once
// Texts for the tests of lines longer than the line store holds in one line.
#include <string>
#include <vector>

namespace longlines {

// Letters a to z over and over, as the LongLine program prints them, so that a lost or
// doubled part shows.
inline std::string letters(std::size_t count) {
  std::string text;
  text.reserve(count);
  for (std::size_t i = 0; i < count; ++i) text += static_cast<char>('a' + i % 26);
  return text;
}

// The lengths of the lines of a text: a failed comparison shows where a line was broken
// without printing it.
inline std::vector<std::size_t> lineLengths(const std::string& text) {
  std::vector<std::size_t> lengths{0};
  for (char c : text) {
    if (c == '\n')
      lengths.push_back(0);
    else
      ++lengths.back();
  }
  return lengths;
}

}  // namespace longlines
