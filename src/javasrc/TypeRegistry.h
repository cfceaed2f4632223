#pragma once
#include <string>
#include <unordered_map>
#include <vector>

class TypeDefinition;
class JavaSourcefile;

// Every type of a project's source files with the file that declares it, in the order added.
// An index by name answers the two searches of the up-to-date test in constant time with the
// answers of a walk through the entries. Holds pointers only: rebuild it after the files have
// been analysed again.
class TypeRegistry {
 public:
  struct Entry {
    const TypeDefinition* type;
    const JavaSourcefile* file;
  };

  void add(const TypeDefinition* type, const JavaSourcefile* file);
  // The file's classes and then its interfaces.
  void addTypesOf(const JavaSourcefile& file);
  void clear();

  const std::vector<Entry>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }
  const Entry& operator[](std::size_t index) const { return entries_[index]; }

  // The first entry with the name, searched from the start; null when there is none.
  const Entry* findFirst(const std::string& name) const;
  // The first entry with the name, searched from the end; null when there is none.
  const Entry* findLast(const std::string& name) const;

 private:
  struct Range {
    std::size_t first;
    std::size_t last;
  };
  std::vector<Entry> entries_;
  std::unordered_map<std::string, Range> index_;
};
