#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "settings/JdkMarks.h"
#include "settings/OptionChoice.h"
#include "settings/OptionPage.h"
#include "settings/ReleaseChoices.h"

class JdkToolsPage;

// The page "javac" of the settings dialog: the compiler's options, with the source, target and
// warning-family choice lists. The warning switches shown are those of the chosen JDK version.
// The release, source and target lists offer what the JDK of the tools folder takes, and the
// options it refuses are disabled.
class JavacPage : public OptionPage {
 public:
  // The JDK is that of the tools page's folder; without a tools page, that of JAVA_PATH.
  explicit JavacPage(ui::Dialog* parent, JdkToolsPage* tools = nullptr);

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  // Loaded settings also arrange the warning switches anew.
  void showSettings() override;
  // The bound controls, then the three choice lists.
  void showBindings() override;
  // A choice list reads as its choice's text form.
  void getText(int ctrl, std::string& text) override;

 private:
  OptionChoice* choiceOf(int listId);
  // The lists and marks for the JDK now named.
  void offerForJdk();
  void showRelease();
  // Shows the warning switches of the chosen JDK version; before 1.4 also the default source.
  void arrangeWarnings();

  std::vector<std::int32_t> switches_;
  std::string destination_;
  std::string jOption_;
  std::string release_;
  std::string encoding_;
  std::string otherOptions_;
  JdkToolsPage* tools_;
  std::shared_ptr<const Jdk> jdk_;
  std::unique_ptr<ReleaseChoices> sourceChoices_;
  std::unique_ptr<ReleaseChoices> targetChoices_;
  JdkMarks marks_;
  OptionChoice source_{OptionChoice::sourceVersion};
  OptionChoice target_{OptionChoice::targetVersion};
  OptionChoice jdkVersion_{OptionChoice::jdkVersion};
  std::vector<ControlBinding> bindings_;
};
