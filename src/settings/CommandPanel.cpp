/*
 * Passes the clicks of a panel's button bar on to its parent under the button's own id. The
 * arrange and settings buttons are forwarded directly, while switch view and exit go through
 * virtual methods whose default is the same forwarding.
 */
#include "settings/CommandPanel.h"

#include "resources/templates/CommandPanelIds.h"

namespace {
namespace id = tpl::commandPanel;

const ToolTip commandPanelTips[] = {
    {id::arrangeA, "Rearrange this window and its controls"},
    {id::arrangeB, "Rearrange this window and its controls"},
    {id::settings, "Modify parameters and configuration settings"},
    {id::switchView, "Switch to Orvane's projectview"},
    {id::exit, "Terminate Orvane (Ctrl+Q)"},
    {0, nullptr},
};
}  // namespace

CommandPanel::CommandPanel(int dialogId, ui::Dialog* parent)
    : OptionPage(dialogId, commandPanelTips, nullptr, parent) {}

void CommandPanel::onCommand(int controlId, ui::Notify code) {
  if (code != ui::Notify::Clicked) return;
  switch (controlId) {
    case id::arrangeA:
    case id::arrangeB:
    case id::settings:
      forwardCommand(ui::Notify::Clicked, controlId, 0);
      break;
    // Calling the virtual method, not forwardCommand, lets a derived panel replace the action
    // without overriding onCommand.
    case id::switchView:
      onSwitchView();
      break;
    case id::exit:
      onExit();
      break;
    default:
      break;
  }
}

void CommandPanel::onSwitchView() { forwardCommand(ui::Notify::Clicked, id::switchView, 0); }
void CommandPanel::onExit() { forwardCommand(ui::Notify::Clicked, id::exit, 0); }
