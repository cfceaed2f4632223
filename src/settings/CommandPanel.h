#pragma once
#include "settings/OptionPage.h"

// The button bar of the file view and project view panels. Its buttons are handled by the
// panel: each click is forwarded to the panel's parent.
class CommandPanel : public OptionPage {
 public:
  CommandPanel(int dialogId, ui::Dialog* parent);

  void onCommand(int controlId, ui::Notify code) override;
  // The switch-view and exit buttons; a derived panel may change them.
  virtual void onSwitchView();
  virtual void onExit();
};
