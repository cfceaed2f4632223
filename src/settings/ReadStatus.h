#pragma once
#include <cstdint>

// What went wrong while reading a table of tagged values from a file: a set of flags, 0 when
// nothing did.
class ReadStatus {
 public:
  enum Flag : std::uint32_t {
    UnknownTag = 1,    // a line's first word is no tag of the table (blank lines included)
    BadValue = 2,      // a number with a stray character, or an on/off word that is neither
    MissingValue = 4,  // a number or on/off tag without a value
    NotOpened = 8,     // the file could not be opened
    BadKind = 16,      // a row of the table has no known kind; reading stopped
  };

  constexpr ReadStatus() = default;
  constexpr ReadStatus(std::uint32_t flags) : flags_(flags) {}

  constexpr std::uint32_t flags() const { return flags_; }
  constexpr bool has(Flag flag) const { return (flags_ & flag) != 0; }
  constexpr bool clean() const { return flags_ == 0; }
  // The flags that the settings callers report as problems; unknown tags and missing values
  // pass silently, so a file from another version still loads.
  constexpr bool hasProblems() const { return (flags_ & (BadValue | NotOpened | BadKind)) != 0; }
  void add(Flag flag) { flags_ |= flag; }

  friend constexpr bool operator==(ReadStatus a, ReadStatus b) { return a.flags_ == b.flags_; }

 private:
  std::uint32_t flags_ = 0;
};
