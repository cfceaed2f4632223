#pragma once
#include <string>

#include "settings/OptionPage.h"

class JdkToolsPage;

// The "appletviewer" page of the settings dialog: the -J option and the HTML encoding. It says
// so when the JDK of the tools folder has no appletviewer.
class AppletviewerPage : public OptionPage {
 public:
  // The JDK is that of the tools page's folder; without a tools page, that of JAVA_PATH.
  explicit AppletviewerPage(ui::Dialog* parent, JdkToolsPage* tools = nullptr);

  bool onInitDialog() override;

 private:
  JdkToolsPage* tools_;
  std::string jOption_;
  std::string encoding_;
  ControlBinding bindings_[3];
};
