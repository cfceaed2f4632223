#pragma once
#include "settings/OptionDialog.h"

// A child dialog that lives as a page inside a TabbedDialog or a panel, at its page position.
class OptionPage : public OptionDialog {
 public:
  OptionPage(int dialogId, const ToolTip* toolTips, const ControlBinding* bindings, ui::Dialog* parent);

  // Offset in pixels inside the tab control or panel.
  int pageX() const { return x_; }
  int pageY() const { return y_; }
  void setPagePosition(int x, int y) {
    x_ = x;
    y_ = y;
  }

  bool onInitDialog() override;
  // Posts the command (code, control) to the window `levels` + 1 steps up the parent chain;
  // nothing when a step is missing.
  virtual void forwardCommand(ui::Notify code, int ctrl, int levels);

 private:
  int x_ = 10;
  int y_ = 28;
};
