#pragma once
#include <string>
#include <vector>

#include "platform/shell/SpecialFolder.h"
#include "settings/OptionDialog.h"

// "Create desktop shortcut to Java application": desktop entries that start a class file or a
// jar archive, in Orvane's console (launcher mode) or directly with java, on the desktop, in the
// applications menu and in a folder of the user's choice, all in one go. The dialog stays open
// after shortcuts were made; only Close ends it. Failures are shown in message boxes.
class ShortcutDlg : public OptionDialog {
 public:
  explicit ShortcutDlg(ui::Dialog* parent = nullptr);
  // A shortcut to a program itself (the settings page's shortcuts to Orvane): no arguments, and
  // written as the program's own desktop entry, which also opens project files.
  ShortcutDlg(std::string target, std::string name, std::string description, ui::Dialog* parent = nullptr);

  // Writes one shortcut into the folder from the fields. An existing one is replaced only when
  // the user agrees. Orvaneexception when the name makes no file name or the entry cannot be
  // written; a read-back that differs from what was meant is shown as a warning. False when the
  // user kept the existing one.
  bool createShortcut(const std::string& folder);
  // createShortcut with its failure shown in a message box.
  void createShortcutIn(const std::string& folder);
  // createShortcutIn on the special folder, made when missing; Orvaneexception when the desktop
  // names none.
  void createShortcutInSpecialFolder(shell::SpecialFolder folder);

  // A folder picked below the applications folder, which is made first when missing (a new user
  // has none yet); empty when cancelled or after a message.
  static std::string pickStartmenuFolder(ui::Dialog* owner);

  // The shortcut's fields, as the last press of "Create Shortcut" composed them.
  const std::string& target() const { return target_; }
  const std::string& arguments() const { return arguments_; }
  const std::string& workingFolder() const { return workingFolder_; }
  // The words of the Exec line: the target, then the launcher text as one word, or java's
  // arguments split as a command line.
  std::vector<std::string> command() const;

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  void onOK() override;

 private:
  void composeFields();
  // `field` names the control of the placement being made, for a failure to point at.
  void createPlacements(int& field);
  // Throws when the name makes no file name.
  void checkName() const;
  void updateControls();
  void applicationChanged();
  void browseApplication();
  void showFolderIn(int ctrl, const std::string& folder);
  std::string startmenuFolder() const;
  std::string entryFile(const std::string& folder) const;
  // The folder's path, made when missing; Orvaneexception when the desktop names none.
  static std::string specialFolder(shell::SpecialFolder folder);

  bool nameEdited_ = false;
  std::string target_;
  std::string name_;
  std::string arguments_;
  std::string description_;
  std::string workingFolder_;
  bool underOrvane_ = false;
  bool ownProgram_ = false;
};
