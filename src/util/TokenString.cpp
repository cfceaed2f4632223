#include "util/TokenString.h"

#include "util/TextCase.h"

TokenString::TokenString(char separator, char escape) : escape_(escape), separator_(separator) {}

TokenString::TokenString(const std::string& text, char separator, char escape) : TokenString(separator, escape) {
  fromString(text);
}

void TokenString::fromString(const std::string& text) {
  text_ = text;
  count_ = 0;
  if (text.empty()) return;
  count_ = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == separator_) {
      ++count_;
    } else if (text[i] == escape_) {
      if (i + 1 >= text.size() || (text[i + 1] != separator_ && text[i + 1] != escape_)) {
        fromString("");
        throw InvalidDataE();
      }
      ++i;
    }
  }
}

int TokenString::find(const std::string& token) const {
  for (int i = 0; i < count_; ++i)
    if (equalsIgnoringCase(get(i), token)) return i;
  return -1;
}

void TokenString::append(int number) { append(std::to_string(number)); }

void TokenString::append(const std::string& token) {
  if (count_ != 0) text_ += separator_;
  for (char c : token) {
    if (c == escape_ || c == separator_) text_ += escape_;
    text_ += c;
  }
  ++count_;
}

std::string TokenString::get(int index) const {
  if (index < 0 || index >= count_) throw OutOfBoundsE();
  // Skip `index` tokens, stepping over escaped characters.
  std::size_t pos = 0;
  for (int skipped = 0; skipped < index; ++skipped) {
    while (pos < text_.size() && text_[pos] != separator_) pos += text_[pos] == escape_ ? 2 : 1;
    ++pos;
  }
  std::string token;
  for (; pos < text_.size(); ++pos) {
    char c = text_[pos];
    if (c == escape_) {
      if (pos + 1 >= text_.size()) break;
      token += text_[++pos];
    } else if (c == separator_) {
      break;
    } else {
      token += c;
    }
  }
  return token;
}
