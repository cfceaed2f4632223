#pragma once
#include <cstdint>
#include <string>

#include "settings/OptionPage.h"

// The "JDK tools" page of the settings dialog: its controls bound to their settings.
class JdkToolsPage : public OptionPage {
 public:
  explicit JdkToolsPage(ui::Dialog* parent);

  bool onInitDialog() override;

 private:
  std::int32_t displayNotepad_ = 0;
  std::string javaPath_;
  ControlBinding bindings_[3];
};
