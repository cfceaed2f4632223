#pragma once
#include "settings/OptionPage.h"

// A page of a tool panel's tab control (template 195). Its buttons are the panel's: a click is
// posted to the panel, above the tab control.
class ToolPage : public OptionPage {
 public:
  explicit ToolPage(ui::Dialog* parent);

  void onCommand(int controlId, ui::Notify code) override;
};
