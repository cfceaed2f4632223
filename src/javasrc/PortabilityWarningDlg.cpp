/*
 * Writes each click on the check box straight through the caller's pointer, so the flag must
 * outlive the dialog and has changed even if the user then cancels.
 */
#include "javasrc/PortabilityWarningDlg.h"

#include "resources/templates/PortabilityWarningIds.h"

namespace id = tpl::portabilityWarning;

PortabilityWarningDlg::PortabilityWarningDlg(bool* showWarning, ui::Dialog* parent)
    : ui::Dialog(id::templateId, parent), showWarning_(showWarning) {}

bool PortabilityWarningDlg::onInitDialog() {
  setChecked(id::dontDisplay, false);
  return ui::Dialog::onInitDialog();
}

void PortabilityWarningDlg::onCommand(int controlId, ui::Notify code) {
  if (controlId == id::dontDisplay && code == ui::Notify::Clicked)
    *showWarning_ = !isChecked(id::dontDisplay);
  else
    ui::Dialog::onCommand(controlId, code);
}
