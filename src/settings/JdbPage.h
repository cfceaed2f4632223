#pragma once
#include <cstdint>
#include <string>

#include "settings/FunctionKeys.h"
#include "settings/OptionPage.h"

// The "jdb" page of the settings dialog: its controls bound to their settings.
class JdbPage : public OptionPage {
 public:
  explicit JdbPage(ui::Dialog* parent);

  bool onInitDialog() override;

 private:
  std::int32_t jdbLaunch_ = 0;
  FunctionKeys functionKeys_;
  ControlBinding bindings_[3];
};
