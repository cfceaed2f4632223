/*
 * Runs the paths option page inside a scripted host dialog and checks both what its controls show
 * and what storing writes to the global settings. A test first sets values in theSettings(), then
 * hands host.run an action that clicks and types on the shown page, and often checks the settings
 * again after the run. Answers for nested dialogs are queued in the script before the click that
 * opens them. The settings are shared by the whole process, so the fixture resets them before and
 * after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sys/Environment.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/AddPathComponentsIds.h"
#include "resources/templates/PathsPageIds.h"
#include "settings/PathsPage.h"
#include "settings/Settings.h"
#include "support/PageHost.h"
#include "support/TestEnv.h"
#include "tools/JUnit.h"

namespace {

namespace id = tpl::pathsPage;

class PathsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    theSettings().resetAll();
    theSettings().CLASSPATH = "/stored/classes";
  }
  void TearDown() override { theSettings().resetAll(); }

  // Expects the four controls to be all enabled or all disabled. In a mixed state, say three
  // enabled and one not, `all` is false and `any` is true, which records a failure; the call still
  // returns `all`.
  bool classPathControlsEnabled() const {
    bool all = true, any = false;
    for (int ctrl : {id::classpath, id::addClasspath, id::clearClasspath, id::copyClasspathEnv}) {
      all = all && page.isItemEnabled(ctrl);
      any = any || page.isItemEnabled(ctrl);
    }
    EXPECT_EQ(all, any) << "the class-path controls go together";
    return all;
  }

  ui::testing::ScriptedUi script;
  PageHost host;
  // The page takes the host's address, so `host` is declared first: it is built before the page
  // and destroyed after it.
  PathsPage page{&host};
};

TEST_F(PathsPageTest, BothClasspathBoxesOnAreShownAndStoredOff) {
  // Both boxes on contradict each other. The page is expected to show neither, which leaves the
  // class path free to edit.
  theSettings().CP_FROM_ENV_NEVER = 1;
  theSettings().CP_FROM_ENV_ALWAYS = 1;
  host.run(*script, page, [&] {
    EXPECT_FALSE(page.isChecked(id::cpFromEnvNever));
    EXPECT_FALSE(page.isChecked(id::cpFromEnvAlways));
    EXPECT_TRUE(classPathControlsEnabled());
    EXPECT_EQ(page.itemText(id::classpath), "/stored/classes");
    page.storeSettings();
  });
  // The zeros can only come from storeSettings, since both settings were 1 before the run.
  EXPECT_EQ(theSettings().CP_FROM_ENV_NEVER, 0);
  EXPECT_EQ(theSettings().CP_FROM_ENV_ALWAYS, 0);
}

TEST_F(PathsPageTest, EachBoxUnchecksTheOtherAndAlwaysLocksTheClassPath) {
  theSettings().CP_FROM_ENV_NEVER = 0;
  theSettings().CP_FROM_ENV_ALWAYS = 1;
  host.run(*script, page, [&] {
    EXPECT_TRUE(page.isChecked(id::cpFromEnvAlways));
    EXPECT_FALSE(classPathControlsEnabled());

    page.clickButton(id::cpFromEnvNever);
    EXPECT_TRUE(page.isChecked(id::cpFromEnvNever));
    EXPECT_FALSE(page.isChecked(id::cpFromEnvAlways));
    EXPECT_TRUE(classPathControlsEnabled());

    // Typed text gives way to the page's class path when the environment takes over.
    page.typeText(id::classpath, "/typed");
    page.clickButton(id::cpFromEnvAlways);
    EXPECT_FALSE(page.isChecked(id::cpFromEnvNever));
    EXPECT_FALSE(classPathControlsEnabled());
    EXPECT_EQ(page.itemText(id::classpath), "/stored/classes");

    // Unchecking a box leaves the other as it is.
    page.clickButton(id::cpFromEnvAlways);
    EXPECT_FALSE(page.isChecked(id::cpFromEnvNever));
    EXPECT_TRUE(classPathControlsEnabled());
    page.storeSettings();
  });
  EXPECT_EQ(theSettings().CP_FROM_ENV_NEVER, 0);
  EXPECT_EQ(theSettings().CP_FROM_ENV_ALWAYS, 0);
  // The typed "/typed" was dropped when the environment took over, so storing keeps the value from
  // SetUp.
  EXPECT_EQ(theSettings().CLASSPATH, "/stored/classes");
}

TEST_F(PathsPageTest, AddAppendsUnquotedAndClearEmptiesEachField) {
  std::filesystem::path folder = testenv::freshFolder("paths") / "my sources";
  // The blank in the folder name matters: a page that quoted such paths would fail the comparison
  // below.
  std::filesystem::create_directories(folder);
  theSettings().SOURCEPATH = "/src";
  struct Case {
    int field, add, clear;
    const char* description;
  };
  const Case cases[] = {
      {id::sourcepath, id::addSourcepath, id::clearSourcepath, "sourcepath"},
      {id::bootpath, id::addBootclasspath, id::clearBootclasspath, "bootclasspath"},
      {id::extdirs, id::addExtdirs, id::clearExtdirs, "extdirs"},
      {id::classpath, id::addClasspath, id::clearClasspath, "classpath"},
  };
  host.run(*script, page, [&] {
    for (const Case& c : cases) {
      // Only some fields start with text, so the text before the clicks decides whether a ":" is
      // expected in front of the added paths.
      std::string before = page.itemText(c.field);
      // The handler has to be in place before the click, because the adder dialog runs inside
      // clickButton.
      script->onDialog(tpl::addPathComponents::templateId, [&](ui::Dialog& adder) {
        EXPECT_EQ(adder.itemText(tpl::addPathComponents::description), c.description);
        EXPECT_EQ(adder.itemText(tpl::addPathComponents::pathText), before);
        adder.clickButton(tpl::addPathComponents::addFolder);
      });
      // The chosen folder ends in "/", and the expected text has it without that slash.
      script->answerFolder(folder.string() + "/");
      page.clickButton(c.add);
      script->onDialog(tpl::addPathComponents::templateId,
                       [&](ui::Dialog& adder) { adder.clickButton(tpl::addPathComponents::addArchive); });
      script->answerFiles({"/opt/my libs/a b.jar"});
      page.clickButton(c.add);
      // The second addition follows the first after a ":". With "/src" in the field, the result is
      // "/src:", the folder, and then ":/opt/my libs/a b.jar".
      std::string added = folder.string() + ":/opt/my libs/a b.jar";
      EXPECT_EQ(page.itemText(c.field), before.empty() ? added : before + ":" + added) << c.description;
    }
    // Stored before the clear buttons empty the fields, so that the settings can be checked for
    // the full path list.
    page.storeSettings();
    EXPECT_EQ(theSettings().SOURCEPATH, "/src:" + folder.string() + ":/opt/my libs/a b.jar");
    for (const Case& c : cases) {
      page.clickButton(c.clear);
      EXPECT_EQ(page.itemText(c.field), "") << c.description;
    }
    EXPECT_TRUE(script->unanswered().empty());
  });
}

TEST_F(PathsPageTest, CopiesTheClasspathEnvironmentVariableWhenDefined) {
  // Keeps "not defined" apart from "defined but empty", so that the process gets back exactly the
  // state it had.
  std::optional<std::string> saved = sys::getEnv("CLASSPATH");
  host.run(*script, page, [&] {
    // With the variable undefined, the copy button must leave the field as it was.
    sys::unsetEnv("CLASSPATH");
    page.clickButton(id::copyClasspathEnv);
    EXPECT_EQ(page.itemText(id::classpath), "/stored/classes");
    sys::setEnv("CLASSPATH", "");  // defined, though empty
    page.clickButton(id::copyClasspathEnv);
    EXPECT_EQ(page.itemText(id::classpath), "");
    sys::setEnv("CLASSPATH", "/env/a.jar:.");
    page.clickButton(id::copyClasspathEnv);
    EXPECT_EQ(page.itemText(id::classpath), "/env/a.jar:.");
  });
  if (saved)
    sys::setEnv("CLASSPATH", *saved);
  else
    sys::unsetEnv("CLASSPATH");
}

// The JUnit jar shows and stores like the paths; Browse starts where Debian puts the launcher.
TEST_F(PathsPageTest, JunitJarIsShownBrowsedAndStored) {
  theSettings().JUNIT_JAR = "/opt/junit/console.jar";
  script->answerFiles({"/chosen/junit-platform-console-standalone.jar"});
  host.run(*script, page, [&] {
    EXPECT_EQ(page.itemText(id::junitJar), "/opt/junit/console.jar");
    EXPECT_EQ(page.toolTipText(id::junitJar), JUnit::jarToolTip);
    page.clickButton(id::browseJunitJar);
    page.storeSettings();
  });
  EXPECT_EQ(theSettings().JUNIT_JAR, "/chosen/junit-platform-console-standalone.jar");
  const std::vector<ui::FileDialogOptions>& asked = script->fileRequests();
  // Stops here when the count is wrong, since asked[0] would not exist in an empty list.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].initialFolder, "/usr/share/java/");
  EXPECT_TRUE(asked[0].mustExist);
}

}  // namespace
