#pragma once
#include <cstdint>
#include <string>

#include "settings/OptionPage.h"

// The page "Paths" of the settings dialog: source path, boot class path, extension folders and
// class path, and whether the tools take the class path from the CLASSPATH environment variable.
class PathsPage : public OptionPage {
 public:
  explicit PathsPage(ui::Dialog* parent);

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  // Ends with the class-path controls brought up to date.
  void showBindings() override;

 private:
  void updateClassPathControls();
  void browseForJunitJar();

  std::string sourcepath_, bootpath_, extdirs_, classpath_, junitJar_;
  std::int32_t never_ = 0, always_ = 0;
  ControlBinding bindings_[8];
};
