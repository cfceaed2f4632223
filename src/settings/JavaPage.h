#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "settings/JdkMarks.h"
#include "settings/OptionChoice.h"
#include "settings/OptionPage.h"

class JdkToolsPage;

// The page "java" of the settings dialog: the launcher's options, with the garbage-collector
// choice list, and "Show java version" for the java of the tools folder on the "JDK tools" page.
// Options that the JDK there refuses are disabled; collectors it refuses are not offered.
class JavaPage : public OptionPage {
 public:
  JavaPage(ui::Dialog* parent, JdkToolsPage& tools);

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  // The bound controls, then the choice list.
  void showBindings() override;
  // The choice list reads as its choice's text form.
  void getText(int ctrl, std::string& text) override;

 private:
  // Runs "java -version" from the tools folder now entered and shows what it wrote.
  void showJavaVersion();

  JdkToolsPage& tools_;
  std::vector<std::int32_t> switches_;
  std::vector<std::string> texts_;
  OptionChoice collector_{OptionChoice::garbageCollector};
  JdkMarks marks_;
  std::vector<ControlBinding> bindings_;
};
