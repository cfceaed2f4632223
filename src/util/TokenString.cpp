/*
 * Keeps a list of tokens as one separated text with the start position of each token, and removes
 * escapes only when get reads one. fromString takes over a text as it stands, while append escapes
 * what it adds; both keep text_ and starts_ in step, as get depends on it.
 */
#include "util/TokenString.h"

#include "util/TextCase.h"

TokenString::TokenString(char separator, char escape) : escape_(escape), separator_(separator) {}

TokenString::TokenString(const std::string& text, char separator, char escape) : TokenString(separator, escape) {
  fromString(text);
}

void TokenString::fromString(const std::string& text) {
  text_ = text;
  starts_.clear();
  if (text.empty()) return;
  starts_.push_back(0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == separator_) {
      starts_.push_back(i + 1);
    } else if (text[i] == escape_) {
      // An escape may stand only before a separator or another escape. The list is emptied before
      // the throw, so no half-read text stays behind.
      if (i + 1 >= text.size() || (text[i + 1] != separator_ && text[i + 1] != escape_)) {
        fromString("");
        throw InvalidDataE();
      }
      // Passing over the escaped character keeps an escaped separator from starting a new token.
      ++i;
    }
  }
}

int TokenString::find(const std::string& token) const {
  for (int i = 0; i < count(); ++i)
    if (equalsIgnoringCase(get(i), token)) return i;
  return -1;
}

int TokenString::findExactly(const std::string& token) const {
  for (int i = 0; i < count(); ++i)
    if (get(i) == token) return i;
  return -1;
}

void TokenString::append(int number) { append(std::to_string(number)); }

void TokenString::append(const std::string& token) {
  // starts_ is asked, not text_: after an empty first token the text is still empty, yet the next
  // token needs a separator.
  if (!starts_.empty()) text_ += separator_;
  starts_.push_back(text_.size());
  for (char c : token) {
    if (c == escape_ || c == separator_) text_ += escape_;
    text_ += c;
  }
}

std::string TokenString::get(int index) const {
  if (index < 0 || index >= count()) throw OutOfBoundsE();
  std::string token;
  for (std::size_t pos = starts_[static_cast<std::size_t>(index)]; pos < text_.size(); ++pos) {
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
