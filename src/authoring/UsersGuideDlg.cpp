#include "authoring/UsersGuideDlg.h"

#include "platform/ui/Interface.h"
#include "resources/templates/TemplateIds.h"
#include "util/Filespec.h"

namespace {
constexpr int messageText = 1174;
constexpr int findButton = 1173;
}  // namespace

UsersGuideDlg::UsersGuideDlg(std::string expectedPath, ui::Dialog* parent)
    : ui::Dialog(tpl::UsersGuide, parent), expectedPath_(std::move(expectedPath)) {}

bool UsersGuideDlg::onInitDialog() {
  setItemText(messageText, "Could not open usersguide.htm at expected location:\n" + expectedPath_);
  return true;
}

void UsersGuideDlg::onCommand(int controlId, ui::Notify code) {
  if (controlId == findButton && code == ui::Notify::Clicked)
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
  if (files.empty()) return;
  chosenPath_ = files.front();
  endDialog(ui::IdOk);
}
