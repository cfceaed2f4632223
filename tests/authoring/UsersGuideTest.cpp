/*
 * Checks how the user's guide is found and opened, and what the dialog shows when the
 * configuration can't be written. The guide's path comes from the stored configuration and the
 * anchor is appended to it; if the file can't be opened, a dialog lets the user locate it, and the
 * new place is stored. The tests therefore write the configuration first, then queue dialog
 * handlers and file answers, and only then make the call that uses them.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/WinApp.h"
#include "authoring/ConfigLocationDlg.h"
#include "authoring/GuideAnchors.h"
#include "authoring/UsersGuideDlg.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "platform/sys/Environment.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/ConfigLocationIds.h"
#include "resources/templates/UsersGuideIds.h"
#include "settings/Settings.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;
using ui::testing::ScriptedUi;

namespace {

class UsersGuide : public ::testing::Test {
 protected:
  // The variable has to be set before a Settings object reads or writes, so that the configuration
  // lands in the test's own folder.
  void SetUp() override {
    cfg = testenv::freshFolder("cfg");
    sys::setEnv("ORVANE_CFGDIR", cfg.string());
    guide = testenv::freshFolder("guide") / "usersguide.htm";
    testenv::writeFile(guide, "<html></html>");
  }
  void TearDown() override { sys::unsetEnv("ORVANE_CFGDIR"); }
  // Goes through the file with a Settings object of its own, so the shared settings keep their
  // value.
  void storeHelpFile(const std::string& path) {
    Settings stored;
    stored.HELPFILE = path;
    stored.writeConfiguration();
  }
  // Reads the file again, so the result shows what was really written.
  std::string storedHelpFile() {
    Settings stored;
    stored.readConfiguration();
    return stored.HELPFILE;
  }

  fs::path cfg, guide;
  ScriptedUi script;
};

TEST_F(UsersGuide, GuideWhereTheConfigurationSaysOpensAtTheAnchor) {
  storeHelpFile(guide.string());
  EXPECT_EQ(WinApp::usersGuideTarget(GuideAnchor::Shortcut), guide.string() + "#shortcut");
  // Start stands for the guide as a whole: the path comes back without a "#".
  EXPECT_EQ(WinApp::usersGuideTarget(GuideAnchor::Start), guide.string());
  EXPECT_TRUE(script->records().empty());
}

TEST_F(UsersGuide, HelpOpensTheGuideAtItsAnchorWithTheDesktopsBrowser) {
  fs::path out = testenv::freshFolder("browser") / "args";
  standin::installDefaults({{"orvane-test-browser.desktop",
                             shell::joinExecWords({standin::recorder(), out.string()}) + " %u", "text/html"}});
  storeHelpFile(guide.string());
  WinApp app;
  app.showUsersGuide(GuideAnchor::Jdb);
  ASSERT_TRUE(standin::waitForFile(out));
  // The browser gets a single argument, a file URL that still carries the anchor.
  EXPECT_EQ(standin::lines(out), std::vector<std::string>{"file://" + guide.string() + "#jdb"});
  EXPECT_TRUE(script->messages().empty());
}

TEST_F(UsersGuide, MissingGuideIsLocatedAndTheNewPlaceStored) {
  // The folder "old" is never created, so the stored path can't be opened.
  std::string missing = (guide.parent_path() / "old" / "usersguide.htm").string();
  storeHelpFile(missing);
  theSettings().HELPFILE = "/project/setting/usersguide.htm";  // an open project's value is not used
  std::string message;
  script->onDialog(tpl::usersGuide::templateId, [&](ui::Dialog& dialog) {
    message = dialog.itemText(1174);
    EXPECT_TRUE(ui::layoutProblems(dialog).empty());
    dialog.clickButton(1173);
  });
  // First a file that cannot be opened: the dialog comes again.
  script->answerFiles({(guide.parent_path() / "gone.htm").string()});
  // Handlers are used in the order they were queued, one for each time the dialog is shown.
  script->onDialog(tpl::usersGuide::templateId, [&](ui::Dialog& dialog) {
    dialog.clickButton(1173);  // the file dialog is cancelled: the dialog stays
    EXPECT_FALSE(dialog.hasEnded());
    dialog.clickButton(1173);
  });
  // An empty list is a cancelled file dialog. With gone.htm before it and the real guide after it,
  // three requests are made in all.
  script->answerFiles({});
  script->answerFiles({guide.string()});

  EXPECT_EQ(WinApp::usersGuideTarget(GuideAnchor::NewFile), guide.string() + "#newfile");
  EXPECT_EQ(message, "Could not open usersguide.htm at expected location:\n" + missing);
  EXPECT_EQ(storedHelpFile(), guide.string());
  ASSERT_EQ(script->fileRequests().size(), 3u);
  const ui::FileDialogOptions& request = script->fileRequests()[0];
  EXPECT_FALSE(request.save);
  EXPECT_EQ(request.filter, "html files|*.htm*||");
  EXPECT_EQ(request.initialName, "usersguide.htm");
  // The file dialog starts in the folder of the stored path, even though that folder doesn't
  // exist.
  EXPECT_EQ(request.initialFolder, (guide.parent_path() / "old").string());
  EXPECT_EQ(request.defaultExtension, "");
  EXPECT_TRUE(request.mustExist);
  EXPECT_TRUE(script->unanswered().empty());
}

TEST_F(UsersGuide, DontOpenGivesUp) {
  storeHelpFile("/nowhere/usersguide.htm");
  script->onDialog(tpl::usersGuide::templateId, [](ui::Dialog& dialog) { dialog.clickButton(2); });
  // Giving up yields no target and leaves the stored path as it was.
  EXPECT_EQ(WinApp::usersGuideTarget(GuideAnchor::Jdb), std::nullopt);
  EXPECT_EQ(storedHelpFile(), "/nowhere/usersguide.htm");
}

TEST_F(UsersGuide, ConfigLocationShowsTheFileAndTheVariable) {
  // The long path puts the layout check to the test, since the dialog shows it in full.
  std::string location = "/a/folder/that/is/rather/long/and/cannot/be/written/Orvanedefault.CFG";
  ConfigLocationDlg dialog("Permission denied", location);
  script->onDialog(tpl::configLocation::templateId, [&](ui::Dialog&) {
    EXPECT_EQ(dialog.caption(), "Permission denied");
    EXPECT_EQ(dialog.itemText(1167), "Orvane could not write configuration data to the default location:\n" + location);
    EXPECT_TRUE(ui::layoutProblems(dialog).empty());
    dialog.clickButton(2);
  });
  EXPECT_EQ(dialog.doModal(), ui::IdCancel);
  EXPECT_EQ(dialog.definition(), "");
  // Cancelling must leave the variable as SetUp set it.
  EXPECT_EQ(sys::getEnv("ORVANE_CFGDIR").value_or(""), cfg.string());
}

}  // namespace
