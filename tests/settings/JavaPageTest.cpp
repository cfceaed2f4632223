/*
 * Drives the java settings page through a scripted user interface and checks what it shows and
 * what it stores. A test puts values into the process-wide settings, opens the page with onPage,
 * works its controls as a user would, calls storeSettings where storing matters, and compares the
 * settings after the run. The JDK tools page is created beside it because the version button takes
 * the folder of the java to run from the field there, even before that page has stored anything.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/JavaPageIds.h"
#include "resources/templates/JdkToolsPageIds.h"
#include "settings/JavaPage.h"
#include "settings/JdkToolsPage.h"
#include "settings/PageSettings.h"
#include "settings/Settings.h"
#include "settings/TagEntry.h"
#include "support/PageHost.h"
#include "support/TestEnv.h"
#include "tools/BatchLog.h"
#include "tools/JdkTool.h"

namespace fs = std::filesystem;
namespace id = tpl::javaPage;
using Words = std::vector<std::string>;

namespace {

class JavaPageTest : public ::testing::Test {
 protected:
  void SetUp() override { theSettings().resetAll(); }
  void TearDown() override { theSettings().resetAll(); }

  // The "JDK tools" page beside it, as in the settings dialog.
  void onPage(const std::function<void()>& action) {
    host.run(*script, page, [&] {
      // The tools page must exist before the action, which may type into its folder field and then
      // press the version button.
      tools.create(host);
      action();
    });
  }

  ui::testing::ScriptedUi script;
  PageHost host;
  JdkToolsPage tools{&host};
  // Members are built in the order of declaration, and this page takes both the host and the tools
  // page, so it has to come after them.
  JavaPage page{&host, tools};
};

TEST_F(JavaPageTest, EveryBoundSettingIsShownAndStored) {
  pagesettings::setAgainstDefaults(id::templateId);
  // The collector is chosen from a list of fixed names, so it needs a real one in place of
  // whatever the line above gave it.
  theSettings().JAVA_GARBAGECOLLECTOR = "Incremental";
  onPage([&] {
    pagesettings::expectSwitchesShownThenTurnThem(page, id::templateId);
    pagesettings::forEachRow(id::templateId, [&](const TagEntry& row) {
      SCOPED_TRACE(row.tag);
      if (row.kind == ValueKind::String && row.controlId != id::javaGarbagecollector) {
        EXPECT_EQ(page.itemText(row.controlId), *row.text);
        page.typeText(row.controlId, std::string("typed ") + row.tag);
      }
    });
    EXPECT_EQ(page.curSel(id::javaGarbagecollector), 2);
    page.chooseItem(id::javaGarbagecollector, 3);
    page.storeSettings();
  });
  pagesettings::forEachRow(id::templateId, [](const TagEntry& row) {
    if (row.kind == ValueKind::String && row.controlId != id::javaGarbagecollector) {
      EXPECT_EQ(*row.text, std::string("typed ") + row.tag);
    }
  });
  // Each switch began against its default and was turned once, so standing at the default now
  // proves that the click was stored.
  pagesettings::expectSwitchesAtDefaults(id::templateId);
  EXPECT_EQ(theSettings().JAVA_GARBAGECOLLECTOR, "Concurrent");
}

TEST_F(JavaPageTest, TheCollectorListShowsItsChoice) {
  theSettings().JAVA_GARBAGECOLLECTOR = "Disabled";
  onPage([&] {
    EXPECT_EQ(page.itemText(id::javaGarbagecollector), "Disabled");
    // Typed text gives way to the choice.
    page.typeText(id::javaGarbagecollector, "-XX:+UseG1GC");
    EXPECT_EQ(page.itemText(id::javaGarbagecollector), "Disabled");
    page.chooseItem(id::javaGarbagecollector, 0);
    page.storeSettings();
  });
  EXPECT_EQ(theSettings().JAVA_GARBAGECOLLECTOR, "");
}

TEST_F(JavaPageTest, ShowJavaVersionWithoutToolsFolderSaysWhereToSetIt) {
  WinApp app;
  onPage([&] {
    tools.typeText(tpl::jdkToolsPage::javaPath, "   ");
    page.clickButton(id::showJavaVersion);
  });
  EXPECT_EQ(script->messages(), Words{wording::noJavaFolder});
  EXPECT_EQ(app.batchLog().path(), "");
}

// The log goes to a stand-in editor that records its arguments.
TEST_F(JavaPageTest, ShowJavaVersionRunsTheJavaOfTheToolsFolderAndShowsItsLog) {
  const std::string jdkBin = JdkTool::installedToolsFolder();
  if (jdkBin.empty()) GTEST_SKIP() << "no JDK on PATH";
  fs::path record = testenv::freshFolder("editor") / "record";
  // Set before the button is clicked, since the editor is a process of its own and gets the file
  // to write to from its inherited environment.
  setenv("ORVANE_TEST_RECORD", record.c_str(), 1);
  theSettings().DISPLAY_NOTEPAD = 0;
  theSettings().EDITOR_NOTEPAD = 0;
  theSettings().EDITOR_TARGET = testenv::sourceDir() + "/tests/fixtures/batch/record-run";
  WinApp app;
  onPage([&] {
    // Without its trailing "/", as a user types it.
    std::string folder = jdkBin.substr(0, jdkBin.size() - 1);
    tools.typeText(tpl::jdkToolsPage::javaPath, folder);
    page.clickButton(id::showJavaVersion);
  });
  unsetenv("ORVANE_TEST_RECORD");
  EXPECT_EQ(script->messages(), Words{});
  const std::string log = app.batchLog().path();
  ASSERT_FALSE(log.empty());
  std::string version = testenv::readFile(log);
  EXPECT_NE(version.find(" version \""), std::string::npos) << version;
  EXPECT_NE(version.find("Runtime Environment"), std::string::npos) << version;
  // The editor runs on its own, so its record may appear after the click has returned; back()
  // below also needs at least one recorded line.
  ASSERT_TRUE(standin::waitForFile(record));
  EXPECT_EQ(standin::lines(record).back(), log);
}

TEST_F(JavaPageTest, ToolTipsNameNoWindowsThings) {
  for (const ui::ControlRow& row : ui::findTemplate(id::templateId)->controls) {
    std::string tip = page.toolTipText(row.id);
    EXPECT_EQ(tip.find("Windows"), std::string::npos) << row.id << ": " << tip;
    // "Show java version" has none.
    if (row.id != ui::IdStatic && row.id != id::showJavaVersion) {
      EXPECT_FALSE(tip.empty()) << row.id;
    }
  }
}

}  // namespace
