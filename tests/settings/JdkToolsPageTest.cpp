/*
 * Checks the page that holds the JDK's tools folder, from the typed text to the stored setting.
 * open() registers a handler for the page's dialog and runs it modally; the handler performs the
 * test's action, stores the values and ends the run. A test therefore sets theSettings() before
 * open(), reads the page inside the action and reads the stored result afterwards. Fake tools in a
 * temporary folder, scoped environment variables and queued file answers supply most of what the
 * page would look up.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>
#include <functional>

#include "platform/sys/Environment.h"
#include "platform/sys/FileStatus.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/JdkToolsPageIds.h"
#include "settings/JdkToolsPage.h"
#include "settings/Settings.h"
#include "support/FakeJdk.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tools/JdkTool.h"

namespace fs = std::filesystem;
namespace id = tpl::jdkToolsPage;

namespace {

class JdkToolsPageTest : public ::testing::Test {
 protected:
  void SetUp() override { theSettings().resetAll(); }
  void TearDown() override { theSettings().resetAll(); }

  // Opens the page with `action` acting on it; the page's values are stored when it ends.
  void open(const std::function<void(JdkToolsPage&)>& action) {
    JdkToolsPage page(nullptr);
    // Has to be registered before doModal, because it runs inside that call and its endDialog lets
    // the call return.
    script->onDialog(id::templateId, [&](ui::Dialog&) {
      action(page);
      page.storeSettings();
      page.endDialog(ui::IdOk);
    });
    page.doModal();
    // An answer left over would mean that the page never asked for it.
    EXPECT_TRUE(script->unanswered().empty());
  }

  ui::testing::ScriptedUi script;
  fs::path folder = fs::canonical(testenv::freshFolder("jdktools"));
  // Built from folder, which must stay declared above it. The text ends in "/", and the tests
  // below rely on that when they append "javac" or cut the last character.
  std::string jdk = testenv::fakeTools(folder / "jdk/bin", {"javac", "java"});
};

TEST_F(JdkToolsPageTest, TheToolsFolderReadsWithOneTrailingSlash) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  const Case cases[] = {
      {"", ""},                       // an empty folder stays empty
      {"   ", ""},                    // blanks alone are empty too
      {"/jdk/bin", "/jdk/bin/"},      // the "/" is appended
      {"/jdk/bin/", "/jdk/bin/"},     // and not doubled
      {"/jdk/bin \t ", "/jdk/bin/"},  // after the trailing blanks are removed
      {"/", "/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // A value that no case expects, so a page that failed to store would be noticed in the empty
    // cases too.
    theSettings().JAVA_PATH = "/before/";
    open([&](JdkToolsPage& page) { page.typeText(id::javaPath, c.typed); });
    EXPECT_EQ(theSettings().JAVA_PATH, c.stored);
  }
}

TEST_F(JdkToolsPageTest, AnEmptyToolsFolderIsFilledWithTheInstalledJdk) {
  // JAVA_HOME names the folder above bin, while the field shows bin itself: <folder>/jdk becomes
  // <folder>/jdk/bin/.
  testenv::ScopedVariable javaHome("JAVA_HOME", (folder / "jdk").string());
  // Unset, so that a javac on the machine's own PATH cannot take the place of the one under
  // JAVA_HOME.
  testenv::ScopedVariable path("PATH", std::nullopt);
  open([&](JdkToolsPage& page) {
    EXPECT_EQ(page.itemText(id::javaPath), jdk);
    EXPECT_FALSE(page.isItemVisible(id::noJavacWarning));
  });
  EXPECT_EQ(theSettings().JAVA_PATH, jdk);  // once the user confirms it

  // A folder the user chose is kept, even one without javac.
  theSettings().JAVA_PATH = "/elsewhere/";
  open([&](JdkToolsPage& page) { EXPECT_EQ(page.itemText(id::javaPath), "/elsewhere/"); });

  // Without JAVA_HOME the newest JDK of the machine's JDK folders; without any, the field
  // stays empty, and an empty field is no warning.
  testenv::ScopedVariable noHome("JAVA_HOME", std::nullopt);
  // The run before stored its folder again, and only an empty setting starts the search.
  theSettings().JAVA_PATH.clear();
  // What is installed differs between machines, so the expected text is taken from this list: its
  // front if there is one, else the empty text.
  const std::vector<JdkTool::Installed> installed = JdkTool::installedJdks();
  open([&](JdkToolsPage& page) {
    EXPECT_EQ(page.itemText(id::javaPath), installed.empty() ? "" : installed.front().toolsFolder);
    EXPECT_FALSE(page.isItemVisible(id::noJavacWarning));
  });
}

TEST_F(JdkToolsPageTest, AFolderWithoutJavacIsMarkedWhileItIsInTheField) {
  // The folder exists and has java, so the warning can only be about the missing javac.
  std::string noJavac = testenv::fakeTools(folder / "jre/bin", {"java"});
  theSettings().JAVA_PATH = noJavac;
  open([&](JdkToolsPage& page) {
    EXPECT_TRUE(page.isItemVisible(id::noJavacWarning));  // checked as the page opens
    EXPECT_EQ(page.itemText(id::noJavacWarning), "No javac in this folder");
    auto* label = static_cast<QLabel*>(ui::Dialog::Window::of(page)->control(id::noJavacWarning));
    // Only a difference from the surrounding text is asked for, so the test is not tied to one
    // colour.
    EXPECT_NE(label->palette().color(QPalette::WindowText),
              label->parentWidget()->palette().color(QPalette::WindowText));

    struct Step {
      std::string typed;
      bool warned;
    };
    // All steps run in one open page, so the warning has to go away as well as appear. The last
    // step decides what is stored: the blank after noJavac is removed and its "/" is already
    // there, which gives noJavac again.
    const Step steps[] = {
        {jdk, false},
        {jdk.substr(0, jdk.size() - 1), false},  // without its "/"
        {"/no/such/folder", true},
        {"", false},
        {"   ", false},
        {noJavac + " ", true},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.typed);
      page.typeText(id::javaPath, step.typed);
      EXPECT_EQ(page.isItemVisible(id::noJavacWarning), step.warned);
    }
  });
  EXPECT_EQ(theSettings().JAVA_PATH, noJavac);  // stored all the same
  EXPECT_TRUE(script->messages().empty());      // and no message about it
}

TEST_F(JdkToolsPageTest, BrowseTakesTheFolderOfTheChosenJavac) {
  theSettings().JAVA_PATH = jdk;
  // Each click on Browse takes the next answer: a file, a cancel, then a file directly in the
  // root, whose folder is "/".
  script->answerFiles({jdk + "javac"});
  script->answerFiles({});
  script->answerFiles({"/javac"});
  open([&](JdkToolsPage& page) {
    // This folder does not exist, so the first request has to start somewhere else. The second
    // starts in jdk, which the first choice put into the field.
    page.typeText(id::javaPath, "/no/such/folder");
    page.clickButton(id::browse);
    EXPECT_EQ(page.itemText(id::javaPath), jdk);
    page.clickButton(id::browse);  // cancelled
    EXPECT_EQ(page.itemText(id::javaPath), jdk);
    page.clickButton(id::browse);
    EXPECT_EQ(page.itemText(id::javaPath), "/");
  });
  const std::vector<ui::FileDialogOptions>& asked = script->fileRequests();
  // Ends the test if the count is wrong, since the lines below index the list.
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].filter, "javac|javac|all files|*||");
  EXPECT_EQ(asked[0].initialName, "javac");
  EXPECT_TRUE(asked[0].mustExist);
  EXPECT_FALSE(asked[0].save);
  // The field's folder when it exists, else where the JDKs are installed, else home.
  std::string fallback = sys::fileStatus("/usr/lib/jvm").folder ? "/usr/lib/jvm" : *sys::getEnv("HOME");
  EXPECT_EQ(asked[0].initialFolder, fallback);
  EXPECT_EQ(asked[1].initialFolder, jdk);
}

TEST_F(JdkToolsPageTest, TheDiagnosticsChoicesArePairedAndShortcutsAreOffered) {
  struct Case {
    int display;
    int clicked;  // 0: nothing
    int stored;
  };
  const Case cases[] = {
      {1, 0, 1},
      {0, 0, 0},
      {0, id::displayNotepad, 1},
      {1, id::displayEditor, 0},
      {1, id::displayNotepad, 1},  // clicking the checked one keeps it checked
  };
  for (const Case& c : cases) {
    // Packs the row into one number: 10000 is display 1 without a click, and a click adds its id.
    SCOPED_TRACE(c.display * 10000 + c.clicked);
    theSettings().DISPLAY_NOTEPAD = c.display;
    open([&](JdkToolsPage& page) {
      EXPECT_EQ(page.isChecked(id::displayNotepad), c.display == 1);
      EXPECT_EQ(page.isChecked(id::displayEditor), c.display == 0);
      if (c.clicked) page.clickButton(c.clicked);
      // Also holds for the rows without a click, where stored equals display. The two lines
      // together require one choice checked and the other not.
      EXPECT_EQ(page.isChecked(id::displayNotepad), c.stored == 1);
      EXPECT_EQ(page.isChecked(id::displayEditor), c.stored == 0);
    });
    EXPECT_EQ(theSettings().DISPLAY_NOTEPAD, c.stored);
  }
  open([&](JdkToolsPage& page) {
    for (int button : {id::onDesktop, id::inStartmenu}) {
      EXPECT_TRUE(page.isItemEnabled(button));
      EXPECT_FALSE(page.toolTipText(button).empty());
    }
    EXPECT_TRUE(page.toolTipsEnabled());
  });
}

}  // namespace
