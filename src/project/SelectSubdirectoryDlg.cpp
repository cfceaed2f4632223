/*
 * Lists the subfolders of a base folder and turns the selected ones into a single string of names
 * separated by blanks. A double click on the list counts as OK.
 */
#include "project/SelectSubdirectoryDlg.h"

#include "platform/process/CommandLine.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/sys/Subfolders.h"
#include "platform/ui/Interface.h"
#include "resources/templates/SelectSubdirectoryIds.h"

namespace id = tpl::selectSubdirectory;

SelectSubdirectoryDlg::SelectSubdirectoryDlg(const std::string& baseFolder, ui::Dialog* parent)
    : OptionDialog(id::templateId, parent), baseFolder_(baseFolder) {
  // On success the whole process has the base folder as its current folder from here on.
  if (!sys::changeFolder(baseFolder_)) throw NoSuchBasedirE();
}

bool SelectSubdirectoryDlg::onInitDialog() {
  OptionDialog::onInitDialog();
  if (!hasControl(id::folders)) {
    ui::messageBox("SelectSubdirectoryDlg::OnInitDialog() listbox creation error");
    endDialog(ui::IdCancel);
    return true;
  }
  int listed = 0;
  for (const std::string& name : sys::subfolderNames(baseFolder_)) {
    // Names are quoted already in the list, so that one with a blank stays one item in the joined
    // result.
    if (addString(id::folders, proc::CommandLine::quote(name)) < 0) {
      ui::messageBox("AddString error 3");
      break;
    }
    ++listed;
  }
  if (listed == 0) {
    ui::messageBox("This folder has no subfolders.");
    endDialog(ui::IdCancel);
  }
  return true;
}

void SelectSubdirectoryDlg::onCommand(int controlId, ui::Notify code) {
  if (controlId == id::folders && code == ui::Notify::DoubleClicked) return onOK();
  OptionDialog::onCommand(controlId, code);
}

void SelectSubdirectoryDlg::onOK() {
  result_.clear();
  // Each name goes in front: selecting a and b gives "b a ", reversed and with a blank at the end.
  for (int index : selectedItems(id::folders)) result_ = stringAt(id::folders, index) + " " + result_;
  endDialog(ui::IdOk);
}
