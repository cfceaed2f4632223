#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "settings/ReadStatus.h"
#include "settings/TagEntry.h"

class Orvanefile;

// Reads, writes and resets the values of a table of tagged rows. The table (rows closed by an
// End row) and its variables belong to the owner; the table object only refers to them.
class TagTable {
 public:
  // The longest tag a row can have; a longer first word in a file is an unknown tag.
  static constexpr std::size_t maxTagLength = 63;

  explicit TagTable(const TagEntry* rows) : rows_(rows) {}
  virtual ~TagTable() = default;

  // Sets every row of the group to its default.
  virtual void resetGroup(int dialogId);
  // Opens the file (again) in its mode and reads its lines into the rows' variables. A file
  // that cannot be opened, or whose reading fails, throws Orvanefile::FileNotOpenE with the
  // system's text.
  virtual ReadStatus read(Orvanefile& file);
  // Writes the two header lines and one line per row to the file's open stream.
  virtual void write(Orvanefile& file);

  const TagEntry* rows() const { return rows_; }

 private:
  // The first row with the tag, in table order; null when there is none.
  const TagEntry* find(std::string_view tag);
  const TagEntry* rows_;
  // The rows sorted by tag, made at the first look-up: an owner may fill its rows after this
  // base is built.
  std::vector<const TagEntry*> byTag_;
};
