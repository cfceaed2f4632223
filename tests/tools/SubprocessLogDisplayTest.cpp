#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/ui/ScriptedInterface.h"
#include "settings/Settings.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tools/BatchLog.h"
#include "tools/DetachedSubprocess.h"
#include "tools/FileForSubprocess.h"
#include "tools/Subprocess.h"

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

namespace {

std::string tool(const std::string& name) { return testenv::sourceDir() + "/tests/fixtures/batch/" + name; }

// The viewer settings of a case; the others keep their defaults.
struct Viewer {
  // Either of the two flags leads to the desktop's text editor, even when an editor program is
  // named.
  bool displayNotepad;
  bool editorNotepad;
  // A program, or a .jar to be run with java -jar. When it is empty, the desktop's text editor is
  // used as well.
  std::string editorTarget;
};

void choose(const Viewer& viewer) {
  Settings& settings = theSettings();
  settings.DISPLAY_NOTEPAD = viewer.displayNotepad;
  settings.EDITOR_NOTEPAD = viewer.editorNotepad;
  settings.EDITOR_TARGET = viewer.editorTarget;
}

class LogDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testenv::freshFolder("display");
    setenv("ORVANE_TEST_RECORD", (folder / "editor").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("ORVANE_TEST_RECORD");
    theSettings().resetAll();
  }

  // A run that writes something, so that there is a log to show.
  std::string makeLog() {
    Subprocess runner(tool("to-stderr"));
    // The first argument is the program's own name, as in argv[0]; "diagnostics" is the first one
    // that the program sees as a parameter.
    runner.addArgument("to-stderr");
    runner.addArgument("diagnostics");
    EXPECT_TRUE(runner.run(nullptr, 1));
    return app.batchLog().path();
  }

  WinApp app;
  ui::testing::ScriptedUi script;
  fs::path folder;
};

// The stand-in text editor, which records its arguments.
class LogDisplayWithDesktopTest : public LogDisplayTest {
 protected:
  // Runs once, before the first test of the suite. The desktop entry has to be in place by then,
  // because GLib reads the desktop's folders only once per process.
  static void SetUpTestSuite() {
    fs::path records = testenv::root() / "records";
    fs::create_directories(records);
    standin::installDefaults({
        {"orvane-text-editor.desktop", shell::joinExecWords({standin::recorder(), (records / "text").string()}) + " %f",
         "text/plain"},
    });
  }
  static fs::path record(const std::string& name) { return testenv::root() / "records" / name; }
};

TEST_F(LogDisplayWithDesktopTest, TheSettingsChooseTheViewer) {
  fs::path editorJar = folder / "editor.jar";
  testenv::writeFile(editorJar, "PK");
  // The JDK's java runs a jar editor: here a stand-in that records as the editor program does.
  fs::path tools = testenv::freshFolder("jdk");
  fs::copy_file(tool("record-run"), tools / "java");
  theSettings().JAVA_PATH = tools.string() + "/";
  struct Case {
    const char* what;
    Viewer viewer;
    const char* record;  // text or editor
    bool jarArgument;
  } cases[] = {
      {"display with the text editor", {true, false, tool("record-run")}, "text", false},
      {"no editor named", {false, false, ""}, "text", false},
      {"edit with the text editor", {false, true, tool("record-run")}, "text", false},
      {"the editor program", {false, false, tool("record-run")}, "editor", false},
      {"a jar editor under java -jar", {false, false, editorJar.string()}, "editor", true},
  };
  const std::string logPath = makeLog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    choose(c.viewer);
    fs::path out = std::string(c.record) == "editor" ? folder / "editor" : record(c.record);
    // Several cases write the same file. Without this, waitForFile would find the record of an
    // earlier case and the test would pass or fail on old text.
    fs::remove(out);
    Subprocess::showLog();
    ASSERT_TRUE(standin::waitForFile(out));
    Words expected = c.jarArgument ? Words{"-jar", editorJar.string(), logPath} : Words{logPath};
    // record-run writes its working folder before its arguments, the text recorder only the
    // arguments. The jar case thus expects four lines: the current folder, -jar, editor.jar and
    // the log's path.
    if (out == folder / "editor") expected.insert(expected.begin(), sys::currentFolder());
    EXPECT_EQ(standin::lines(out), expected);
  }
  EXPECT_EQ(script->messages(), Words{});
}

TEST_F(LogDisplayWithDesktopTest, AnEditorThatDoesNotStartIsReportedWithTheLog) {
  const std::string logPath = makeLog();
  choose({false, false, (folder / "no-editor").string()});
  Subprocess::showLog();
  EXPECT_EQ(script->messages(),
            Words{"Unable to start " + (folder / "no-editor").string() +
                  " for log file display.\n\nNo such file or directory\nThe log file is " + logPath});
}

// A desktop that registers no program for .txt files: GLib reads the XDG folders once
// per process, so this runs in a process of its own with no system data folders.
TEST_F(LogDisplayTest, WithoutATextEditorTheMessageNamesTheLog) {
  // The test runs twice. The first pass lacks the variable, so it starts this same executable
  // again with the variable set and an empty data folder, checks the result and returns. The
  // second pass, in the new process, finds the variable and goes on to the real checks below.
  if (!std::getenv("ORVANE_TEST_BARE_DESKTOP")) {
    fs::path empty = testenv::freshFolder("no-data");
    setenv("XDG_DATA_DIRS", empty.c_str(), 1);
    setenv("ORVANE_TEST_BARE_DESKTOP", "1", 1);
    std::string output;
    int status = testenv::run(
        {"/proc/self/exe", "--gtest_filter=LogDisplayTest.WithoutATextEditorTheMessageNamesTheLog"}, &output);
    unsetenv("ORVANE_TEST_BARE_DESKTOP");
    unsetenv("XDG_DATA_DIRS");
    EXPECT_EQ(status, 0) << output;
    // A filter that matches no test can also end with status 0, so the output must show that one
    // test did run and pass. Renaming the test means changing the filter too.
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    return;
  }
  const std::string logPath = makeLog();
  choose({true, false, ""});
  Subprocess::showLog();
  fs::path editorJar = folder / "editor.jar";
  testenv::writeFile(editorJar, "PK");
  choose({false, false, editorJar.string()});
  {
    // No java to run the jar editor with.
    const testenv::ScopedVariable path("PATH", testenv::freshFolder("no programs").string());
    // This one call gives two messages: the jar cannot be run with java, and then starting the
    // file itself fails with "Permission denied", as a file just written with text is not
    // executable.
    Subprocess::showLog();
  }
  EXPECT_EQ(script->messages(), (Words{"Unable to start the desktop's text editor for log file display.\n\n"
                                       "No program is registered for .txt files.\nThe log file is " +
                                           logPath,
                                       "Unable to activate jar: " + editorJar.string() + " " + logPath,
                                       "Unable to start " + editorJar.string() +
                                           " for log file display.\n\nPermission denied\nThe log file is " + logPath}));
}

// The run target supplies the working folder and the extra arguments, but its own name is not
// passed on: A.class is missing from the record.
TEST_F(LogDisplayTest, DetachedStartsTheProgramInTheRunTargetsFolder) {
  fs::path sub = folder / "work";
  fs::create_directories(sub);
  FileForSubprocess target((sub / "A.class").string());
  target.appendArgument("x \"y z\"");
  DetachedSubprocess runner(tool("record-run"));
  // The first entry is the program's name. The empty one disappears when the joined line is split
  // again, while the quotes keep "y z" together, which leaves -a, b, x and y z.
  for (const char* entry : {"record-run", "-a", "", "b"}) runner.addArgument(entry);
  // run() gives false even though the program does start, so the result cannot tell success from
  // failure; the record file and the absence of messages do that.
  EXPECT_FALSE(runner.run(&target, 1));
  ASSERT_TRUE(standin::waitForFile(folder / "editor"));
  // The entries joined with blanks and read again as one command line.
  EXPECT_EQ(standin::lines(folder / "editor"), (Words{sub.string(), "-a", "b", "x", "y z"}));
  EXPECT_EQ(script->messages(), Words{});
  // A detached run leaves no batch log behind, so the path stays empty.
  EXPECT_EQ(app.batchLog().path(), "");
}

TEST_F(LogDisplayTest, DetachedStartFailuresAreReported) {
  DetachedSubprocess missing(std::string("orvane-no-such-program"));
  missing.addArgument("orvane-no-such-program");
  EXPECT_FALSE(missing.run(nullptr, 1));
  FileForSubprocess nowhere((folder / "gone" / "A.class").string());
  // "true" could be started, but the target's folder was never created, so the run stops at the
  // change of folder and that is what the second message reports.
  DetachedSubprocess elsewhere(std::string("true"));
  elsewhere.addArgument("true");
  EXPECT_FALSE(elsewhere.run(&nowhere, 1));
  EXPECT_EQ(script->messages(), (Words{"Unable to start orvane-no-such-program.\n\nNo such file or directory  (2)",
                                       "Subprocess::run(): _chdir error"}));
}

}  // namespace
