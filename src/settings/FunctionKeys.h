#pragma once
#include <string>

#include "util/StringableM.h"
#include "util/TokenString.h"

// The texts that the function keys F5 to F12 type into the console: 8 groups separated by "!",
// one per combination of Shift (1), Ctrl (2) and Alt (4), each of 8 entries separated by ";",
// one per key from F5 on. "\n" in an entry is the two characters that stand for Enter.
class FunctionKeys : public StringableM {
 public:
  static constexpr int groupCount = 8;
  static constexpr int keyCount = 8;
  static const char* const defaultText;

  FunctionKeys();

  std::string toString() const override { return groups_.toString(); }
  // A text that is no list of exactly 8 groups gives the default keys; nothing is thrown.
  void fromString(const std::string& text) override;

  // The text of a key (0 = F5) in a group; empty for a missing entry or a malformed group.
  std::string entry(int key, int group) const;
  // Replaces one group by the list's text, keeping the other seven.
  void setGroup(int group, const TokenString& entries);

 private:
  TokenString groups_{'!', ']'};
};
