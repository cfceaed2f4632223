#include "app/AboutDlg.h"

#include "app/ProgramIdentity.h"
#include "resources/templates/TemplateIds.h"

AboutDlg::AboutDlg(ui::Dialog* parent) : ui::Dialog(tpl::About, parent) {}

bool AboutDlg::onInitDialog() {
  setItemText(versionControl, ProgramIdentity::versionText);
  link_.attach(*this, linkControl);
  mirror_.attach(*this, mirrorControl);
  return true;
}

void AboutDlg::onCommand(int controlId, ui::Notify code) {
  if (code == ui::Notify::Clicked && (link_.onClick(controlId) || mirror_.onClick(controlId))) return;
  ui::Dialog::onCommand(controlId, code);
}
