/*
 * Shows the messages of a compile as rows and leads from a row to its place in the source. The
 * sorted message vector and the list rows share their indexes, so the detail text, opening,
 * stepping and copying all use a row number directly as an index into the vector. Both must
 * therefore change together, which is why every change of the messages is followed by a refill
 * while the window exists.
 */
#include "tools/CompileMessagesDlg.h"

#include <algorithm>

#include "platform/ui/Services.h"
#include "resources/templates/CompileMessagesIds.h"
#include "tools/EditorCommand.h"
#include "tools/Subprocess.h"
#include "util/Filespec.h"

namespace id = tpl::compileMessages;

namespace {

// Set by the constructor; the destructor clears it only if it still points to the window being
// destroyed, so a newer window stays current.
CompileMessagesDlg* instance = nullptr;

// By kind: the word in the first column and the icon before it.
struct KindLook {
  const char* name;
  const char* icon;
};
// Indexed by a message's kind, so the order must match the kind's values: 0 error, 1 warning, 2
// note.
constexpr KindLook kindLooks[] = {
    {"error", ":/icons/compile-error.svg"},
    {"warning", ":/icons/compile-warning.svg"},
    {"note", ":/icons/compile-note.svg"},
};

}  // namespace

CompileMessagesDlg::CompileMessagesDlg(ui::Dialog* owner) : ui::Dialog(id::templateId), owner_(owner) {
  instance = this;
}

CompileMessagesDlg::~CompileMessagesDlg() {
  if (instance == this) instance = nullptr;
}

CompileMessagesDlg* CompileMessagesDlg::current() { return instance; }

bool CompileMessagesDlg::onInitDialog() {
  setColumns(id::list, {"Kind", "File", "Line", "Message"});
  return true;
}

// Without an owner it stands over the program's window.
bool CompileMessagesDlg::ensureWindow() { return hasWindow() || createTool(owner_ ? *owner_ : *this); }

void CompileMessagesDlg::showMessages(std::vector<CompileMessage> messages, const std::string& subject) {
  // Stable, so that messages of one kind keep the compiler's order.
  std::stable_sort(messages.begin(), messages.end(),
                   [](const CompileMessage& a, const CompileMessage& b) { return a.kind < b.kind; });
  // Stored before the window is made, so messages() returns them even when that fails.
  messages_ = std::move(messages);
  if (!ensureWindow()) return;
  fill(subject);
  if (!messages_.empty()) setCurSel(id::list, 0);
  showDetail();
  bringToFront();
  setFocusTo(id::list);
}

void CompileMessagesDlg::clearMessages(const std::string& subject) {
  messages_.clear();
  if (!hasWindow()) return;
  fill(subject);
  showDetail();
}

void CompileMessagesDlg::fill(const std::string& subject) {
  resetContent(id::list);
  std::vector<Row> rows;
  for (const CompileMessage& message : messages_)
    rows.push_back({{kindLooks[message.kind].name, message.file.empty() ? std::string() : Filespec(message.file).name(),
                     message.line > 0 ? std::to_string(message.line) : std::string(), message.text},
                    kindLooks[message.kind].icon});
  addRows(id::list, rows);
  const std::string counts = countsText(messages_);
  setCaption((counts.empty() ? std::string("No messages") : counts) + " \u2014 " + subject);
}

void CompileMessagesDlg::showDetail() {
  const int row = curSel(id::list);
  // Without a valid row, as after the list is emptied, the old detail is wiped.
  if (row < 0 || row >= static_cast<int>(messages_.size())) return setItemText(id::detail, "");
  const CompileMessage& message = messages_[row];
  std::string where = message.file;
  if (message.line > 0) where += ":" + std::to_string(message.line);
  setItemText(id::detail, (where.empty() ? std::string() : where + "\n") + message.text + "\n" + message.detail);
}

void CompileMessagesDlg::open(int row) {
  if (row < 0 || row >= static_cast<int>(messages_.size())) return;
  const CompileMessage& message = messages_[row];
  // A message that names no file has nothing to open.
  if (!message.file.empty()) EditorCommand::open(message.file, message.line);
}

bool CompileMessagesDlg::step(int step) {
  if (!hasWindow() || messages_.empty()) return false;
  const int row = curSel(id::list) + step;
  // No wrapping at the ends: from row 2 of three, a step of 1 gives 3, and the selection stays
  // where it is.
  if (row < 0 || row >= static_cast<int>(messages_.size())) return false;
  setCurSel(id::list, row);
  showDetail();
  showWindow(true);
  open(row);
  return true;
}

void CompileMessagesDlg::copySelected() {
  std::string text;
  // The texts are joined with nothing between them, so line breaks come only from the messages
  // themselves.
  for (int row : selectedItems(id::list))
    if (row >= 0 && row < static_cast<int>(messages_.size())) text += messages_[row].written;
  // With nothing selected the clipboard keeps its content.
  if (!text.empty()) ui::setClipboardText(text);
}

void CompileMessagesDlg::onCommand(int controlId, ui::Notify code) {
  switch (controlId) {
    case id::list:
      if (code == ui::Notify::SelChange) return showDetail();
      if (code == ui::Notify::DoubleClicked) return open(curSel(id::list));
      return;
    case id::openLog:
      if (code == ui::Notify::Clicked) Subprocess::showLog();
      return;
    case id::copy:
      if (code == ui::Notify::Clicked) copySelected();
      return;
    default:
      return ui::Dialog::onCommand(controlId, code);
  }
}
