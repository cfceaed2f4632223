#pragma once
#include "settings/AppletviewerPage.h"
#include "settings/EditorPage.h"
#include "settings/JavaPage.h"
#include "settings/JavacPage.h"
#include "settings/JdbPage.h"
#include "settings/JdkToolsPage.h"
#include "settings/OptionTrial.h"
#include "settings/PathsPage.h"
#include "settings/TabbedDialog.h"

// "Orvane settings": theSettings() shown on seven pages. OK takes the pages' values into the
// settings and saves them; Cancel leaves the settings as they were; "Save ..." and "Load ..."
// exchange the shown values with a separate configuration file and leave the active settings
// as they were.
class SettingsDlg : public TabbedDialog {
 public:
  explicit SettingsDlg(int initialPage, ui::Dialog* parent = nullptr);

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  void onOK() override;

  // Settings into every page's variables (and controls, once they exist).
  void showValues();
  // Every page's controls into theSettings(), with the option prefixes and the class path's
  // leading ".".
  void collectValues();

  JdkToolsPage& jdkToolsPage() { return tools_; }
  JavacPage& javacPage() { return javac_; }
  JavaPage& javaPage() { return java_; }
  JdbPage& jdbPage() { return jdb_; }
  AppletviewerPage& appletviewerPage() { return appletviewer_; }
  EditorPage& editorPage() { return editor_; }
  PathsPage& pathsPage() { return paths_; }

 private:
  // Whether the javac and java options may be used: those changed since the dialog opened are
  // tried with the tools folder's own tools. True: go on.
  bool optionsAccepted();
  void saveToFile();
  void loadFromFile();
  void showHelp();

  JdkToolsPage tools_{this};
  JavacPage javac_{this, &tools_};
  JavaPage java_{this, tools_};
  JdbPage jdb_{this};
  AppletviewerPage appletviewer_{this, &tools_};
  EditorPage editor_{this};
  PathsPage paths_{this};
  OptionTrial trial_;
};
