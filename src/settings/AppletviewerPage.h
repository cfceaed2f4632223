#pragma once
#include <string>

#include "settings/OptionPage.h"

// The "appletviewer" page of the settings dialog: the -J option and the HTML encoding.
class AppletviewerPage : public OptionPage {
 public:
  explicit AppletviewerPage(ui::Dialog* parent);

  bool onInitDialog() override;

 private:
  std::string jOption_;
  std::string encoding_;
  ControlBinding bindings_[3];
};
