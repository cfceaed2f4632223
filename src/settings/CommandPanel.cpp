#include "settings/CommandPanel.h"

namespace {
const ToolTip commandPanelTips[] = {
    {CommandPanel::ArrangeA, "Rearrange this window and its controls"},
    {CommandPanel::ArrangeB, "Rearrange this window and its controls"},
    {CommandPanel::SettingsButton, "Modify parameters and configuration settings"},
    {CommandPanel::SwitchButton, "Switch to Orvane's projectview"},
    {CommandPanel::ExitButton, "Terminate Orvane"},
    {0, nullptr},
};
}  // namespace

CommandPanel::CommandPanel(int dialogId, ui::Dialog* parent) : OptionPage(dialogId, commandPanelTips, nullptr, parent) {}

void CommandPanel::onCommand(int controlId, ui::Notify code) {
  if (code != ui::Notify::Clicked) return;
  switch (controlId) {
    case ArrangeA:
    case ArrangeB:
    case SettingsButton: forwardCommand(ui::Notify::Clicked, controlId, 0); break;
    case SwitchButton: onSwitchView(); break;
    case ExitButton: onExit(); break;
    default: break;
  }
}

void CommandPanel::onSwitchView() { forwardCommand(ui::Notify::Clicked, SwitchButton, 0); }
void CommandPanel::onExit() { forwardCommand(ui::Notify::Clicked, ExitButton, 0); }
