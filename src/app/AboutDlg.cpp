/*
 * Fills the version text into the template, then lets the base class attach the two link labels.
 */
#include "app/AboutDlg.h"

#include "resources/templates/AboutIds.h"
#include "util/ProgramIdentity.h"

namespace id = tpl::about;

AboutDlg::AboutDlg(ui::Dialog* parent) : WebLinksDlg(id::templateId, id::link, id::mirror, parent) {}

bool AboutDlg::onInitDialog() {
  setItemText(id::version, ProgramIdentity::versionText);
  return WebLinksDlg::onInitDialog();
}
