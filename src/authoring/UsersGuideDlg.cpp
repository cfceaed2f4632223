/*
 * Tells the user where the guide was expected and lets them pick the file instead. A choice is
 * kept in chosenPath_ before the dialog ends with IdOk, so the caller can read it afterwards.
 */
#include "authoring/UsersGuideDlg.h"

#include "platform/ui/Interface.h"
#include "resources/templates/UsersGuideIds.h"
#include "util/Filespec.h"

namespace id = tpl::usersGuide;

UsersGuideDlg::UsersGuideDlg(std::string expectedPath, ui::Dialog* parent)
    : ui::Dialog(id::templateId, parent), expectedPath_(std::move(expectedPath)) {}

bool UsersGuideDlg::onInitDialog() {
  setItemText(id::messageText, "Could not open usersguide.htm at expected location:\n" + expectedPath_);
  return true;
}

void UsersGuideDlg::onCommand(int controlId, ui::Notify code) {
  if (controlId == id::find && code == ui::Notify::Clicked)
    find();
  else
    ui::Dialog::onCommand(controlId, code);
}

void UsersGuideDlg::find() {
  ui::FileDialogOptions options;
  options.filter = "html files|*.htm*||";
  options.initialName = "usersguide.htm";
  options.initialFolder = Filespec(expectedPath_).folderNoSep();
  options.mustExist = true;
  std::vector<std::string> files = ui::fileDialog(options);
  // Cancelling the file dialog leaves this one open, with chosenPath_ as it was.
  if (files.empty()) return;
  chosenPath_ = files.front();
  endDialog(ui::IdOk);
}
