#pragma once
#include <string>
#include <vector>

#include "javasrc/CompileMessage.h"
#include "platform/ui/Dialog.h"

// The "Compile messages" window: a top-level window of its own, one for the program, owned by the
// main window, which makes it. One row per message of the last compile that wrote any (the
// kind with its icon, the file's name, the line, the first line of the text), errors first in
// javac's order, then warnings, then notes, the first row selected; the selected message whole
// below the rows. Enter or a double click opens the file at the line in the editor
// (EditorCommand); "Open log" shows the batch log as a compile without the list does; "Copy"
// puts the selected rows on the clipboard as javac wrote them. F4 and Shift+F4 in the main
// window go to the next and previous message (step). Closing only hides it.
class CompileMessagesDlg : public ui::Dialog {
 public:
  explicit CompileMessagesDlg(ui::Dialog* owner);
  ~CompileMessagesDlg() override;

  // The window while one exists; null otherwise (then compiles show the log as before).
  static CompileMessagesDlg* current();

  // Lists the messages of a compile of `subject` ("Broken.java", "project demo") with their
  // counts in the caption ("2 errors, 1 warning — Broken.java"), and brings the window to the
  // front.
  void showMessages(std::vector<CompileMessage> messages, const std::string& subject);
  // After a compile without messages: the list is emptied, the window stays as it is.
  void clearMessages(const std::string& subject);
  // Selects the message `step` rows after the selected one (-1: before it) and opens it in the
  // editor; false when there is none there.
  bool step(int step);
  // In the order of the rows.
  const std::vector<CompileMessage>& messages() const { return messages_; }

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  void onCancel() override { showWindow(false); }

 private:
  bool ensureWindow();
  void fill(const std::string& subject);
  void showDetail();
  void open(int row);
  void copySelected();

  ui::Dialog* owner_;
  std::vector<CompileMessage> messages_;
};
