/*
 * Keeps the templates in three forms that must agree: entries_, the table rows_ that the base
 * class reads, and the PERSONAL_TEMPLATES setting. rebuild starts from the built-in entries,
 * passes each stored one through add, then saves the result and refills the visible list. store
 * changes only the setting, so a rebuild has to follow before the new template shows. rows_ points
 * into the strings of entries_, so each change to entries_ must be followed by updateRows.
 */
#include "authoring/TemplateList.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/Interface.h"
#include "settings/Settings.h"
#include "util/TextCase.h"
#include "util/TokenString.h"

namespace {

const OptionChoice::Row noRows[] = {{nullptr, 0, nullptr}};
// Stands in while the base class is constructed, because rows_ doesn't exist yet at that point;
// the constructor then switches to rows_.
const OptionChoice::Choices templateChoices{noRows, TemplateList::listId, -1, -1};

// One stored template: the list of its description and its file.
std::string storedEntry(const std::string& description, const std::string& file) {
  TokenString entry;
  entry << description << file;
  return entry.toString();
}

}  // namespace

TemplateList::TemplateList() : OptionChoice(templateChoices), stored_(std::make_unique<Settings>()) {
  // With this room reserved, push_back in add doesn't move the entries that rows_ points into.
  entries_.reserve(maxEntries);
  stored_->readConfiguration();
  setRows(rows_.data());
}

TemplateList::~TemplateList() = default;

void TemplateList::rebuild() {
  entries_.assign(FileTemplate::builtIns().begin(), FileTemplate::builtIns().end());
  updateRows();
  const TokenString& stored = stored_->PERSONAL_TEMPLATES;
  for (int i = 0; i < stored.count(); ++i) {
    // Caught inside the loop, so that one malformed element doesn't cost the user the ones after
    // it.
    try {
      TokenString entry(stored.get(i));
      add(entry.get(0), entry.get(1));
    } catch (const TokenString::OutOfBoundsE&) {
      // An element without a file names no template.
    } catch (const StringableM::InvalidDataE&) {
    }
  }
  // Only after the loop, which reads this same setting through the reference stored.
  stored_->PERSONAL_TEMPLATES.fromString(storedTemplates());
  // Declining another configuration folder keeps the list as shown for this run.
  stored_->saveOrKeep();
  theSettings().PERSONAL_TEMPLATES.fromString(storedTemplates());
  refillList();
}

void TemplateList::add(std::string description, const std::string& file) {
  description = trimmedWhiteSpace(description);
  // Answering no keeps the entry although its file can't be read now.
  if (!Orvanefile::opensForReading(file) &&
      ui::askYesNo("Can't access file " + file + " for template " + description + ". Remove template from list?"))
    return;
  FileTemplate entry{description, FileTemplate::UserFile, file};
  // Searched before the limit is tested, so a full list still accepts a replacement. Built-in
  // entries can be replaced too.
  for (FileTemplate& existing : entries_) {
    if (equalsIgnoringCase(existing.description, description)) {
      existing = entry;
      return updateRows();
    }
  }
  if (static_cast<int>(entries_.size()) >= maxEntries) {
    ui::messageBox("Too many template entries. Entry rejected.");
    return;
  }
  entries_.push_back(entry);
  updateRows();
}

void TemplateList::store(const std::string& description, const std::string& file) {
  stored_->PERSONAL_TEMPLATES.append(storedEntry(description, file));
}

std::string TemplateList::storedTemplates() const {
  TokenString list;
  for (const FileTemplate& entry : entries_)
    if (entry.kind == FileTemplate::UserFile) list.append(storedEntry(entry.description, entry.text));
  return list.toString();
}

// The list item's whole text is compared, so a description of any length is found again.
FileTemplate TemplateList::selection() const {
  // If no entry has the selected text, only text is set and the other members keep their defaults.
  FileTemplate chosen;
  chosen.text = optionTextOfSelection();
  for (const FileTemplate& entry : entries_) {
    if (entry.text == chosen.text) {
      chosen.description = entry.description;
      chosen.kind = entry.kind;
      break;
    }
  }
  return chosen;
}

void TemplateList::updateRows() {
  // Clearing all rows first leaves an empty one after the last entry, even with maxEntries
  // entries, since rows_ has one slot more.
  rows_.fill({nullptr, 0, nullptr});
  for (std::size_t i = 0; i < entries_.size(); ++i)
    rows_[i] = {entries_[i].description.c_str(), entries_[i].kind, entries_[i].text.c_str()};
}

void TemplateList::refillList() {
  if (ui::Dialog* list = page()) {
    list->resetContent(listId);
    for (const FileTemplate& entry : entries_) list->addString(listId, entry.description);
  }
  select(FileTemplate::Blank);
}
