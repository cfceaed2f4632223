#pragma once
#include <cstdint>
#include <string>

#include "settings/OptionPage.h"

// The page "JDK tools" of the settings dialog: where the JDK's tools are.
class JdkToolsPage : public OptionPage {
 public:
  explicit JdkToolsPage(ui::Dialog* parent);

  bool onInitDialog() override;
  // The tools folder reads without trailing blanks and ends in "/" unless it is empty.
  void getText(int ctrl, std::string& text) override;

 private:
  std::string javaPath_;
  std::int32_t displayNotepad_ = 0;
  ControlBinding bindings_[3];
};
