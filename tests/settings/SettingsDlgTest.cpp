/*
 * Drives the whole settings dialog with scripted clicks, typed text and queued answers, and checks
 * the active settings, the configuration files and the questions asked. runSettings registers an
 * action for the dialog and starts its modal run, so the action works while the dialog is open and
 * ends it with OK or Cancel. Answers must be queued before the click that needs them. Files are
 * written and read through separate Settings objects, which keeps theSettings() free to show what
 * the dialog alone has changed. The fixture resets those shared settings and removes the active
 * configuration file before each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "platform/sys/Environment.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "resources/templates/AppletviewerPageIds.h"
#include "resources/templates/JavaPageIds.h"
#include "resources/templates/JdkToolsPageIds.h"
#include "resources/templates/JavacPageIds.h"
#include "resources/templates/PathsPageIds.h"
#include "resources/templates/SettingsDialogIds.h"
#include "settings/Settings.h"
#include "settings/SettingsDlg.h"
#include "support/FontScale.h"
#include "support/TestEnv.h"
#include "tools/JavaOptions.h"
#include "tools/Jdk.h"
#include "tools/JdkTool.h"
#include "util/Orvanefile.h"
#include "util/ProgramIdentity.h"

namespace fs = std::filesystem;
namespace dlg = tpl::settingsDialog;
using ui::testing::Record;
using ui::testing::ScriptedUi;

namespace {

// A configuration file written by a settings object of its own.
void writeConfiguration(const fs::path& path, const std::function<void(Settings&)>& change) {
  // A separate object starts from its own values, so writing the file leaves the active settings
  // alone.
  Settings settings;
  change(settings);
  Orvanefile file(Filespec(path.string()), Orvanefile::Write);
  settings.writeConfiguration(file);
  file.close();
}

// Gives the file's contents as new settings that the caller owns, so a test can compare them with
// the active ones.
std::unique_ptr<Settings> readConfiguration(const fs::path& path) {
  auto settings = std::make_unique<Settings>();
  Orvanefile file(Filespec(path.string()), Orvanefile::Read);
  settings->table().read(file);
  return settings;
}

// Runs the settings dialog at `page` and lets `action` act on it inside its modal run.
int runSettings(ScriptedUi& script, int page, const std::function<void(SettingsDlg&)>& action) {
  // The handler must be registered before runDialog, which returns only when the dialog has ended.
  // The cast holds because this template id belongs to the settings dialog.
  script->onDialog(dlg::templateId, [&](ui::Dialog& dialog) { action(static_cast<SettingsDlg&>(dialog)); });
  return theSettings().runDialog(page);
}

class SettingsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    theSettings().resetAll();
    // With the old file gone, the existence of active() tells whether this test's dialog has
    // saved.
    fs::remove(active());
    folder = testenv::freshFolder("dlg");
    // A tools folder whose only tool is a javac that takes every option: OK goes through, and
    // the java options are not tried, unless a test names the JDK.
    testenv::writeFile(folder / "javac", "#!/bin/sh\nexit 0\n");
    // The script needs its execute bit before it can be run as a tool.
    fs::permissions(folder / "javac", fs::perms::owner_all);
    theSettings().JAVA_PATH = folder.string() + "/";
  }
  void TearDown() override { theSettings().resetAll(); }
  static fs::path active() { return theSettings().configurationFile(); }
  // Gives the texts of every question recorded so far, in the order they were asked.
  std::vector<std::string> questions() { return script->texts(Record::Kind::Question); }

  WinApp app;
  fs::path folder;
  ScriptedUi script;
};

TEST_F(SettingsDialog, DebugWithFastCodeWarnsAndCancelKeepsTheDialogOpenWithTheValuesCollected) {
  theSettings().JAVAC_DEBUG = 1;
  theSettings().JAVAC_FASTCODE = 1;
  int result = runSettings(script, dlg::javacPageIndex, [&](SettingsDlg& dialog) {
    dialog.javacPage().typeText(tpl::javacPage::javacJoption, "Xmx64m");
    // Queued before the click, because the warning is asked and answered inside clickButton.
    script->answerCancel();
    dialog.clickButton(dlg::saveAs);  // the same warning; Cancel ends the command before its file dialog
    EXPECT_TRUE(script->fileRequests().empty());

    script->answerCancel();
    dialog.clickButton(ui::IdOk);
    EXPECT_FALSE(dialog.hasEnded());
    // The page's text has reached the settings, prefix included, although Cancel stopped the save
    // and no file was written.
    EXPECT_EQ(theSettings().JAVAC_JOPTION, "-JXmx64m");
    EXPECT_FALSE(fs::exists(active()));

    script->answerOk();
    dialog.clickButton(ui::IdOk);
    EXPECT_TRUE(dialog.hasEnded());
  });
  EXPECT_EQ(result, ui::IdOk);
  // One warning each for Save As, for the OK that was cancelled and for the OK that was accepted.
  EXPECT_EQ(questions(), std::vector<std::string>(3, Settings::debugWithFastCodeWarning));
  EXPECT_EQ(readConfiguration(active())->JAVAC_JOPTION, "-JXmx64m");
}

// A tools folder without javac is kept only on Yes; No returns to the field on its page.
TEST_F(SettingsDialog, OkWithAToolsFolderWithoutJavacAsksWhetherToKeepIt) {
  const fs::path empty = testenv::freshFolder("no tools");
  // The folder is typed without a final "/", but the question and the stored value both have one.
  const std::string question = "The folder " + empty.string() + "/ has no javac. Keep it anyway?";
  int result = runSettings(script, dlg::javacPageIndex, [&](SettingsDlg& dialog) {
    dialog.jdkToolsPage().typeText(tpl::jdkToolsPage::javaPath, empty.string());
    script->answerNo();
    dialog.clickButton(ui::IdOk);
    EXPECT_FALSE(dialog.hasEnded());
    // The dialog was opened at the javac page, so the refusal itself must have switched the tab
    // and moved the focus.
    EXPECT_EQ(dialog.tabCurSel(dlg::tabs), dlg::jdkToolsPageIndex);
    EXPECT_EQ(dialog.jdkToolsPage().focusedItem(), tpl::jdkToolsPage::javaPath);
    EXPECT_FALSE(fs::exists(active()));
    script->answerYes();
    dialog.clickButton(ui::IdOk);
  });
  EXPECT_EQ(result, ui::IdOk);
  EXPECT_EQ(questions(), std::vector<std::string>(2, question));
  // After Yes, the folder without javac is saved like any other.
  EXPECT_EQ(readConfiguration(active())->JAVA_PATH, empty.string() + "/");
  EXPECT_TRUE(script->unanswered().empty());
}

TEST_F(SettingsDialog, OkWithoutBothAsksNothingAndCancelStoresNothing) {
  theSettings().JAVAC_FASTCODE = 1;  // -g is on by default: switching it off leaves -O alone
  EXPECT_EQ(runSettings(script, dlg::javacPageIndex,
                        [&](SettingsDlg& dialog) {
                          dialog.javacPage().clickButton(tpl::javacPage::javacDebug);
                          dialog.clickButton(ui::IdOk);
                        }),
            ui::IdOk);
  EXPECT_TRUE(questions().empty());
  EXPECT_EQ(theSettings().JAVAC_DEBUG, 0);
  EXPECT_EQ(readConfiguration(active())->JAVAC_DEBUG, 0);

  // The second run starts with debug off from the first one. It switches the box on and leaves
  // with Cancel, so the setting must still be 0.
  EXPECT_EQ(runSettings(script, dlg::javacPageIndex,
                        [&](SettingsDlg& dialog) {
                          dialog.javacPage().clickButton(tpl::javacPage::javacDebug);
                          dialog.clickButton(ui::IdCancel);
                        }),
            ui::IdCancel);
  EXPECT_EQ(theSettings().JAVAC_DEBUG, 0);
}

TEST_F(SettingsDialog, CollectingPrefixesTheOptionsAndPutsTheCurrentFolderFirstOnTheClassPath) {
  struct OptionCase {
    const char* typed;
    const char* withJ;
    const char* withD;
  };
  // Each text goes into three fields: the javac and appletviewer options get "-J" in front, and
  // the java property gets "-D". A text that already starts with its field's prefix stays as
  // typed, so "-Da=b" changes only in the first two.
  const OptionCase options[] = {
      {"", "", ""},                               // empty stays empty
      {"Xmx64m", "-JXmx64m", "-DXmx64m"},         // the prefix goes in front
      {"-J-Xmx64m", "-J-Xmx64m", "-D-J-Xmx64m"},  // an option with its own prefix is kept
      {"-Da=b", "-J-Da=b", "-Da=b"},              //
      {"-jx", "-J-jx", "-D-jx"},                  // the prefix is compared exactly
      {"-", "-J-", "-D-"},                        // shorter than the prefix
  };
  struct PathCase {
    const char* typed;
    const char* stored;
  };
  // The stored path must name the current folder as an item of its own; otherwise ".:" is put in
  // front. What counts is a whole item between colons, which "..", ".x" and the like are not.
  const PathCase paths[] = {
      {"", ""},                // empty stays empty
      {"lib", ".:lib"},        // no current folder: it goes first
      {".", "."},              //
      {".:lib", ".:lib"},      // first
      {"lib:.:x", "lib:.:x"},  // inside
      {"lib:.", "lib:."},      // last
      {"lib:.x", ".:lib:.x"},  // ":." that is not the last item
      {":.:x", ".::.:x"},      // ":.:" only counts after the first character
      {"..:lib", ".:..:lib"},  // the parent folder is not the current one
  };
  runSettings(script, 0, [&](SettingsDlg& dialog) {
    for (const OptionCase& c : options) {
      dialog.javacPage().typeText(tpl::javacPage::javacJoption, c.typed);
      dialog.appletviewerPage().typeText(tpl::appletviewerPage::appletvJOption, c.typed);
      dialog.javaPage().typeText(tpl::javaPage::javaProperty, c.typed);
      // Called directly instead of through OK, so that one open dialog can go through all the
      // cases.
      dialog.collectValues();
      EXPECT_EQ(theSettings().JAVAC_JOPTION, c.withJ) << c.typed;
      EXPECT_EQ(theSettings().APPLETV_J_OPTION, c.withJ) << c.typed;
      EXPECT_EQ(theSettings().JAVA_PROPERTY, c.withD) << c.typed;
    }
    for (const PathCase& c : paths) {
      dialog.pathsPage().typeText(tpl::pathsPage::classpath, c.typed);
      dialog.collectValues();
      EXPECT_EQ(theSettings().CLASSPATH, c.stored) << c.typed;
    }
    dialog.clickButton(ui::IdCancel);
  });
}

TEST_F(SettingsDialog, LoadShowsTheFileAndOnlyOkMakesItActive) {
  fs::path loaded = folder / "other.cfg";
  writeConfiguration(loaded, [](Settings& s) {
    s.JAVAC_JOPTION = "-JXloaded";
    s.CLASSPATH = ".:loaded";
  });
  theSettings().JAVAC_JOPTION = "-Jactive";
  // A copy of all values, against which any change to the active settings shows.
  const Settings::Values before = theSettings().values();

  // Cancel comes first: it must leave everything as it was, so the run with OK starts from the
  // same values.
  for (int button : {ui::IdCancel, ui::IdOk}) {
    int result = runSettings(script, dlg::javacPageIndex, [&](SettingsDlg& dialog) {
      script->answerFiles({loaded.string()});
      dialog.clickButton(dlg::load);
      EXPECT_EQ(dialog.javacPage().itemText(tpl::javacPage::javacJoption), "-JXloaded");
      EXPECT_EQ(dialog.pathsPage().itemText(tpl::pathsPage::classpath), ".:loaded");
      // Loading fills the pages only. This holds in both runs, since OK has not been clicked yet.
      EXPECT_EQ(theSettings().values(), before);
      dialog.clickButton(button);
    });
    EXPECT_EQ(result, button);
    if (button == ui::IdCancel) {
      EXPECT_EQ(theSettings().values(), before);
      // After Cancel there is no active file either. The run with OK writes it, as the check after
      // the loop shows.
      EXPECT_FALSE(fs::exists(active()));
    }
  }
  EXPECT_EQ(theSettings().JAVAC_JOPTION, "-JXloaded");
  EXPECT_EQ(readConfiguration(active())->CLASSPATH, ".:loaded");

  // One file dialog for each of the two runs; the details are checked on the first.
  ASSERT_EQ(script->fileRequests().size(), 2u);
  const ui::FileDialogOptions& request = script->fileRequests()[0];
  EXPECT_FALSE(request.save);
  EXPECT_TRUE(request.mustExist);
  EXPECT_EQ(request.filter, "cfg file|*.cfg||");
  EXPECT_EQ(request.initialName, "*.cfg");
  // The file dialog opens in the folder of the active configuration file.
  EXPECT_EQ(request.initialFolder, active().parent_path().string());
  EXPECT_TRUE(script->messages().empty());
}

TEST_F(SettingsDialog, AFileThatCannotBeLoadedChangesNothing) {
  theSettings().JAVAC_JOPTION = "-Jactive";
  const Settings::Values before = theSettings().values();
  std::string missing = (folder / "missing.cfg").string();
  runSettings(script, dlg::javacPageIndex, [&](SettingsDlg& dialog) {
    script->answerFiles({missing});
    dialog.clickButton(dlg::load);
    EXPECT_EQ(dialog.javacPage().itemText(tpl::javacPage::javacJoption), "-Jactive");
    dialog.clickButton(ui::IdCancel);
  });
  EXPECT_EQ(theSettings().values(), before);
  ASSERT_EQ(script->messages().size(), 1u);
  // The system's reason stands on the first line and the program's own sentence on the second.
  EXPECT_EQ(script->messages()[0], "No such file or directory\nCan't load configuration data.");
}

TEST_F(SettingsDialog, SaveWritesTheShownValuesAndKeepsTheActiveOnes) {
  fs::path target = folder / "saved.cfg";
  // The target exists already, so the save has to replace its contents.
  testenv::writeFile(target, "an older file\n");
  theSettings().JAVAC_JOPTION = "-Jactive";
  // A version text unlike the program's own, to show that the saved file gets the current one.
  theSettings().ORVANE_VERSION = "Orvane V1.0";
  const Settings::Values before = theSettings().values();
  runSettings(script, dlg::javacPageIndex, [&](SettingsDlg& dialog) {
    dialog.javacPage().typeText(tpl::javacPage::javacJoption, "Xsaved");
    script->answerFiles({target.string()});
    dialog.clickButton(dlg::saveAs);
    EXPECT_EQ(theSettings().values(), before);
    // The field still shows the text as typed, while the file below has it with "-J" in front.
    EXPECT_EQ(dialog.javacPage().itemText(tpl::javacPage::javacJoption), "Xsaved");
    dialog.clickButton(ui::IdCancel);
  });
  EXPECT_EQ(theSettings().values(), before);
  std::unique_ptr<Settings> saved = readConfiguration(target);
  EXPECT_EQ(saved->JAVAC_JOPTION, "-JXsaved");
  EXPECT_EQ(saved->ORVANE_VERSION, ProgramIdentity::versionText);
  // Saving to a chosen file must not write the active configuration.
  EXPECT_FALSE(fs::exists(active()));

  ASSERT_EQ(script->fileRequests().size(), 1u);
  const ui::FileDialogOptions& request = script->fileRequests()[0];
  EXPECT_TRUE(request.save);
  EXPECT_TRUE(request.overwritePrompt);  // the desktop asks before it replaces a file
  EXPECT_EQ(request.defaultExtension, "cfg");
  EXPECT_EQ(request.filter, "cfg file|*.cfg||");
  EXPECT_EQ(request.initialName, "*.cfg");
  EXPECT_EQ(request.initialFolder, active().parent_path().string());
  EXPECT_TRUE(script->messages().empty());
}

// The variable that names the save target of the unprivileged child.
constexpr const char* childTarget = "ORVANE_TEST_SAVE_TARGET";

// Saves the settings dialog's values into `target` and gives the messages shown.
std::vector<std::string> saveInto(const std::string& target) {
  // Works without the fixture, so that the same steps can run in the test's own process or in a
  // child started as another user.
  WinApp app;
  ScriptedUi script;
  theSettings().resetAll();
  theSettings().JAVA_PATH = testenv::freshFolder("no-tools").string() + "/";
  runSettings(script, dlg::javacPageIndex, [&](SettingsDlg& dialog) {
    dialog.javacPage().typeText(tpl::javacPage::javacJoption, "Xnew");
    script->answerFiles({target});
    dialog.clickButton(dlg::saveAs);
    // Leaves with Cancel, so that the only save tried is the one into `target`.
    dialog.clickButton(ui::IdCancel);
  });
  return script->messages();
}

TEST(SettingsDialogAsNobody, AnUnwritableSaveTargetKeepsTheOldFileByteForByte) {
  // The test plays two parts. With the variable set it is the child: it tries the save, prints
  // each message between markers for the parent to find, and returns without checking anything.
  if (std::optional<std::string> target = sys::getEnv(childTarget)) {
    for (const std::string& message : saveInto(*target)) std::printf("shown<<%s>>\n", message.c_str());
    return;
  }
  fs::path folder = testenv::freshFolder("readonly");
  fs::path target = folder / "mine.cfg";
  // The mixed line ending and the missing last one would be lost if the file were read and written
  // again, so the comparison at the end would notice it.
  const std::string old = "JAVAC_JOPTION -Jold\r\nno line end";
  testenv::writeFile(target, old);
  // The tree stays open to every user; only the target's folder takes no new files.
  chmod(folder.parent_path().c_str(), 0777);
  // The file itself is open to every user. It is the folder's mode 0555, which allows no new
  // entries, that stands in the way of the save.
  chmod(target.c_str(), 0666);
  chmod(folder.c_str(), 0555);
  std::string shown;
  // Root is not held back by permission bits, so under root the save has to run in a child as an
  // unprivileged user. Any other user can try it in this process, with the same markers around the
  // messages.
  if (getuid() == 0) {
    shown = testenv::runCurrentTestAsNobody(std::string(childTarget) + "=" + target.string());
  } else {
    for (const std::string& message : saveInto(target.string())) shown += "shown<<" + message + ">>\n";
  }
  // Searched for rather than compared whole, since a child's output can hold more than the marked
  // messages.
  EXPECT_NE(shown.find("shown<<Permission denied\nCan't save configuration data.>>"), std::string::npos) << shown;
  EXPECT_EQ(testenv::readFile(target), old);
}

// The options that the pages changed are tried with the tools folder's own tools at OK: a
// refusal that the user cancels keeps the dialog open, one that the user accepts is saved.
TEST_F(SettingsDialog, OkTriesChangedOptionsWithTheToolsOfTheToolsFolder) {
  // Replaces the fixture's script, which accepts every option, with the installed tools, so that a
  // real refusal can occur.
  theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
  ASSERT_FALSE(theSettings().JAVA_PATH.empty());
  bool openAfterCancel = false;
  int result = runSettings(script, dlg::javacPageIndex, [&](SettingsDlg& dialog) {
    JavacPage& javac = dialog.javacPage();
    // The list counts from 0, so this is its second entry.
    javac.chooseItem(tpl::javacPage::javacMyJdkversion, 1);  // "JDK 1.4"
    javac.setChecked(tpl::javacPage::javacXswitchcheck, true);
    script->answerCancel();
    dialog.clickButton(ui::IdOk);
    // Noted here and checked after the run, since the dialog goes on to be closed by the second
    // OK.
    openAfterCancel = !dialog.hasEnded();
    script->answerOk();
    dialog.clickButton(ui::IdOk);
  });
  EXPECT_TRUE(openAfterCancel);
  EXPECT_EQ(result, ui::IdOk);
  std::vector<std::string> asked = questions();
  // Each OK tries the options again, so the refusal is asked about twice.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_NE(asked[0].find("error: invalid flag: -Xswitchcheck"), std::string::npos) << asked[0];
  // Accepting the refusal keeps the option switched on in the settings.
  EXPECT_EQ(theSettings().JAVAC_XSWITCHCHECK, 1);
}

// A stored value whose option the JDK refuses shows on its control, disabled, and goes through
// OK into the saved file, for a JDK that takes it; java's command line leaves it out.
TEST_F(SettingsDialog, AStoredRefusedValueShowsDisabledAndIsSavedAndLeftOffTheCommandLine) {
  Settings& s = theSettings();
  s.JAVA_PATH = JdkTool::installedToolsFolder();
  ASSERT_FALSE(s.JAVA_PATH.empty());
  // Waits until it is known which options this JDK takes, because the state of the control checked
  // below depends on that.
  Jdk::of(s.JAVA_PATH)->awaitTrial();
  s.JAVA_XRUNHPROF = "cpu=samples";
  s.JAVA_GARBAGECOLLECTOR = "Incremental";
  // Starts as the opposite of what is expected, so the check fails if the action never runs.
  bool enabled = true;
  std::string shown;
  EXPECT_EQ(runSettings(script, dlg::javaPageIndex,
                        [&](SettingsDlg& dialog) {
                          JavaPage& java = dialog.javaPage();
                          enabled = java.isItemEnabled(tpl::javaPage::javaXrunhprof);
                          shown = java.itemText(tpl::javaPage::javaXrunhprof);
                          dialog.clickButton(ui::IdOk);
                        }),
            ui::IdOk);
  EXPECT_FALSE(enabled);
  EXPECT_EQ(shown, "cpu=samples");
  // Read back from the file, so the checks cover what OK saved and not just what the dialog held.
  const std::unique_ptr<Settings> saved = readConfiguration(active());
  EXPECT_EQ(saved->JAVA_XRUNHPROF, "cpu=samples");
  EXPECT_EQ(saved->JAVA_GARBAGECOLLECTOR, "Incremental");
  // Built from the saved settings, which still hold both values, so their absence is due to the
  // builder.
  const std::vector<std::string> options = JavaOptions::entries(*saved, JavaOptions::javaRun(*saved));
  for (const std::string& option : options) {
    // The profiling value is joined to its option, so only the start of the word can be compared;
    // the collector's option is a whole word.
    EXPECT_FALSE(option.starts_with("-Xrunhprof")) << option;
    EXPECT_NE(option, "-Xincgc");
  }
}

TEST_F(SettingsDialog, TheTitleNamesTheOpenProject) {
  std::string shown;
  // Keeps the title in `shown` and closes the dialog, for use in both runs.
  auto caption = [&](SettingsDlg& dialog) {
    shown = dialog.caption();
    dialog.clickButton(ui::IdCancel);
  };
  runSettings(script, 0, caption);
  EXPECT_EQ(shown, "Orvane settings");
  // The settings take ownership of the project. The title uses its file name without folder and
  // extension, so "Demo.jdp" gives "Demo".
  theSettings().setCurrentProject(
      std::make_unique<ProjectContext>((folder / "Demo.jdp").string(), ProjectContext::Create));
  runSettings(script, 0, caption);
  // Cleared before the check, so that no project stays open for later tests even when the check
  // fails.
  theSettings().setCurrentProject(nullptr);
  EXPECT_EQ(shown, "Orvane settings for project Demo");
}

TEST_F(SettingsDialog, HelpOpensTheGuideAtTheAnchorOfThePageShown) {
  fs::path cfg = testenv::freshFolder("cfg");
  // Points the program at a configuration folder of the test's own; the variable belongs to the
  // whole process and is removed again below.
  sys::setEnv("ORVANE_CFGDIR", cfg.string());
  fs::path guide = folder / "usersguide.htm";
  testenv::writeFile(guide, "<html></html>");
  writeConfiguration(cfg / ProgramIdentity::defaultConfigurationFileName,
                     [&](Settings& s) { s.HELPFILE = guide.string(); });
  fs::path out = testenv::freshFolder("browser") / "args";
  standin::installDefaults({{"orvane-test-browser.desktop",
                             shell::joinExecWords({standin::recorder(), out.string()}) + " %u", "text/html"}});
  // Built once the variable and the configuration file are in place, whereas the fixture's own
  // `app` was built before either existed.
  WinApp app;
  runSettings(script, dlg::jdbPageIndex, [&](SettingsDlg& dialog) {
    // The dialog opened at another page, so the "#paths" expected below must come from the tab
    // chosen now.
    dialog.chooseItem(dlg::tabs, dlg::pathsPageIndex);
    dialog.clickButton(dlg::help);
    dialog.clickButton(ui::IdCancel);
  });
  sys::unsetEnv("ORVANE_CFGDIR");
  // The browser is a process of its own and may still be running when the dialog has closed, so
  // the test waits for its file.
  ASSERT_TRUE(standin::waitForFile(out));
  EXPECT_EQ(standin::lines(out), std::vector<std::string>{"file://" + guide.string() + "#paths"});
}

// The pages share one size, which the tab control holds at the usual font sizes of desktops.
class SettingsDialogAtScale : public testenv::AtFontScale {};

TEST_P(SettingsDialogAtScale, EveryPageFitsInsideTheTabControl) {
  ScriptedUi script;
  runSettings(script, 0, [&](SettingsDlg& dialog) {
    // Taken once, since the tab control keeps its size while the pages change.
    ui::Rect tabs = dialog.itemRect(dlg::tabs);
    for (const PageRecord& record : dialog.pageRecords()) {
      // A page is measured only after its tab is chosen, when it is the one shown.
      dialog.chooseItem(dlg::tabs, record.index);
      ASSERT_TRUE(record.page->isWindowVisible()) << record.label;
      ui::Rect page = record.page->windowRect();  // in the tab control
      // The page's edges count from the tab control's corner, so they are compared with its width
      // and height and not with its position in the dialog.
      EXPECT_LE(page.right, tabs.width()) << record.label;
      EXPECT_LE(page.bottom, tabs.height()) << record.label;
      // Each problem found in the page's layout becomes a failure of its own, so one run reports
      // them all.
      for (const std::string& problem : ui::layoutProblems(*record.page)) ADD_FAILURE() << problem;
    }
    for (const std::string& problem : ui::layoutProblems(dialog)) ADD_FAILURE() << problem;
    dialog.clickButton(ui::IdCancel);
  });
}

// The test runs once for each factor, from the normal font size to twice that size.
INSTANTIATE_TEST_SUITE_P(ScaleFactors, SettingsDialogAtScale, ::testing::Values(1.0, 1.25, 2.0));

}  // namespace
