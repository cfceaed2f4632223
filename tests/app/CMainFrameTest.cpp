#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QKeyEvent>
#include <QTest>
#include <QToolBar>
#include <memory>

#include "app/CMainFrame.h"
#include "console/OrvaneDoc.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/frames/ConsoleFrame.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;
using namespace res::cmd;
using Texts = std::vector<std::string>;

namespace {

// The client: a widget that takes the focus and records the keys that reach it.
struct KeyRecorder : QWidget {
  KeyRecorder() { setFocusPolicy(Qt::StrongFocus); }
  void keyPressEvent(QKeyEvent* event) override { keys += event->text(); }
  QString keys;
};

// The console frame around a stand-in view that records what is typed into it.
class CMainFrameTest : public ::testing::Test {
 protected:
  void open(bool debugRun) {
    frame = std::make_unique<CMainFrame>(document, debugRun);
    frame->hostView(client, nullptr, [this](const std::string& text) { typed.push_back(text); });
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame->window()));
  }
  QMainWindow* window() { return static_cast<QMainWindow*>(frame->window()); }
  QToolBar* toolBar() { return window()->findChild<QToolBar*>(); }

  ui::testing::ScriptedUi script;
  OrvaneDoc document{"Hello"};
  KeyRecorder* client = new KeyRecorder;
  std::unique_ptr<CMainFrame> frame;
  Texts typed;
};

}  // namespace

TEST_F(CMainFrameTest, FunctionKeysTypeTheirEntries) {
  open(false);
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* typed;
  } cases[] = {
      {Qt::Key_F10, Qt::NoModifier, "next\\n"},
      {Qt::Key_F5, Qt::NoModifier, "cont\\n"},
      {Qt::Key_F12, Qt::NoModifier, "step up\\n"},
      {Qt::Key_F9, Qt::ControlModifier, "monitor "},
      {Qt::Key_F9, Qt::ShiftModifier, "untrace methods\\n"},
      {Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier, "unmonitor "},
      {Qt::Key_F10, Qt::AltModifier | Qt::ShiftModifier, "unwatch "},
      {Qt::Key_F5, Qt::AltModifier | Qt::ControlModifier, ""},
  };
  for (const Case& c : cases) {
    typed.clear();
    QTest::keyClick(client, c.key, c.modifiers);
    EXPECT_EQ(typed, Texts{c.typed}) << c.typed;
  }
  // F10 leaves the menu bar alone, and no key reached the view's widget.
  EXPECT_EQ(window()->menuBar()->activeAction(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), client);
  EXPECT_EQ(client->keys, "");
  typed.clear();
  QTest::keyClick(client, Qt::Key_F4);
  EXPECT_TRUE(typed.empty());
}

TEST_F(CMainFrameTest, APlainRunHasNoToolBarAndNoJdbHelp) {
  open(false);
  EXPECT_FALSE(frame->hasToolBar());
  EXPECT_EQ(toolBar(), nullptr);
  EXPECT_FALSE(frame->isEnabled(JdbHelp));
  EXPECT_FALSE(frame->execute(JdbHelp));
  EXPECT_TRUE(typed.empty());
  // The other commands still type.
  EXPECT_TRUE(frame->execute(StepOver));
  EXPECT_EQ(typed, Texts{"next\\n"});
}

TEST_F(CMainFrameTest, TheDebuggerToolBarTypesJdbCommands) {
  open(true);
  ASSERT_NE(toolBar(), nullptr);
  EXPECT_TRUE(frame->isEnabled(JdbHelp));
  Texts tips;
  for (QAction* action : toolBar()->actions()) {
    if (action->isSeparator()) {
      tips.push_back("|");
      continue;
    }
    tips.push_back(action->toolTip().toStdString());
    QTest::mouseClick(toolBar()->widgetForAction(action), Qt::LeftButton);
  }
  EXPECT_EQ(tips, (Texts{"run", "|", "Step in", "Step over", "Step out", "Continue", "|", "Show local variables",
                         "Show current object (dump this)", "threads", "where", "Display source code (list)", "|",
                         "List breakpoints (clear)", "stop at", "stop in", "Clear breakpoint (clear)", "trace methods",
                         "untrace methods", "|", "Show monitors (monitor)", "Set monitor (monitor)", "unmonitor", "|",
                         "jdb help", "Custom buttons", "Debugging with Orvane", "|", "exit"}));
  // The help buttons type nothing.
  EXPECT_EQ(typed, (Texts{"run\\n", "step\\n", "next\\n", "step up\\n", "cont\\n", "locals\\n", "dump this\\n",
                          "threads\\n", "where\\n", "list\\n", "clear\\n", "stop at ", "stop in ", "clear ",
                          "trace methods\\n", "untrace methods\\n", "monitor\\n", "monitor ", "unmonitor ", "help\\n",
                          "exit\\n"}));
}

TEST_F(CMainFrameTest, RecordingFollowsTheFileDialog) {
  open(false);
  fs::path folder = testenv::freshFolder("record");
  fs::path out = folder / "lines.txt";
  {
    std::lock_guard<std::mutex> lock(document.lock());
    document.append("before", OrvaneDoc::Output);
    document.newLine();
  }
  script->answerFiles({out.string()});
  EXPECT_TRUE(frame->execute(StartRecording));
  EXPECT_TRUE(document.isRecording());
  EXPECT_FALSE(frame->isEnabled(StartRecording));
  EXPECT_FALSE(frame->isEnabled(SaveDisplay));
  EXPECT_TRUE(frame->isEnabled(StopRecording));
  ASSERT_EQ(script->fileRequests().size(), 1u);
  EXPECT_TRUE(script->fileRequests()[0].save);
  EXPECT_TRUE(script->fileRequests()[0].overwritePrompt);
  {
    std::lock_guard<std::mutex> lock(document.lock());
    document.append("during", OrvaneDoc::Output);
    document.newLine();
  }
  EXPECT_TRUE(frame->execute(StopRecording));
  EXPECT_FALSE(document.isRecording());
  EXPECT_EQ(testenv::readFile(out), "during\n");
  EXPECT_TRUE(script->messages().empty());

  // The next dialog starts in the folder of the last file.
  script->answerFiles({(folder / "all.txt").string()});
  EXPECT_TRUE(frame->execute(SaveDisplay));
  EXPECT_EQ(script->fileRequests()[1].initialFolder, folder.string());
  EXPECT_EQ(testenv::readFile(folder / "all.txt"), "before\nduring\n\n");
  EXPECT_FALSE(document.isRecording());
}

TEST_F(CMainFrameTest, RecordingThatCannotStartSaysSo) {
  open(false);
  fs::path notAFolder = testenv::freshFolder("plain") / "file";
  testenv::writeFile(notAFolder, "x");
  script->answerFiles({});
  frame->execute(StartRecording);
  script->answerFiles({(notAFolder / "out.txt").string()});
  frame->execute(SaveDisplay);
  EXPECT_EQ(script->messages(), (Texts{"\nCan't open output file.", "Not a directory\nCan't open output file."}));
  EXPECT_FALSE(document.isRecording());
}

TEST_F(CMainFrameTest, EditCommandsGoToTheView) {
  open(false);
  // Without a view that claims them they are disabled; Shift+Delete, cut, is never handled.
  for (int command : {Copy, Paste, SelectAll, Cut}) EXPECT_FALSE(frame->isEnabled(command)) << command;
  EXPECT_TRUE(frame->isEnabled(About));
  EXPECT_TRUE(frame->isEnabled(AppExit));
}

TEST_F(CMainFrameTest, AboutAndExitFromTheMenu) {
  open(false);
  EXPECT_TRUE(frame->execute(About));
  EXPECT_EQ(script->texts(ui::testing::Record::Kind::Dialog), Texts{"100"});
  EXPECT_TRUE(frame->execute(AppExit));
  EXPECT_EQ(script->texts(ui::testing::Record::Kind::EndProcess), Texts{"0"});
}

TEST_F(CMainFrameTest, TheTitleIsTheDocumentsTitle) {
  open(false);
  EXPECT_EQ(frame->title(), "Hello");
}
