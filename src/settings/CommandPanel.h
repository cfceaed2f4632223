#pragma once
#include "settings/OptionPage.h"

// The button bar of the file view and project view panels. Its buttons are handled by the
// panel: each click is forwarded to the panel's parent.
class CommandPanel : public OptionPage {
 public:
  static constexpr int ArrangeA = 1244, ArrangeB = 1242, SettingsButton = 1000, SwitchButton = 1, ExitButton = 2;

  CommandPanel(int dialogId, ui::Dialog* parent);

  void onCommand(int controlId, ui::Notify code) override;
  // The switch-view and exit buttons; a derived panel may change them.
  virtual void onSwitchView();
  virtual void onExit();
};
