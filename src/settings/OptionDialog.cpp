/*
 * Moves values between three places: the settings listed in the catalogue, the variables named by
 * the binding table, and the controls. Opening fills the variables from the catalogue through
 * setText and setValue, and showBindings then puts them into the controls; storeSettings goes the
 * other way through getText and getCheck, which update the bound variable too. The `initialised_`
 * flag separates the phases: until onInitDialog sets it, the store methods and showBindings return
 * at once, so controls that are not filled yet cannot overwrite variables. A control without a
 * binding takes no part in these transfers.
 */
#include "settings/OptionDialog.h"

#include "platform/ui/Interface.h"
#include "settings/AddPathComponentsDlg.h"
#include "settings/DirDialog.h"
#include "settings/Settings.h"
#include "settings/TagEntry.h"
#include "util/Filespec.h"
#include "util/StringableM.h"

OptionDialog::OptionDialog(int dialogId, ui::Dialog* parent) : OptionDialog(dialogId, nullptr, nullptr, parent) {}

OptionDialog::OptionDialog(int dialogId, const ToolTip* toolTips, const ControlBinding* bindings, ui::Dialog* parent)
    : ui::Dialog(dialogId, parent), bindings_(bindings), toolTips_(toolTips) {}

bool OptionDialog::onInitDialog() {
  ui::Dialog::onInitDialog();
  // The flag is still false here, so this only fills the bound variables.
  showSettings();
  enableToolTips(toolTips_ != nullptr);
  // From here on setText and setValue read the controls back before a change, so a derived dialog
  // has to call showBindings next, as OptionPage does; otherwise the first such call would store
  // controls that were never filled.
  initialised_ = true;
  return true;
}

std::string OptionDialog::toolTipText(int controlId) const {
  std::string text;
  // The table ends at a row with null text, and a dialog may have no table at all.
  for (const ToolTip* tip = toolTips_; tip && tip->text; ++tip)
    if (tip->controlId == controlId) {
      text = tip->text;
      break;
    }
  // A note follows the tip on a line of its own; with no tip it stands alone, without a leading
  // line break.
  if (auto note = notes_.find(controlId); note != notes_.end()) text += (text.empty() ? "" : "\n") + note->second;
  return text;
}

void OptionDialog::setToolTipNote(int ctrl, const std::string& note) {
  if (note.empty())
    notes_.erase(ctrl);
  else
    notes_[ctrl] = note;
}

void OptionDialog::caretToEnd(int ctrl) { ui::Dialog::caretToEnd(ctrl); }

void OptionDialog::setControlText(int ctrl, const std::string& text) {
  setItemText(ctrl, text);
  caretToEnd(ctrl);
}

void OptionDialog::showControl(int ctrl, bool show) { showItem(ctrl, show); }
void OptionDialog::enableControl(int ctrl, bool on) { enableItem(ctrl, on); }
void OptionDialog::moveControl(int ctrl, const ui::Rect& rect) { moveItem(ctrl, rect); }
bool OptionDialog::isControlVisible(int ctrl) const { return isItemVisible(ctrl); }

ui::Rect OptionDialog::windowRectInClient(const ui::Dialog& window, int controlId) const {
  return rectInClient(window, controlId);
}

ui::Rect OptionDialog::controlRect(int ctrl) const { return windowRectInClient(*this, ctrl); }

const ControlBinding* OptionDialog::findBinding(int ctrl) const {
  for (const ControlBinding* row = bindings_; row && !row->isEnd(); ++row)
    if (row->controlId == ctrl) return row;
  return nullptr;
}

void OptionDialog::showSettings() {
  if (!bindings_) return;
  for (const TagEntry* row = theSettings().catalogue(); row->kind != ValueKind::End; ++row) {
    if (row->pageId != dialogId()) continue;
    switch (row->kind) {
      case ValueKind::String:
        setText(row->controlId, *row->text);
        break;
      case ValueKind::Integer:
      case ValueKind::OnOff:
        setValue(row->controlId, *row->number);
        break;
      case ValueKind::Stringable:
        setText(row->controlId, row->object->toString());
        break;
      case ValueKind::End:
        break;
    }
  }
}

void OptionDialog::storeSettings() {
  if (!initialised_) return;
  // A row whose control has no binding keeps its setting, because getText and getCheck then leave
  // their argument alone.
  for (const TagEntry* row = theSettings().catalogue(); row->kind != ValueKind::End; ++row)
    if (row->pageId == dialogId()) storeControl(row->controlId, row->kind, row->text, row->number, row->object);
}

// One control into its variable. A value object starts from its own text, so that a control
// that reads nothing leaves it unchanged; integers are shown, never read back.
void OptionDialog::storeControl(int ctrl, ValueKind kind, std::string* text, std::int32_t* number,
                                StringableM* object) {
  switch (kind) {
    case ValueKind::String:
      getText(ctrl, *text);
      break;
    case ValueKind::OnOff:
      getCheck(ctrl, *number);
      break;
    case ValueKind::Stringable: {
      std::string shown = object->toString();
      getText(ctrl, shown);
      try {
        // getText has already passed the text through the bound object, so this receives that
        // object's own wording, or an empty string if the bound object rejected it.
        object->fromString(shown);
      } catch (const StringableM::InvalidDataE&) {
      }
      break;
    }
    case ValueKind::Integer:
    case ValueKind::End:
      break;
  }
}

void OptionDialog::showBindings() {
  if (!initialised_ || !bindings_) return;
  for (const ControlBinding* row = bindings_; !row->isEnd(); ++row) {
    if (row->kind == ValueKind::String) setControlText(row->controlId, *row->text);
    if (row->kind == ValueKind::OnOff) setChecked(row->controlId, *row->number != 0);
  }
}

void OptionDialog::storeBindings() {
  if (!initialised_ || !bindings_) return;
  for (const ControlBinding* row = bindings_; !row->isEnd(); ++row)
    storeControl(row->controlId, row->kind, row->text, row->number, row->object);
}

void OptionDialog::setText(int ctrl, const std::string& text) {
  const ControlBinding* row = findBinding(ctrl);
  if (!row) return;
  // What the user typed into the other controls is kept.
  storeBindings();
  // Changed only after the store: the other way round, the control's old text would overwrite the
  // new one before showBindings could display it.
  if (row->kind == ValueKind::String) *row->text = text;
  if (row->kind == ValueKind::Stringable) {
    try {
      row->object->fromString(text);
    } catch (const StringableM::InvalidDataE&) {
    }
  }
  showBindings();
}

void OptionDialog::setValue(int ctrl, std::int32_t number) {
  const ControlBinding* row = findBinding(ctrl);
  if (!row) return;
  // As in setText, the controls are stored first, so that the old check mark cannot replace the
  // new number.
  storeBindings();
  if (row->kind == ValueKind::OnOff) *row->number = number;
  showBindings();
}

void OptionDialog::getText(int ctrl, std::string& text) {
  const ControlBinding* row = findBinding(ctrl);
  if (!row) return;
  text = itemText(ctrl);
  // When called from storeBindings, `text` is the bound string itself, and this assigns it to
  // itself.
  if (row->kind == ValueKind::String) *row->text = text;
  if (row->kind == ValueKind::Stringable) {
    try {
      row->object->fromString(text);
      text = row->object->toString();
    } catch (const StringableM::InvalidDataE&) {
      text.clear();
    }
  }
}

void OptionDialog::getCheck(int ctrl, std::int32_t& number) {
  const ControlBinding* row = findBinding(ctrl);
  if (!row || row->kind != ValueKind::OnOff) return;
  *row->number = isChecked(ctrl) ? 1 : 0;
  number = *row->number;
}

void OptionDialog::appendToList(int ctrl, const std::string& addition) {
  if (addition.empty()) return;
  // Read from the control, so text typed but not yet stored is kept: "a" plus "b" gives "a:b", and
  // an empty field gives just "b".
  std::string old = itemText(ctrl);
  setText(ctrl, old.empty() ? addition : old + ":" + addition);
}

void OptionDialog::prefixOption(std::string& option, const char* prefix) {
  // Only two characters are compared, so `prefix` must be two long: with "-J", "-Xmx1g" becomes
  // "-J-Xmx1g", which a second call leaves unchanged.
  if (!option.empty() && option.compare(0, 2, prefix) != 0) option.insert(0, prefix);
}

void OptionDialog::refuseInput(int ctrl, const std::string& message) {
  ui::messageBox(message);
  setFocusTo(ctrl);
}

void OptionDialog::setToolTips(const ToolTip* table) {
  toolTips_ = table;
  enableToolTips(table != nullptr);
}

void OptionDialog::addPathComponents(int ctrl, const std::string& description) {
  AddPathComponentsDlg dialog(description, itemText(ctrl), this);
  dialog.doModal();
  appendToList(ctrl, dialog.result());
}

void OptionDialog::browseFolderInto(int ctrl) {
  std::string folder = DirDialog(this).browse(DirDialog::NoRoot);
  if (!folder.empty()) appendToList(ctrl, DirDialog::listItem(folder));
}
