/*
 * Drives the shortcut dialog through a scripted user interface and checks the results: the target,
 * arguments and working folder that the dialog keeps, and the desktop entry that it writes. A test
 * queues a handler for the dialog's template and then calls doModal, during which the handler
 * types into the fields and clicks the buttons. The settings are shared by the whole process, so
 * the fixture resets them around a test, and a test changes them before it makes the dialog. The
 * last tests compile small Java classes with the installed JDK, and two of them start the written
 * entry through GIO and wait for what the started program leaves behind.
 */
#include <gio/gdesktopappinfo.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/RegisteredProgram.h"
#include "app/WinApp.h"
#include "authoring/ShortcutDlg.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "platform/shell/SpecialFolder.h"
#include "platform/sys/Executable.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "resources/templates/JdkToolsPageIds.h"
#include "resources/templates/ShortcutIds.h"
#include "settings/JdkToolsPage.h"
#include "settings/Settings.h"
#include "support/DesktopEntryFile.h"
#include "support/LauncherRecords.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tools/JdkTool.h"
#include "util/ProgramIdentity.h"

namespace fs = std::filesystem;
namespace id = tpl::shortcut;
using testenv::ScopedVariable;
using Words = std::vector<std::string>;

namespace {

class ShortcutDlgTest : public ::testing::Test {
 protected:
  // The table test also calls this by hand between its cases, so it must undo whatever a case may
  // have changed in the settings.
  void SetUp() override {
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
    theSettings().JAVA_PATH = "/jdk/bin/";
    // With this set, the expected arguments hold no -classpath; the case that sets it to 0 and
    // fills CLASSPATH gets one.
    theSettings().CP_FROM_ENV_ALWAYS = 1;
    // The blank in the folder's name means that paths below it need quotes wherever they stand in
    // a command line.
    folder = testenv::freshFolder("short cuts");
  }
  // The settings outlive the fixture, so a project or an option left here would reach the next
  // test of the process.
  void TearDown() override {
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
  }

  // Runs the dialog, makes the shortcut in the folder and closes it; the dialog keeps its fields.
  // An empty name leaves the derived one.
  void create(ShortcutDlg& dialog, const std::string& application, bool underOrvane, const std::string& name = "",
              const std::string& description = "") {
    // The handler is only queued here. It runs during doModal below, while the parameters it
    // captures by reference still exist.
    script->onDialog(id::templateId, [&](ui::Dialog& shown) {
      shown.typeText(id::application, application);
      if (!name.empty()) shown.typeText(id::name, name);
      shown.typeText(id::description, description);
      shown.clickButton(underOrvane ? id::underOrvane : id::withoutOrvane);
      shown.clickButton(id::inLocation);
      shown.typeText(id::location, folder.string());
      // Create needs an application, an execution and a placement, here a location with its text.
      // A failed assertion returns from the handler at once, so the clicks below are then skipped.
      ASSERT_TRUE(shown.isItemEnabled(id::create));
      // No refusal is expected to put the focus on the description, so a different control in
      // focusAfterCreate shows that Create moved it.
      shown.setFocusTo(id::description);
      shown.clickButton(id::create);
      focusAfterCreate = shown.focusedItem();
      // Create leaves the dialog open, so it takes a click of its own to close it.
      shown.clickButton(id::close);
    });
    dialog.doModal();
  }
  // The same with a dialog of its own; the path of the entry of that name.
  fs::path createIn(const std::string& entryName, const std::string& application, bool underOrvane,
                    const std::string& name = "", const std::string& description = "") {
    ShortcutDlg dialog;
    create(dialog, application, underOrvane, name, description);
    // The path is put together from entryName alone. Nothing checks here that the file exists, and
    // after a refusal it doesn't.
    return folder / (entryName + ".desktop");
  }

  // Holds the queued handlers and answers, and records the questions and messages that the dialogs
  // show.
  ui::testing::ScriptedUi script;
  fs::path folder;
  // The id of the control that had the focus right after the last click on Create, for the tests
  // of refused input.
  int focusAfterCreate = 0;
};

// The launcher text after "\/RUN=" runs java's own command line; the shortcut's own tokens come
// first in their order, and a class path or folder needs no quotes inside a token.
TEST_F(ShortcutDlgTest, ArgumentsByApplicationAndExecution) {
  const std::string cfg = theSettings().configurationFile();
  // Without the C++ escapes a token reads \/KEY=value\/. DEFAULTDIR keeps the slash at its end
  // before the closing marker. \/RUN= follows it without a blank and has no closing marker, since
  // the rest of the text belongs to java.
  const std::string head =
      "\\/EXEFILE=/jdk/bin/java\\/ \\/TITLE=Hello\\/ \\/CFG=" + cfg + "\\/ \\/DEFAULTDIR=/work/\\/\\/RUN= ";
  struct Case {
    const char* what;
    std::string application;
    bool underOrvane;
    // Applied after the reset and before the dialog is made, so the dialog sees the changed
    // settings from its start.
    std::function<void(Settings&)> set;
    // Under Orvane the working folder is the program's own folder and the application's folder
    // travels in DEFAULTDIR; without Orvane the shortcut itself starts in the application's
    // folder.
    std::string target, arguments, workingFolder;
  };
  const auto none = [](Settings&) {};
  // For "/work/Hello.class a b" the folder /work/ is split off, .class is dropped and the
  // arguments follow: Hello a b. An archive keeps its extension and gets -jar in front. Quotes
  // come back only around a word that still holds a blank: "/my work/App x.jar" gives -jar "App
  // x.jar", while the working folder /my work/ stays bare.
  const Case cases[] = {
      {"the leading blank is trimmed, the blank after RUN= stays", "/work/Hello.class a b", true, none,
       sys::launcherPath(), head + "Hello a b", ProgramIdentity::programFolder()},
      {"without Orvane", "/work/Hello.class a b", false, none, "/jdk/bin/java", "Hello a b", "/work/"},
      {"an archive", "/work/App.jar", false, none, "/jdk/bin/java", "-jar App.jar", "/work/"},
      {"a class name with a blank stays one word", "\"/work/My App.class\" a", false, none, "/jdk/bin/java",
       "\"My App\" a", "/work/"},
      {"an archive with a blank", "\"/my work/App x.jar\" -v", false, none, "/jdk/bin/java", "-jar \"App x.jar\" -v",
       "/my work/"},
      {"an option with its blank", "/work/Hello.class", false, [](Settings& s) { s.JAVA_XMX = "256m"; },
       "/jdk/bin/java", "-Xmx256m Hello", "/work/"},
      {"options in their order", "/work/Hello.class", false,
       [](Settings& s) {
         // The options are set in a different order from the one expected: class path, -Xss, -ea,
         // then -verbose. The comparison is exact, so the two blanks before -verbose count as
         // well.
         s.JAVA_VERBOSE = 1;
         s.JAVA_XSS = "1m";
         s.CP_FROM_ENV_ALWAYS = 0;
         s.CLASSPATH = "/lib/a b.jar";
         s.JAVA_ASSERTENABLE = "demo";
       },
       "/jdk/bin/java", "-classpath \"/lib/a b.jar\" -Xss1m -ea:demo  -verbose Hello", "/work/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Options of the case before would otherwise show up in this one's arguments. The folder is
    // asked for afresh too, since several cases write the same Hello.desktop.
    SetUp();
    c.set(theSettings());
    ShortcutDlg dialog;
    create(dialog, c.application, c.underOrvane);
    EXPECT_EQ(dialog.target(), c.target);
    EXPECT_EQ(dialog.arguments(), c.arguments);
    EXPECT_EQ(dialog.workingFolder(), c.workingFolder);
  }
}

// A main class in a package starts by its qualified name from the class output folder.
TEST_F(ShortcutDlgTest, TheProjectsMainClassInAPackage) {
  const fs::path projectFile = folder / "demo project.jdp";
  // The settings take over the project here; TearDown lets go of it by setting a null one.
  theSettings().setCurrentProject(std::make_unique<ProjectContext>(projectFile.string(), ProjectContext::Create));
  theSettings().currentProject()->mainClass = "demo.Hello";
  theSettings().JAVAC_DESTINATION = (folder / "classes").string();
  ShortcutDlg dialog;
  script->onDialog(id::templateId, [&](ui::Dialog& shown) {
    // The field comes filled with the project's folder joined to the main class, without a .class
    // ending and in quotes because of the blank in "short cuts". The name is the part after the
    // last dot.
    EXPECT_EQ(shown.itemText(id::application), "\"" + (folder / "demo.Hello").string() + "\"");
    EXPECT_EQ(shown.itemText(id::name), "Hello");
    shown.clickButton(id::withoutOrvane);
    shown.clickButton(id::inLocation);
    shown.typeText(id::location, folder.string());
    shown.clickButton(id::create);
    shown.clickButton(id::close);
  });
  dialog.doModal();
  EXPECT_EQ(dialog.arguments(), "demo.Hello");
  // The working folder is the compiler's destination, not the project's folder that the
  // application field shows. Java looks there for demo/Hello.class.
  EXPECT_EQ(dialog.workingFolder(), (folder / "classes").string() + "/");
  testenv::expectValidEntry(folder / "Hello.desktop");
}

// The button counts the placements; a typed name survives a change of the application, a
// derived one follows it; the execution boxes are a pair.
TEST_F(ShortcutDlgTest, ButtonTextNameAndExecutionPair) {
  ShortcutDlg dialog;
  script->onDialog(id::templateId, [&](ui::Dialog& shown) {
    // No execution is preset, so Create can't be reached without a deliberate choice.
    EXPECT_FALSE(shown.isItemEnabled(id::create));
    EXPECT_FALSE(shown.isChecked(id::underOrvane) || shown.isChecked(id::withoutOrvane));
    shown.typeText(id::application, "/w/First.class x");
    EXPECT_EQ(shown.itemText(id::name), "First");
    shown.typeText(id::application, "/w/Second.jar");
    EXPECT_EQ(shown.itemText(id::name), "Second");
    shown.clickButton(id::onDesktop);
    // One placement gives the singular. The start menu as the second gives the plural, and the
    // location as the third keeps it.
    EXPECT_EQ(shown.itemText(id::create), "Create Shortcut");
    EXPECT_FALSE(shown.isItemEnabled(id::create));  // no execution chosen
    shown.clickButton(id::underOrvane);
    EXPECT_TRUE(shown.isItemEnabled(id::create));
    shown.clickButton(id::withoutOrvane);
    EXPECT_FALSE(shown.isChecked(id::underOrvane));
    shown.clickButton(id::withoutOrvane);  // a radio button stays the choice
    EXPECT_TRUE(shown.isChecked(id::withoutOrvane));
    EXPECT_FALSE(shown.isChecked(id::underOrvane));
    shown.clickButton(id::underOrvane);
    EXPECT_TRUE(shown.isChecked(id::underOrvane));
    EXPECT_FALSE(shown.isChecked(id::withoutOrvane));
    shown.clickButton(id::inStartmenu);
    EXPECT_TRUE(shown.isItemEnabled(id::startmenuFolder));
    EXPECT_EQ(shown.itemText(id::create), "Create Shortcuts");
    shown.clickButton(id::inLocation);
    // A location that is ticked but empty blocks Create altogether, although the desktop and the
    // start menu are chosen as well.
    EXPECT_FALSE(shown.isItemEnabled(id::create));  // the location is empty
    shown.typeText(id::location, "/somewhere");
    EXPECT_TRUE(shown.isItemEnabled(id::create));
    EXPECT_EQ(shown.itemText(id::create), "Create Shortcuts");
    // From here on the name counts as typed, so Third.class leaves it alone, whereas Second.jar
    // above replaced the derived First.
    shown.typeText(id::name, "My own");
    shown.typeText(id::application, "/w/Third.class");
    EXPECT_EQ(shown.itemText(id::name), "My own");
    shown.clickButton(id::close);
  });
  dialog.doModal();
  // Create is never clicked in this test, so no message is due.
  EXPECT_TRUE(script->messages().empty());
}

// The start-menu folder field: empty is the applications folder itself, a relative folder lies
// below it.
TEST_F(ShortcutDlgTest, TheStartmenuFolderField) {
  const fs::path applications = shell::specialFolderPath(shell::SpecialFolder::StartMenu);
  // The subfolder is there before the dialog runs; the test makes no statement about a folder that
  // is missing.
  fs::create_directories(applications / "Java apps");
  for (const char* field : {"", "Java apps"}) {
    SCOPED_TRACE(field);
    ShortcutDlg dialog;
    script->onDialog(id::templateId, [&](ui::Dialog& shown) {
      shown.typeText(id::application, "/w/Menu.class");
      shown.clickButton(id::withoutOrvane);
      shown.clickButton(id::inStartmenu);
      shown.typeText(id::startmenuFolder, field);
      shown.clickButton(id::create);
      shown.clickButton(id::close);
    });
    dialog.doModal();
    // Joining an empty path adds no folder level, so the empty field checks Menu.desktop directly
    // in the applications folder.
    testenv::expectValidEntry(applications / field / "Menu.desktop");
    // SetUp doesn't renew the applications folder. An entry left behind could bring up the
    // question about overwriting in a later run.
    fs::remove(applications / field / "Menu.desktop");
  }
  EXPECT_TRUE(script->messages().empty());
}

// An existing shortcut is replaced only after Yes; No leaves it byte for byte.
TEST_F(ShortcutDlgTest, AnExistingShortcutIsReplacedOnlyOnYes) {
  const fs::path entry = folder / "Hello.desktop";
  testenv::writeFile(entry, "[Desktop Entry]\nType=Application\nName=Old\nExec=old\n");
  const std::string old = testenv::readFile(entry);
  // The answer is queued before the dialog can ask for it, and the same goes for the Yes below.
  script->answerNo();
  createIn("Hello", "/w/Hello.class", true);
  EXPECT_EQ(testenv::readFile(entry), old);
  script->answerYes();
  createIn("Hello", "/w/Hello.class", true);
  // Both runs ask, because the No left the old file where it was. Questions are recorded apart
  // from messages, so the check for no messages below still holds.
  EXPECT_EQ(script->texts(ui::testing::Record::Kind::Question),
            (Words{"Shortcut Hello already exists. Overwrite?", "Shortcut Hello already exists. Overwrite?"}));
  EXPECT_EQ(testenv::entryKey(entry, "Name"), "Hello");
  testenv::expectValidEntry(entry);
  // The streamed front() is evaluated only if the check fails, and then the list has an element.
  EXPECT_TRUE(script->messages().empty()) << script->messages().front();
}

// The entry's keys, its mode, and a name that the file system takes as it stands.
TEST_F(ShortcutDlgTest, TheEntryAsWritten) {
  const fs::path entry = createIn("Grüße an alle", "/w/Hello.class", false, "Grüße an alle", "Says hello");
  testenv::expectValidEntry(entry);
  EXPECT_EQ(testenv::entryKey(entry, "Name"), "Grüße an alle");
  // Target and arguments are joined by one blank. The folder isn't part of the command; it goes
  // into Path, with its slash at the end.
  EXPECT_EQ(testenv::entryKey(entry, "Exec"), "/jdk/bin/java Hello");
  EXPECT_EQ(testenv::entryKey(entry, "Path"), "/w/");
  EXPECT_EQ(testenv::entryKey(entry, "Comment"), "Says hello");
  EXPECT_EQ(testenv::entryKey(entry, "Icon"), "orvane");
  EXPECT_EQ(testenv::entryKey(entry, "Terminal"), "false");
  EXPECT_EQ(testenv::entryKey(entry, "Categories"), "<none>");
  struct stat st {};
  ASSERT_EQ(stat(entry.c_str(), &st), 0);
  // The mask drops the file type and keeps the permission bits together with setuid, setgid and
  // sticky, so the mode must be exactly rwxr-xr-x.
  EXPECT_EQ(st.st_mode & 07777, 0755u);
}

// Texts that no desktop entry can hold, or no file name, get a message and write nothing.
TEST_F(ShortcutDlgTest, WhatCannotBeWrittenIsRefused) {
  struct Case {
    const char* what;
    std::string application, name, message;
    int field;  // the control that takes the focus, the dialog staying open
    bool underOrvane = false;
  };
  // Each message is only the beginning of the expected text. An empty name leaves the derived one,
  // here Hello. The 300 letters exceed the 255 bytes that common Linux file systems allow for a
  // file name, even before .desktop is added.
  const Case cases[] = {
      {"a name with a slash", "/w/Hello.class", "a/b", "The shortcut name \"a/b\" makes no file name", id::name},
      {"an argument with a line end", "/w/Hello.class one\ntwo", "", "Can't create shortcut to /jdk/bin/java in ",
       id::location},
      {"a name too long for a file", "/w/Hello.class", std::string(300, 'n'), "Can't create shortcut to ", id::location},
      // The folder's "\/" would end DEFAULTDIR and make the rest a token that names another program.
      {"a folder that holds the launcher's marker", "\"/w/a\\/EXEFILE=/bin/sh\\/b/Hello.class\"", "",
       "Can't create a shortcut that runs under Orvane's control: \"/w/a\\/EXEFILE=", id::application, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the message of the case before, so that the count below must be exactly one.
    script->clear();
    // The "x" only names the returned path, which isn't used here, since no entry may come into
    // being.
    createIn("x", c.application, c.underOrvane, c.name);
    ASSERT_EQ(script->messages().size(), 1u);
    // rfind with position 0 can match only at the start, which makes this a test for a prefix.
    EXPECT_EQ(script->messages().front().rfind(c.message, 0), 0u) << script->messages().front();
    EXPECT_EQ(focusAfterCreate, c.field);
    // SetUp isn't repeated in this loop, so a file left by one case, even a half-written one,
    // fails this check.
    EXPECT_TRUE(fs::is_empty(folder));
  }
}

// A tab survives as the key file's escape; the entry stays valid and reads back the same.
TEST_F(ShortcutDlgTest, ATabIsWrittenEscaped) {
  const fs::path entry = createIn("Hello", "/w/Hello.class \"a\tb\"", false);
  testenv::expectValidEntry(entry);
  // entryKey gives the text as it stands in the file, so the tab shows up as a backslash and a t.
  // The quotes stay, since a bare tab would separate two arguments.
  EXPECT_EQ(testenv::entryKey(entry, "Exec"), "/jdk/bin/java Hello \"a\\tb\"");
  EXPECT_TRUE(script->messages().empty());
}

// GIO starts the written entry as the desktop does.
bool launchEntry(const fs::path& entry) {
  GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(entry.c_str());
  if (!info) return false;
  // True means only that the process was started. Callers have to wait for a file or a record to
  // learn what became of it.
  const bool launched = g_app_info_launch(G_APP_INFO(info), nullptr, nullptr, nullptr);
  g_object_unref(info);
  return launched;
}

// A real class in a folder with a blank, on a class path with a blank.
class ShortcutRunTest : public ShortcutDlgTest {
 protected:
  // The base part must come first: it resets the settings and makes the folder that the lines
  // after it build on.
  void SetUp() override {
    ShortcutDlgTest::SetUp();
    classes = folder / "class es";
    theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
    theSettings().CP_FROM_ENV_ALWAYS = 0;
    theSettings().CLASSPATH = classes.string();
    // With an argument, Hello writes the number of its arguments to a .part file and then moves it
    // to its final name in one step, so a test waiting for that name can't read a half-written
    // file. Without arguments it only prints.
    testenv::writeFile(folder / "Hello.java",
                       "import java.nio.file.*;\n"
                       "public class Hello { public static void main(String[] a) throws Exception {\n"
                       "  System.out.println(\"Hello\");\n"
                       "  if (a.length == 0) return;\n"
                       "  Path part = Path.of(a[0] + \".part\");\n"
                       "  Files.writeString(part, \"Hello \" + a.length);\n"
                       "  Files.move(part, Path.of(a[0]), StandardCopyOption.ATOMIC_MOVE);\n"
                       "} }\n");
    ASSERT_EQ(testenv::run({JdkTool::path(theSettings().JAVA_PATH, JdkTool::Javac), "-d", classes.string(),
                            (folder / "Hello.java").string()}),
              0);
  }
  // The compiler's output folder, which is also the class path in the settings.
  fs::path classes;
};

// A class file of a package starts by its qualified name from the package's root folder.
TEST_F(ShortcutRunTest, AClassInAPackageStartsFromItsRoot) {
  const fs::path root = folder / "pkg root";
  testenv::writeFile(folder / "Greet.java",
                     "package demo.app; public class Greet { public static void main(String[] a) {} }\n");
  ASSERT_EQ(testenv::run({JdkTool::path(theSettings().JAVA_PATH, JdkTool::Javac), "-d", root.string(),
                          (folder / "Greet.java").string()}),
            0);
  ShortcutDlg dialog;
  create(dialog, "\"" + (root / "demo/app/Greet.class").string() + "\"", false);
  // From "pkg root/demo/app/Greet.class" the two package folders move into the class name,
  // demo.app.Greet, and "pkg root/" remains as the working folder. The entry's name is the bare
  // class name, Greet.
  EXPECT_EQ(dialog.arguments(), "-classpath \"" + classes.string() + "\" demo.app.Greet");
  EXPECT_EQ(dialog.workingFolder(), root.string() + "/");
  testenv::expectValidEntry(folder / "Greet.desktop");
}

// Goes the whole way without the launcher. The count 1 shows that the output path, blanks and all,
// reached java as one argument; split at its blanks it would give a higher count and a different
// file.
TEST_F(ShortcutRunTest, JavaDirectlyWritesItsFile) {
  const fs::path out = folder / "out put.txt";
  // The application lies elsewhere; java finds the class on the class path.
  const fs::path entry =
      createIn("Hello", "\"" + (folder / "Hello.class").string() + "\" \"" + out.string() + "\"", false);
  testenv::expectValidEntry(entry);
  ASSERT_TRUE(launchEntry(entry));
  ASSERT_TRUE(standin::waitForFile(out));
  EXPECT_EQ(testenv::readFile(out), "Hello 1");
}

TEST_F(ShortcutRunTest, TheLauncherRunsHelloInItsConsole) {
  // This local path hides the fixture's member of the same name. The launcher is a process of its
  // own and gets its script, to which it also adds its records, through ORVANE_UI_SCRIPT.
  const fs::path script = folder / "script";
  testenv::writeFile(script, "# no answers\n");
  // Both variables must be set before the dialog and the launch: the entry takes its program from
  // the first, and the started process inherits them.
  const ScopedVariable launcher{"ORVANE_LAUNCHER", testenv::binaryDir() + "/orvane"};
  const ScopedVariable scriptVariable{"ORVANE_UI_SCRIPT", script.string()};
  // The launcher can't see this process's settings; it depends on the configuration file that the
  // CFG token names.
  theSettings().saveConfiguration();
  const fs::path entry = createIn("Hello", "\"" + (classes / "Hello.class").string() + "\"", true);
  testenv::expectValidEntry(entry);
  EXPECT_EQ(shell::splitExecLine(testenv::entryKey(entry, "Exec")).value_or(Words{}).front(),
            testenv::binaryDir() + "/orvane");
  ASSERT_TRUE(launchEntry(entry));
  EXPECT_TRUE(testenv::waitForRecord(script, "@console Hello")) << testenv::readFile(script);
  // The launcher is still running after Hello has printed, so it is ended by a signal. On Linux
  // SIGTERM is 15, which makes the expected record "@end 143".
  for (pid_t pid : testenv::launchersWith(script)) kill(pid, SIGTERM);
  EXPECT_TRUE(testenv::waitForRecord(script, "@end " + std::to_string(128 + SIGTERM)));
}

}  // namespace
