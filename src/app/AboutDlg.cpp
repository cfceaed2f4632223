#include "app/AboutDlg.h"

#include "resources/templates/AboutIds.h"
#include "util/ProgramIdentity.h"

namespace id = tpl::about;

AboutDlg::AboutDlg(ui::Dialog* parent) : ui::Dialog(id::templateId, parent) {}

bool AboutDlg::onInitDialog() {
  setItemText(id::version, ProgramIdentity::versionText);
  link_.attach(*this, id::link);
  mirror_.attach(*this, id::mirror);
  return true;
}

void AboutDlg::onCommand(int controlId, ui::Notify code) {
  if (code == ui::Notify::Clicked && (link_.onClick(controlId) || mirror_.onClick(controlId))) return;
  ui::Dialog::onCommand(controlId, code);
}
