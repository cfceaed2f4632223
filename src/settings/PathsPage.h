#pragma once
#include <cstdint>
#include <string>

#include "settings/OptionPage.h"

// The "Paths" page of the settings dialog: its controls bound to their settings.
class PathsPage : public OptionPage {
 public:
  explicit PathsPage(ui::Dialog* parent);

  bool onInitDialog() override;

 private:
  std::int32_t cpFromEnvNever_ = 0;
  std::int32_t cpFromEnvAlways_ = 0;
  std::string classpath_;
  std::string sourcepath_;
  std::string bootpath_;
  std::string extdirs_;
  ControlBinding bindings_[7];
};
