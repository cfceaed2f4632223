#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "authoring/FileTemplate.h"
#include "settings/OptionChoice.h"

class Settings;

// The templates of the new-file dialog as a choice of its drop-down list: the built-in entries,
// then the user's own templates from PERSONAL_TEMPLATES of the configuration file, which
// the list reads when it is made and writes back at every rebuild.
class TemplateList : public OptionChoice {
 public:
  static constexpr int maxEntries = 32;
  static constexpr int listId = 1218;

  TemplateList();
  ~TemplateList() override;

  // The built-in entries and the stored user templates, written back without those the user
  // removed or the list could not take; the list shows them with "Blank file" chosen.
  void rebuild();
  // Adds a user template, or replaces the entry of the same description (ignoring case) in its
  // place. A file that cannot be read is offered for removal; a full list refuses the entry.
  void add(std::string description, const std::string& file);
  // Appends a user template to the stored ones; rebuild then takes it in.
  void store(const std::string& description, const std::string& file);

  // The chosen entry's text and kind (for a user template, the text is its file's path).
  FileTemplate selection() const;
  const std::vector<FileTemplate>& entries() const { return entries_; }
  // PERSONAL_TEMPLATES as the list keeps it.
  std::string storedTemplates() const;

 private:
  void updateRows();
  void refillList();

  std::unique_ptr<Settings> stored_;
  std::vector<FileTemplate> entries_;
  // The choice table over the entries, ended by an empty slot.
  std::array<Row, maxEntries + 1> rows_{};
};
