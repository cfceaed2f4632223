/*
 * Changes and compares letters by their ASCII codes and leaves other bytes, such as those of UTF-8
 * letters, as they are.
 */
#include "util/TextCase.h"

namespace {
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

std::string toUpper(std::string text) {
  for (char& c : text) c = upper(c);
  return text;
}

std::string toLower(std::string text) {
  for (char& c : text) c = lower(c);
  return text;
}

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
  // Changing case never alters the number of bytes here, so texts of different length cannot
  // match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

std::string trimmedWhiteSpace(const std::string& text) {
  // end is one past the last character kept; for white space alone begin meets end and the result
  // is empty.
  std::size_t begin = 0, end = text.size();
  while (begin < end && isWhiteSpace(text[begin])) ++begin;
  while (end > begin && isWhiteSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}
