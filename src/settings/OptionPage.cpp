/*
 * Shows the bound variables once OptionDialog has filled them and set its flag, since showBindings
 * does nothing before that.
 */
#include "settings/OptionPage.h"

OptionPage::OptionPage(int dialogId, const ToolTip* toolTips, const ControlBinding* bindings, ui::Dialog* parent)
    : OptionDialog(dialogId, toolTips, bindings, parent) {}

bool OptionPage::onInitDialog() {
  OptionDialog::onInitDialog();
  showBindings();
  return true;
}

void OptionPage::forwardCommand(ui::Notify code, int ctrl, int levels) { postCommandUp(levels, ctrl, code); }
