#include "javasrc/PortabilityWarningDlg.h"

#include "resources/templates/TemplateIds.h"

PortabilityWarningDlg::PortabilityWarningDlg(bool* showWarning, ui::Dialog* parent)
    : ui::Dialog(tpl::PortabilityWarning, parent), showWarning_(showWarning) {}

bool PortabilityWarningDlg::onInitDialog() {
  setChecked(dontDisplayBox, false);
  return ui::Dialog::onInitDialog();
}

void PortabilityWarningDlg::onCommand(int controlId, ui::Notify code) {
  if (controlId == dontDisplayBox && code == ui::Notify::Clicked)
    *showWarning_ = !isChecked(dontDisplayBox);
  else
    ui::Dialog::onCommand(controlId, code);
}
