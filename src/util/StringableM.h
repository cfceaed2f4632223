#pragma once
#include <string>

// A value with a one-line text form, as stored in configuration and project files.
class StringableM {
 public:
  // The text cannot be turned into a value.
  struct InvalidDataE {};

  virtual ~StringableM() = default;
  virtual std::string toString() const = 0;
  virtual void fromString(const std::string& text) = 0;
};
