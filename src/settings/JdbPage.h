#pragma once
#include <cstdint>
#include <string>

#include "settings/FunctionKeys.h"
#include "settings/OptionPage.h"

// The page "jdb" of the settings dialog: the launch option and the texts of the function keys
// F5 to F12, one group of eight fields for each combination of the modifier boxes.
class JdbPage : public OptionPage {
 public:
  explicit JdbPage(ui::Dialog* parent);

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  // Shows the group of the current modifier in the eight fields, then the other bindings.
  void showBindings() override;
  // For the F5 field: the fields become the current group, and the text is the whole value.
  void getText(int ctrl, std::string& text) override;

  // Shift 1, Ctrl 2, Alt 4: the group the fields show.
  int modifier() const { return modifier_; }

 private:
  void showGroup();
  void storeGroup();

  std::int32_t launch_ = 0;
  FunctionKeys keys_;
  int modifier_ = 0;
  ControlBinding bindings_[3];
};
