#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "settings/OptionChoice.h"
#include "settings/OptionPage.h"

// The page "javac" of the settings dialog: the compiler's options, with the source, target and
// warning-family choice lists. The warning switches shown are those of the chosen JDK version.
class JavacPage : public OptionPage {
 public:
  explicit JavacPage(ui::Dialog* parent);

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
  // Shows the warning switches of the chosen JDK version; before 1.4 also the default source.
  void arrangeWarnings();

  std::vector<std::int32_t> switches_;
  std::string destination_;
  std::string jOption_;
  OptionChoice source_{OptionChoice::sourceVersion};
  OptionChoice target_{OptionChoice::targetVersion};
  OptionChoice jdkVersion_{OptionChoice::jdkVersion};
  std::vector<ControlBinding> bindings_;
};
