#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "settings/ControlBinding.h"
#include "settings/OptionPage.h"

// The page "JDK tools" of the settings dialog: the tools folder (JAVA_PATH), where diagnostics
// are shown, and the desktop shortcuts to Orvane. When it opens without a tools folder it
// offers the JDK that the machine has; the user confirms it with OK.
class Jdk;

// The tools folder's drop-down lists every JDK found on the machine, newest first.
class JdkToolsPage : public OptionPage {
 public:
  explicit JdkToolsPage(ui::Dialog* parent);

  // The tools folder that the page enters when it opens with `javaPath`: JAVA_HOME's JDK, else
  // the newest of the machine, when no folder is set; empty when it enters none.
  static std::string offeredToolsFolder(const std::string& javaPath);

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  void showBindings() override;
  // The tools folder reads without trailing blanks and, unless empty, with a trailing "/".
  void getText(int ctrl, std::string& text) override;
  // The JDK of the folder the page shows (of its setting while the page has no window); null
  // when the folder holds no javac.
  std::shared_ptr<const Jdk> shownJdk();
  // True for a tools folder with javac, or none, or one without javac that the user keeps.
  bool toolsFolderAccepted();

 private:
  // The tools folder named in the field when it holds no javac; empty otherwise.
  std::string folderWithoutJavac() const;
  void browseForJavac();
  void showJavacWarning();

  std::vector<std::string> offeredFolders_;  // of the drop-down's items
  std::string javaPath_;
  std::int32_t displayNotepad_ = 1;
  ControlBinding bindings_[3];
};
