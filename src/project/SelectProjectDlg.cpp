#include "project/SelectProjectDlg.h"

#include "platform/ui/Interface.h"

void SelectProjectDlg::onCommand(int controlId, ui::Notify code) {
  if (controlId != 1161 || code != ui::Notify::Clicked) return ui::Dialog::onCommand(controlId, code);
  ui::FileDialogOptions options;
  options.filter = "JDK project files (*.jdp)|*.jdp||";
  options.initialName = "*.jdp";
  options.defaultExtension = "jdp";
  options.mustExist = true;
  const std::vector<std::string> chosen = ui::fileDialog(options);
  if (chosen.empty()) return;
  projectFile_ = chosen.front();
  endDialog(ui::IdOk);
}
