/*
 * Turns a drop-down choice into its stored text and its command-line option, and back. The state
 * is current_, the row's id, and text_, its stored form. parse() sets both from a text and
 * select() from an id, and the attached page's controls are updated from them. One class serves
 * several lists, each described by a table of rows and a Choices record.
 */
#include "settings/OptionChoice.h"

#include "platform/ui/Dialog.h"
#include "settings/SettingForms.h"
#include "util/TextCase.h"

namespace {

// Ids double as positions in the list control, since current_ is passed to setCurSel(). The row
// without a label ends the table, and its id is the default choice.
const OptionChoice::Row targetRows[] = {
    {"1.1", 1, "-target 1.1"}, {"1.2", 2, "-target 1.2"},       {"1.3", 3, "-target 1.3"}, {"1.4", 4, "-target 1.4"},
    {"1.5", 5, "-target 1.5"}, {"User-defined", 6, "-target "}, {nullptr, 0, nullptr}};
const OptionChoice::Row sourceRows[] = {{"1.3", 1, "-source 1.3"},
                                        {"1.4", 2, "-source 1.4"},
                                        {"1.5", 3, "-source 1.5"},
                                        {"User-defined", 4, "-source "},
                                        {nullptr, 0, nullptr}};
// The end row has the same id 0 as "Pre-1.4", which makes that row the default.
const OptionChoice::Row jdkRows[] = {{"Pre-1.4", 0, ""}, {"1.4", 1, ""}, {"1.5", 2, ""}, {nullptr, 0, nullptr}};
const OptionChoice::Row collectorRows[] = {{"Disabled", 1, "-Xnoclassgc"},
                                           {"Incremental", 2, "-Xincgc"},
                                           {"Concurrent", 3, "-Xconcgc"},
                                           {nullptr, 0, nullptr}};

}  // namespace

const OptionChoice::Choices OptionChoice::targetVersion{targetRows, 1028, 1122, 6, "JAVAC_TARGET_SPEC"};
const OptionChoice::Choices OptionChoice::sourceVersion{sourceRows, 1179, 1186, 4, "JAVAC_SOURCEOPTION"};
// This list and the next have no user-defined row. A text that matches no label gives them the id
// -1, for which rowWithId() finds no row.
const OptionChoice::Choices OptionChoice::jdkVersion{jdkRows, 1269, -1, -1};
const OptionChoice::Choices OptionChoice::garbageCollector{collectorRows, 1184, -1, -1};

OptionChoice::OptionChoice(const Choices& choices) : choices_(choices), current_(defaultId()) {}

OptionChoice::OptionChoice(const Choices& choices, const std::string& stored) : OptionChoice(choices) { parse(stored); }

int OptionChoice::defaultId() const {
  const Row* row = choices_.rows;
  while (row->label) ++row;
  return row->id;
}

const OptionChoice::Row* OptionChoice::rowWithId(int id) const {
  for (const Row* row = choices_.rows; row->label; ++row)
    if (row->id == id) return row;
  return nullptr;
}

// Example with the target rows: "1.4" gives id 4, "1.8" matches no label and gives 6 with "1.8"
// kept in text_, and an empty text gives the default 0. The controls are not touched here.
void OptionChoice::parse(const std::string& text) {
  text_ = trimmedWhiteSpace(text);
  for (const Row* row = choices_.rows; row->label; ++row) {
    if (text_ == row->label) {
      current_ = row->id;
      return;
    }
  }
  current_ = text_.empty() ? defaultId() : choices_.userDefinedId;
}

ui::Dialog* OptionChoice::shownPage() const { return page_ && page_->hasWindow() ? page_ : nullptr; }

std::string OptionChoice::toString() const {
  // What the user types reaches text_ only here, while the page has a window. optionText() uses
  // text_ as it stands, so typed text needs a call of toString() first.
  if (current_ == choices_.userDefinedId && choices_.editId != -1)
    if (ui::Dialog* page = shownPage()) text_ = page->itemText(choices_.editId);
  return text_;
}

void OptionChoice::fromString(const std::string& text) {
  parse(text);
  updateControls();
}

void OptionChoice::updateControls() {
  if (!page_) return;
  page_->setCurSel(choices_.listId, current_);
  if (choices_.editId == -1) return;
  bool userDefined = current_ == choices_.userDefinedId;
  page_->enableItem(choices_.editId, userDefined);
  page_->setItemText(choices_.editId, userDefined ? text_ : "");
}

// Keeps a plain pointer to the page and shows the current choice in it at once; a null page leaves
// the earlier one attached.
void OptionChoice::attach(ui::Dialog* page) {
  if (!page) return;
  page_ = page;
  updateControls();
}

// Unlike updateControls(), this does not write text_ into an enabled edit field, so what stands
// there is kept.
void OptionChoice::updateEditBox() {
  if (!page_ || choices_.editId == -1) return;
  bool userDefined = current_ == choices_.userDefinedId;
  page_->enableItem(choices_.editId, userDefined);
  if (!userDefined) page_->setItemText(choices_.editId, "");
}

void OptionChoice::onListChanged() {
  if (page_) select(page_->curSel(choices_.listId));
  updateEditBox();
}

void OptionChoice::choose(int id) {
  select(id);
  updateEditBox();
}

void OptionChoice::showCurrent() {
  if (!page_) return;
  std::string shown = current_ == defaultId() ? "Default" : current_ == choices_.userDefinedId ? "User-defined" : text_;
  page_->setItemText(choices_.listId, shown);
  page_->setCurSel(choices_.listId, current_);
}

std::string OptionChoice::optionTextOfSelection() const {
  if (!page_) return "";
  // Goes by the label at the selected position and not by the id, so an item whose label is in no
  // row gives an empty option. A user-defined choice gives the bare prefix, such as "-target ".
  std::string item = page_->stringAt(choices_.listId, current_);
  for (const Row* row = choices_.rows; row->label; ++row)
    if (item == row->label) return row->option;
  return "";
}

void OptionChoice::select(int id) {
  current_ = id;
  if (page_) page_->setCurSel(choices_.listId, id);
  const Row* row = rowWithId(id);
  // An id without a row, such as the default 0 of the target list, is stored as an empty text. The
  // user-defined id leaves text_ alone, since its text comes from the edit field.
  if (!row)
    text_.clear();
  else if (id != choices_.userDefinedId)
    text_ = row->label;
}

// For the target list id 4 gives "-target 1.4", and the default 0 has no row and gives nothing. A
// user-defined choice is put together from the tag, text_ and the row's prefix.
std::string OptionChoice::optionText() const {
  const Row* row = rowWithId(current_);
  if (!row) return "";
  if (current_ == choices_.userDefinedId && choices_.tag) return SettingForms::entry(choices_.tag, text_, row->option);
  return row->option;
}
