/*
 * Drives the console window with key presses and button clicks and checks what reaches the program
 * running in it. The fixture puts a frame around a view of a document. Many tests let `cat` copy
 * the typed input to a file, which hasReceived polls; the jdb and jshell tests start the JDK's own
 * tools and poll the document's lines through shows and prompts. One of the open overloads has to
 * run before the frame, the view or the tool bar is used. Changes to the shared settings or the
 * environment are undone at the end of the test that made them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <memory>

#include "app/CMainFrame.h"
#include "app/WinApp.h"
#include "console/JavaPrograms.h"
#include "console/OrvaneDoc.h"
#include "console/OrvaneView.h"
#include "console/RunBegun.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "platform/sys/Environment.h"
#include "platform/ui/ScriptedInterface.h"
#include "platform/ui/Services.h"
#include "resources/frames/ConsoleFrame.h"
#include "settings/Settings.h"
#include "support/MachineJdks.h"
#include "support/TestEnv.h"
#include "tools/FileForSubprocess.h"
#include "tools/Jdk.h"
#include "tools/JdkTool.h"
#include "tools/ToolPanel.h"

namespace fs = std::filesystem;
using namespace res::cmd;
using Texts = std::vector<std::string>;

namespace {

// The console frame around a real view whose program copies its standard input into a file.
class CMainFrameTest : public ::testing::Test {
 protected:
  void open(bool debugRun) {
    received = testenv::freshFolder("console") / "received";
    // The command line starts with the program's own name, and the inner quotes keep `cat > file`
    // together as the single argument of -c.
    open({"/bin/sh", "sh -c \"cat > " + received.string() + "\"", "", debugRun});
  }
  void open(const OrvaneView::Run& run) {
    // The frame is built on the view, so the view comes first. Key clicks and the focus checks
    // need an active window, hence the wait.
    view = std::make_unique<OrvaneView>(document, run);
    frame = std::make_unique<CMainFrame>(*view);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame->window()));
  }
  QMainWindow* window() { return static_cast<QMainWindow*>(frame->window()); }
  // Null when the frame has no tool bar, which the test of a plain run relies on.
  QToolBar* toolBar() { return window()->findChild<QToolBar*>(); }
  QWidget* client() { return view->widget(); }
  // Whether the program has received exactly `text`, waiting for it a while.
  bool hasReceived(const std::string& text) {
    // Compares the whole file, not its end, so each call has to list all that was typed since
    // open. The file appears only once the shell has started, so its existence is tested before it
    // is read.
    return QTest::qWaitFor([&] { return fs::exists(received) && testenv::readFile(received) == text; }, 10000);
  }

  // Whether a line of the console shows `text`, waiting for it a while.
  bool shows(const std::string& text) {
    return QTest::qWaitFor(
        [&] {
          // Taken anew at each poll and released in between: held across the wait, it would keep
          // everyone else who takes the lock away from the document for up to 20 seconds.
          std::lock_guard<std::mutex> lock(document.lock());
          for (const OrvaneDoc::Line& line : document.lines())
            if (line.text().find(text) != std::string::npos) return true;
          return false;
        },
        20000);
  }
  // jdb takes the next command only once it prompts for the stopped thread: `answer` shown at
  // least `times` times and the prompt on the last line.
  bool prompts(const std::string& answer, int times = 1) {
    return QTest::qWaitFor(
        [&] {
          std::lock_guard<std::mutex> lock(document.lock());
          int count = 0;
          // A line adds 1 if it contains the answer, however often it does.
          for (const OrvaneDoc::Line& line : document.lines()) count += line.text().find(answer) != std::string::npos;
          // With `times` at least 1, the count is reached only if there is a line, so back() is
          // never called on an empty list. The comparison is exact: a command typed after the
          // prompt makes it fail until a new prompt stands alone.
          return count >= times && document.lines().back().text() == "main[1] ";
        },
        20000);
  }
  // Finds the button by the command number kept in its action's data and clicks the widget instead
  // of triggering the action, so the click takes the same way as a user's. A command without a
  // button fails the test instead of passing silently.
  void click(int command) {
    for (QAction* action : toolBar()->actions())
      if (action->data().toInt() == command)
        return QTest::mouseClick(toolBar()->widgetForAction(action), Qt::LeftButton);
    ADD_FAILURE() << "no button " << command;
  }

  void runPreviewProgramUnderJdb(const std::string& jdk, const std::string& release, const std::string& expression);

  // Members are destroyed in reverse order: the frame goes before the view it was built on, the
  // view before its document, and the scripted interface outlives them all.
  ui::testing::ScriptedUi script;
  OrvaneDoc document{"Hello"};
  std::unique_ptr<OrvaneView> view;
  std::unique_ptr<CMainFrame> frame;
  fs::path received;
};

}  // namespace

TEST_F(CMainFrameTest, FunctionKeysTypeTheirEntries) {
  open(false);
  QTest::keyClick(client(), Qt::Key_F10);
  EXPECT_TRUE(hasReceived("next\n"));
  EXPECT_EQ(window()->menuBar()->activeAction(), nullptr) << "F10 leaves the menu bar alone";
  EXPECT_EQ(QApplication::focusWidget(), client());

  // Ctrl+F9 waits for the rest of the line.
  QTest::keyClick(client(), Qt::Key_F9, Qt::ControlModifier);
  // The F9 entry already ends in a blank, so the x completes `monitor x`.
  QTest::keyClicks(client(), "x");
  QTest::keyClick(client(), Qt::Key_Return);
  EXPECT_TRUE(hasReceived("next\nmonitor x\n"));

  // Alt+Ctrl+F5 has no entry and types nothing.
  QTest::keyClick(client(), Qt::Key_F5, Qt::AltModifier | Qt::ControlModifier);
  // Sends an empty line, the second of the two newlines expected below. Had the key before it
  // typed anything, that text would stand in front of this newline.
  QTest::keyClick(client(), Qt::Key_Return);
  QTest::keyClick(client(), Qt::Key_F9, Qt::ShiftModifier);
  // Types `unwatch ` without Enter; the Return after it sends the line with its trailing blank.
  QTest::keyClick(client(), Qt::Key_F10, Qt::AltModifier | Qt::ShiftModifier);
  QTest::keyClick(client(), Qt::Key_Return);
  EXPECT_TRUE(hasReceived("next\nmonitor x\n\nuntrace methods\nunwatch \n"));
}

TEST_F(CMainFrameTest, APlainJavaRunHasNoToolBarAndNoJdbHelp) {
  open({javaprograms::java(), javaprograms::command("LineEcho"), "", false});
  EXPECT_FALSE(frame->hasToolBar());
  EXPECT_EQ(toolBar(), nullptr);
  QMenu* help = window()->menuBar()->actions().at(2)->menu();
  // Qt emits this signal just before a menu opens. Sent by hand, it lets the menu bring its items
  // up to date without a popup that would take the focus.
  Q_EMIT help->aboutToShow();
  ASSERT_EQ(help->actions().at(0)->text(), "&jdb Help");
  EXPECT_FALSE(help->actions().at(0)->isEnabled());
  EXPECT_TRUE(help->actions().at(1)->isEnabled());
  // A disabled command is refused by execute as well, not just greyed in the menu.
  EXPECT_FALSE(frame->execute(JdbHelp));
  // The function keys type all the same.
  QTest::keyClick(client(), Qt::Key_F10);
  // The key types `next` without brackets, so the bracketed text must be the program's answer and
  // not the input line.
  EXPECT_TRUE(shows("[next]"));
}

TEST_F(CMainFrameTest, AJdbSessionDrivenFromTheToolBar) {
  open({JdkTool::installedToolsFolder() + "jdb", "jdb -classpath " + javaprograms::classFolder() + " Hello", "", true});
  ASSERT_TRUE(shows("Initializing jdb"));
  click(StopIn);
  // The button has left `stop in ` in the input line, and the method name completes it. The class
  // is not loaded before `run`, so jdb answers that it defers the breakpoint.
  QTest::keyClicks(client(), "Hello.main");
  QTest::keyClick(client(), Qt::Key_Return);
  EXPECT_TRUE(shows("Deferring breakpoint Hello.main"));
  // Qualified because the plain name would find the Run member that the fixture inherits from
  // testing::Test.
  click(res::cmd::Run);
  ASSERT_TRUE(prompts("Breakpoint hit"));
  click(StepOver);
  ASSERT_TRUE(prompts("Step completed"));
  click(StepOver);
  // The answer to the first step is still among the lines. Asking for two keeps that old answer
  // from passing for the new one.
  ASSERT_TRUE(prompts("Step completed", 2));
  click(Locals);
  EXPECT_TRUE(prompts("answer = 42"));
  click(ExitJdb);
  EXPECT_TRUE(shows("E n d   o f   j a v a   e x e c u t i o n"));
}

// jshell as the utilities page starts it, with the class folder of a packaged class.
TEST_F(CMainFrameTest, JshellUsesTheClassesOfTheProgram) {
  const fs::path classes = testenv::freshFolder("jshell") / "classes";
  fs::create_directories(classes / "app");
  testenv::writeFile(classes / "app/Tool.java",
                     "package app;\npublic class Tool { public String name() { return \"the tool\"; } }\n");
  // Tool names are appended to this path directly, so it has to end in a separator.
  theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
  ASSERT_EQ(
      testenv::run({theSettings().JAVA_PATH + "javac", "-d", classes.string(), (classes / "app/Tool.java").string()}),
      0);
  std::vector<std::string> entries = ToolPanel::jshellLauncherEntries(classes.string(), classes.string());
  // The launcher runs what follows its RUN token, in the folder of its DEFAULTDIR token.
  const auto run = std::find(entries.begin(), entries.end(), "\\/RUN=");
  ASSERT_NE(run, entries.end());
  std::string command = "jshell";
  // Joins the words after the RUN marker with blanks, starting from the tool's name, which the
  // entries leave out.
  for (auto entry = run + 1; entry != entries.end(); ++entry) command += ' ' + *entry;
  EXPECT_EQ(command, "jshell --class-path " + classes.string());
  open({theSettings().JAVA_PATH + "jshell", command, classes.string(), false});
  ASSERT_TRUE(shows("jshell>"));
  QTest::keyClicks(client(), "new app.Tool().name()");
  QTest::keyClick(client(), Qt::Key_Return);
  // jshell names the value of an expression without a variable itself, $1 for the first, and shows
  // a string in quotes.
  EXPECT_TRUE(shows("$1 ==> \"the tool\""));
  QTest::keyClicks(client(), "/exit");
  QTest::keyClick(client(), Qt::Key_Return);
  EXPECT_TRUE(shows("E n d   o f   j a v a   e x e c u t i o n"));
  theSettings().resetAll();
}

// The program that jdb launches uses a preview feature of its JDK and gets its arguments; the
// expression prints "2 words: one|two, three" for them.
void CMainFrameTest::runPreviewProgramUnderJdb(const std::string& jdk, const std::string& release,
                                               const std::string& expression) {
  const fs::path classes = testenv::freshFolder("jdb-preview") / "classes";
  fs::create_directories(classes / "app");
  testenv::writeFile(classes / "app/Pattern.java",
                     "package app;\npublic class Pattern { public static void main(String[] args) {\n"
                     "  Object o = args.length;\n  System.out.println(" +
                         expression + ");\n} }\n");
  // javac accepts --enable-preview only together with its own release number, so `release` has to
  // be the version of the JDK in `jdk`.
  ASSERT_EQ(testenv::run({jdk + "javac", "--release", release, "--enable-preview", "-d", classes.string(),
                          (classes / "app/Pattern.java").string()}),
            0);
  theSettings().JAVA_PATH = jdk;
  theSettings().CLASSPATH = classes.string();
  // Class files compiled with preview features are marked as such, and the Java runtime refuses
  // them unless it is started with previews enabled too.
  theSettings().JAVA_ENABLE_PREVIEW = 1;
  FileForSubprocess entry((classes / "app/Pattern.class").string());
  // Three arguments: `one`, then `two, three`, held together by its quotes, and `four,five`, as a
  // comma does not split. So args.length is 3, and the joined text is `one|two, three|four,five`.
  entry.appendArgument("one \"two, three\" four,five");
  const std::vector<std::string> entries =
      ToolPanel::javaLauncherEntries(entry, JdkTool::Jdb, true, "", std::nullopt, std::nullopt);
  const auto run = std::find(entries.begin(), entries.end(), "\\/RUN=");
  ASSERT_NE(run, entries.end());
  std::string command = "jdb";
  for (auto word = run + 1; word != entries.end(); ++word) command += ' ' + *word;
  open({jdk + "jdb", command, classes.string(), true});
  // The commands below are typed into jdb, so it has to be up first.
  ASSERT_TRUE(shows("Initializing jdb"));
  click(res::cmd::Run);
  EXPECT_TRUE(shows("3 words: one|two, three|four,five"));
  theSettings().resetAll();
}

TEST_F(CMainFrameTest, JdbLaunchesAProgramWithPreviewFeaturesOfJdk17) {
  const std::string jdk = testenv::jdk17();
  // A machine without this JDK skips the test instead of failing it.
  if (jdk.empty()) GTEST_SKIP() << "no JDK 17 under /usr/lib/jvm";
  // Pattern matching in switch is a preview of JDK 17.
  runPreviewProgramUnderJdb(jdk, "17",
                            "switch (o) { case Integer n -> n + \" words: \" + String.join(\"|\", args);"
                            " default -> \"none\"; }");
}

TEST_F(CMainFrameTest, JdbLaunchesAProgramWithPreviewFeaturesOfJdk25) {
  const std::string jdk = testenv::newerJdk();
  if (jdk.empty()) GTEST_SKIP() << testenv::noNewerJdk;
  // The release handed to javac is fixed at 25, so a JDK of another version could not compile the
  // class with previews enabled.
  if (Jdk::of(jdk)->featureVersion() != 25) GTEST_SKIP() << "the newer JDK is no JDK 25, whose preview this uses";
  // Primitive types in patterns are a preview of JDK 25.
  runPreviewProgramUnderJdb(jdk, "25", "o instanceof int n ? n + \" words: \" + String.join(\"|\", args) : \"none\"");
}

TEST_F(CMainFrameTest, TheDebuggerToolBarTypesJdbCommands) {
  // The program is `cat`, so the debugger commands are only recorded and not carried out; even
  // `exit` ends nothing.
  open(true);
  ASSERT_NE(toolBar(), nullptr);
  EXPECT_TRUE(frame->isEnabled(JdbHelp));
  Texts tips;
  for (QAction* action : toolBar()->actions()) {
    // Separators are noted as "|", so the expected list fixes the grouping of the buttons as well
    // as their order.
    tips.push_back(action->isSeparator() ? "|" : action->toolTip().toStdString());
    // Nothing is typed between the clicks, so an entry without Enter is continued by the next
    // button: `stop at `, `stop in `, `clear ` and `trace methods` arrive as one line.
    if (!action->isSeparator()) QTest::mouseClick(toolBar()->widgetForAction(action), Qt::LeftButton);
  }
  EXPECT_EQ(tips, (Texts{"run",
                         "|",
                         "Step in",
                         "Step over",
                         "Step out",
                         "Continue",
                         "|",
                         "Show local variables",
                         "Show current object (dump this)",
                         "threads",
                         "where",
                         "Display source code (list)",
                         "|",
                         "List breakpoints (clear)",
                         "stop at",
                         "stop in",
                         "Clear breakpoint (clear)",
                         "trace methods",
                         "untrace methods",
                         "|",
                         "Show monitors (monitor)",
                         "Set monitor (monitor)",
                         "unmonitor",
                         "|",
                         "jdb help",
                         "Custom buttons",
                         "Debugging with Orvane",
                         "|",
                         "exit"}));
  // Commands without Enter wait in the input line; the help buttons type nothing.
  EXPECT_TRUE(
      hasReceived("run\nstep\nnext\nstep up\ncont\nlocals\ndump this\nthreads\nwhere\nlist\nclear\n"
                  "stop at stop in clear trace methods\nuntrace methods\nmonitor\nmonitor unmonitor help\nexit\n"));
}

TEST_F(CMainFrameTest, EditCommandsGoToTheView) {
  open(false);
  // The run's first lines are in place: no later line scrolls the view and clears the selection.
  ASSERT_TRUE(QTest::qWaitFor([&] { return runHasBegun(document); }));
  EXPECT_FALSE(frame->isEnabled(Copy)) << "nothing selected";
  EXPECT_FALSE(frame->isEnabled(Cut)) << "the console has no cut";
  QTest::keyClicks(client(), "abc");
  QTest::keyClick(client(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(frame->isEnabled(Copy));
  QTest::keyClick(client(), Qt::Key_C, Qt::ControlModifier);
  // Ctrl+A takes in more than the typed text, such as the run's first lines, so the copy is
  // searched for it and not compared whole.
  EXPECT_NE(ui::clipboardText().find("abc"), std::string::npos);

  ui::setClipboardText("pasted\n");
  EXPECT_TRUE(frame->isEnabled(Paste));
  // "abc" still waits in the input line. The paste continues it, and the newline in the pasted
  // text sends both as one line.
  EXPECT_TRUE(frame->execute(Paste));
  EXPECT_TRUE(hasReceived("abcpasted\n"));
}

TEST_F(CMainFrameTest, RecordingCommandsFollowTheRecordingState) {
  open(false);
  fs::path out = testenv::freshFolder("record") / "lines.txt";
  // Queued before the command runs, since StartRecording asks for the file while it executes.
  script->answerFiles({out.string()});
  EXPECT_TRUE(frame->execute(StartRecording));
  EXPECT_FALSE(frame->isEnabled(StartRecording));
  EXPECT_FALSE(frame->isEnabled(SaveDisplay));
  EXPECT_TRUE(frame->isEnabled(StopRecording));
  EXPECT_TRUE(frame->execute(StopRecording));
  EXPECT_TRUE(frame->isEnabled(StartRecording));
  EXPECT_FALSE(frame->isEnabled(StopRecording));
  EXPECT_TRUE(fs::exists(out));
}

TEST_F(CMainFrameTest, AboutFromTheMenuAndClosingTheWindow) {
  open(false);
  EXPECT_EQ(frame->title(), "Hello");
  EXPECT_TRUE(frame->execute(About));
  // The record holds a dialog's template number as text.
  EXPECT_EQ(script->texts(ui::testing::Record::Kind::Dialog), Texts{"100"});
  window()->close();
  // The end of the process is recorded with its exit code instead of carried out, or the test
  // could not go on to check it.
  EXPECT_EQ(script->texts(ui::testing::Record::Kind::EndProcess), Texts{"0"});
}

TEST_F(CMainFrameTest, HelpCommandsOpenTheGuideAtTheirAnchors) {
  fs::path folder = testenv::freshFolder("help");
  sys::setEnv("ORVANE_CFGDIR", (folder / "cfg").string());
  fs::path guide = folder / "usersguide.htm";
  testenv::writeFile(guide, "<html></html>");
  Settings stored;
  // `stored` is a local object, so the guide's path can reach the frame only through the
  // configuration it writes. That is why the folder is set before it and the app is created after
  // it.
  stored.HELPFILE = guide.string();
  stored.writeConfiguration();
  fs::path out = folder / "browser";
  standin::installDefaults({{"orvane-test-browser.desktop",
                             shell::joinExecWords({standin::recorder(), out.string()}) + " %u", "text/html"}});
  WinApp app;
  open(true);
  std::string uri = "file://" + guide.string();
  // Only the first entry names std::pair: the list takes its element type from it, and the other
  // entries are converted to that type.
  for (auto [command, target] : {std::pair{CustomButtonsHelp, uri + "#jdbparams"},
                                 {DebuggingHelp, uri + "#jdb"},
                                 {OrvaneHelp, uri + "#console"}}) {
    EXPECT_TRUE(frame->execute(command));
    ASSERT_TRUE(standin::waitForFile(out));
    EXPECT_EQ(standin::lines(out), Texts{target});
    // Without this the next wait would succeed at once on the old recording.
    fs::remove(out);
  }
  EXPECT_TRUE(script->messages().empty());
  // The variable belongs to the whole process and would otherwise send later tests to this folder.
  sys::unsetEnv("ORVANE_CFGDIR");
}
