#pragma once
#include <string>
#include <vector>

#include "util/StringableM.h"

// A list of strings held as one text: tokens joined by the separator, with each separator or
// escape character inside a token preceded by the escape character.
class TokenString : public StringableM {
 public:
  // A token index outside the list.
  struct OutOfBoundsE {};

  explicit TokenString(char separator = ';', char escape = ']');
  TokenString(const std::string& text, char separator = ';', char escape = ']');

  std::string toString() const override { return text_; }
  void fromString(const std::string& text) override;

  // Index of the first token equal to `token` ignoring case, or -1.
  virtual int find(const std::string& token) const;
  // Index of the first token equal to `token` exactly, or -1: for paths and file names.
  int findExactly(const std::string& token) const;
  virtual void append(int number);
  virtual void append(const std::string& token);
  TokenString& operator<<(int number) {
    append(number);
    return *this;
  }
  TokenString& operator<<(const std::string& token) {
    append(token);
    return *this;
  }
  // The decoded token at a 0-based index; its cost is the token's length, not its index.
  virtual std::string get(int index) const;

  int count() const { return static_cast<int>(starts_.size()); }

 private:
  char escape_;
  char separator_;
  std::string text_;
  std::vector<std::size_t> starts_;  // where each token begins in the text
};
