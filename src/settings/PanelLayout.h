#pragma once
#include <cstdint>

#include "util/StringableM.h"

// How the file view panel arranges its parts, stored by name.
class PanelLayout : public StringableM {
 public:
  enum Code : std::int32_t { Vertical = 0, Horizontal = 1, Flat = 2 };

  std::int32_t code() const { return code_; }
  // Stores any code as it is; an unknown one is written as VERTICAL.
  void set(std::int32_t code) { code_ = code; }

  std::string toString() const override;
  // The name ignoring case; anything else is VERTICAL.
  void fromString(const std::string& text) override;

 private:
  std::int32_t code_ = Vertical;
};
