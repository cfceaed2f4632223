/*
 * Keeps types with their files in the order of adding and finds the first or last of a name
 * through positions held in an index.
 */
#include "javasrc/TypeRegistry.h"

#include "javasrc/ClassDefinition.h"
#include "javasrc/InterfaceDefinition.h"
#include "javasrc/JavaSourcefile.h"

void TypeRegistry::add(const TypeDefinition* type, const JavaSourcefile* file) {
  std::size_t position = entries_.size();
  entries_.push_back({type, file});
  auto [it, added] = index_.try_emplace(type->name(), Range{position, position});
  // A repeated name moves only the end of its range: adding A, B, A leaves A with first 0 and last
  // 2.
  if (!added) it->second.last = position;
}

void TypeRegistry::addTypesOf(const JavaSourcefile& file) {
  // Classes go in before interfaces, so findLast prefers a file's interface to its class of the
  // same name.
  for (const ClassDefinition* type : file.classes()) add(type, &file);
  for (const InterfaceDefinition* type : file.interfaces()) add(type, &file);
}

void TypeRegistry::clear() {
  entries_.clear();
  index_.clear();
}

const TypeRegistry::Entry* TypeRegistry::findFirst(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &entries_[it->second.first];
}

const TypeRegistry::Entry* TypeRegistry::findLast(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : &entries_[it->second.last];
}
