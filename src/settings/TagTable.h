#pragma once
#include <cstddef>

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
  // that cannot be opened throws Orvanefile::FileNotOpenE.
  virtual ReadStatus read(Orvanefile& file);
  // Writes the two header lines and one line per row to the file's open stream.
  virtual void write(Orvanefile& file);

  const TagEntry* rows() const { return rows_; }

 private:
  const TagEntry* find(const std::string& tag) const;
  const TagEntry* rows_;
};
