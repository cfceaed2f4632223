#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/WinApp.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "settings/Settings.h"
#include "support/PlainToolPanel.h"
#include "support/TestEnv.h"
#include "tools/JdkTool.h"

namespace testenv {

// A tool start of the panel with the installed JDK, in a fresh folder with a blank in its path.
// A log that a run shows goes to a stand-in editor that records it, so no message stands for it.
class ToolPanelCase : public ::testing::Test {
 protected:
  ToolPanelCase() : folder(freshFolder("panel case")), savedFolder(sys::currentFolder()) {
    theSettings().resetAll();
    theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
    theSettings().DISPLAY_NOTEPAD = 0;
    theSettings().EDITOR_TARGET = sourceDir() + "/tests/fixtures/batch/record-run";
    setenv("ORVANE_TEST_RECORD", (folder / "log shown").c_str(), 1);
  }
  ~ToolPanelCase() override {
    unsetenv("ORVANE_TEST_RECORD");
    sys::changeFolder(savedFolder);
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
  }

  // Lets `action` act on the next modal dialog of the template, as the class it is.
  template <typename DialogClass>
  void onDialog(int templateId, std::function<void(DialogClass&)> action) {
    script->onDialog(templateId, [action](ui::Dialog& shown) { action(static_cast<DialogClass&>(shown)); });
  }
  std::string tool(JdkTool::Kind kind) const { return JdkTool::path(theSettings().JAVA_PATH, kind); }

  WinApp app;
  ui::testing::ScriptedUi script;
  PlainToolPanel panel;
  const std::filesystem::path folder;
  const std::string savedFolder;
};

}  // namespace testenv
