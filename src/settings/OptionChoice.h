#pragma once
#include <string>

#include "util/StringableM.h"

namespace ui {
class Dialog;
}

// A setting chosen from a fixed list, each choice standing for a piece of a tool's command line.
// Stored as the chosen label, the user's own text for "User-defined", or empty for the default.
class OptionChoice : public StringableM {
 public:
  // One choice; a table ends with a row without label, whose id is the default id.
  struct Row {
    const char* label;
    int id;
    const char* option;
  };
  // A table with the drop-down list and the edit box (-1: none) that show it, the id that
  // stands for "User-defined" (-1: none) and the setting's tag, whose command-line form the
  // user's own text takes.
  struct Choices {
    const Row* rows;
    int listId;
    int editId;
    int userDefinedId;
    const char* tag = nullptr;
  };
  static const Choices targetVersion;     // JAVAC_TARGET_SPEC
  static const Choices sourceVersion;     // JAVAC_SOURCEOPTION
  static const Choices jdkVersion;        // JAVAC_MY_JDKVERSION
  static const Choices garbageCollector;  // JAVA_GARBAGECOLLECTOR

  explicit OptionChoice(const Choices& choices);
  OptionChoice(const Choices& choices, const std::string& stored);

  // With "User-defined" chosen on a shown page, the edit box's text is taken first.
  std::string toString() const override;
  void fromString(const std::string& text) override;
  // Shows the choice in the page's list, and in its edit box for "User-defined".
  void updateControls();

  int defaultId() const;
  int currentId() const { return current_; }
  const std::string& text() const { return text_; }

  // The page whose list and edit box show the choice (a null page is ignored).
  void attach(ui::Dialog* page);
  // The user chose another list item.
  void onListChanged();
  // Makes `id` the choice: its label becomes the text, the default's is empty, and the user's
  // own text stays for "User-defined".
  void select(int id);
  // select, and the edit box enabled for "User-defined" only.
  void choose(int id);
  // Puts the choice's wording into the list's text and selects its item.
  void showCurrent();

  // The command-line text of the current choice; empty for the default. The user's own text is
  // one value (SettingForms), so it may throw SettingForms::UnsafeValueE.
  std::string optionText() const;
  // The option of the row labelled like the list item of the current choice; empty for none.
  std::string optionTextOfSelection() const;

 protected:
  // A table that changes while the choice lives (the template list); `rows` must stay valid.
  void setRows(const Row* rows) { choices_.rows = rows; }
  ui::Dialog* page() const { return page_; }

 private:
  const Row* rowWithId(int id) const;
  void parse(const std::string& text);
  void updateEditBox();
  ui::Dialog* shownPage() const;
  Choices choices_;
  ui::Dialog* page_ = nullptr;
  int current_ = 0;
  // The edit box of a shown page holds the user's text while it is being edited.
  mutable std::string text_;
};
