/*
 * Checks that a Ctrl+click in a console opens the editor at the source line that the printed text
 * points to, for a Java stack frame and for a jdb breakpoint message. The fixture compiles a small
 * program and runs it in a view; the tests find its output in the document, turn the line's index
 * into a point and send mouse and key events there. What the editor was given comes back through a
 * record file, which is removed after each reading.
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "console/OrvaneDoc.h"
#include "console/OrvaneView.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/process/ChildProcess.h"
#include "platform/ui/ScriptedInterface.h"
#include "settings/Settings.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tools/JdkTool.h"

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

namespace {

// A console that runs app.Tool, which throws from main at line 5, from its package root; the
// editor is a stand-in named gedit that records its folder and arguments.
class SourceLinkConsole : public ::testing::Test {
 protected:
  SourceLinkConsole() {
    fs::create_directories(source.parent_path());
    testenv::writeFile(source,
                       "package app;\n"
                       "public class Tool {\n"
                       "  public static void main(String[] args) {\n"
                       "    int answer = 42;\n"
                       "    throw new IllegalStateException(\"no \" + answer);\n"
                       "  }\n"
                       "}\n");
    // With -d root the class lands in root/app, so "-classpath ." finds app.Tool when the command
    // runs in root.
    EXPECT_EQ(testenv::run({JdkTool::installedToolsFolder() + "javac", "-g", "-d", root.string(), source.string()}), 0);
    fs::create_directories(root / "bin");
    fs::copy_file(testenv::sourceDir() + "/tests/fixtures/batch/record-run", root / "bin" / "gedit");
    theSettings().resetAll();
    theSettings().EDITOR_TARGET = (root / "bin" / "gedit").string();
  }
  ~SourceLinkConsole() override { theSettings().resetAll(); }

  void open(const std::string& tool, const std::string& command, bool debug) {
    view = std::make_unique<OrvaneView>(doc, OrvaneView::Run{JdkTool::installedToolsFolder() + tool, command,
                                                            root.string(), debug});
    view->widget()->resize(900, 480);
    view->widget()->show();
    view->widget()->setFocus();
  }
  QWidget* viewport() { return static_cast<QAbstractScrollArea*>(view->widget())->viewport(); }
  // Gives the index of the first line that holds the text, or -1. The lock is released on return,
  // so the index is only as lasting as the lines before it.
  int lineContaining(const std::string& text) {
    std::lock_guard<std::mutex> lock(doc.lock());
    for (int i = 0; i < doc.lineCount(); ++i)
      if (doc.lines()[i].text().find(text) != std::string::npos) return i;
    return -1;
  }
  // Polls for up to 60 seconds while Qt's events keep running; the document's lock is free between
  // polls.
  bool waitForLine(const std::string& text) {
    return QTest::qWaitFor([&] { return lineContaining(text) >= 0; }, 60000);
  }
  QPoint onLine(int line) {
    QFontMetrics metrics(viewport()->font());
    return QPoint(40, line * metrics.height() + metrics.height() / 2);
  }
  void ctrlClick(int line) {
    const QPoint at = onLine(line);
    QMouseEvent press(QEvent::MouseButtonPress, at, viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::ControlModifier);
    QApplication::sendEvent(viewport(), &press);
  }
  // Removing the record makes the next wait see a new run of the editor, not this one.
  Words opened() {
    EXPECT_TRUE(standin::waitForFile(record));
    Words words = standin::lines(record);
    fs::remove(record);
    return words;
  }

  const fs::path root = testenv::freshFolder("linked run");
  const fs::path source = root / "app" / "Tool.java";
  const fs::path record = root / "editor ran";
  const testenv::ScopedVariable recordVariable{"ORVANE_TEST_RECORD", record.string()};
  ui::testing::ScriptedUi script;
  OrvaneDoc doc{"test"};
  // Declared after the document, so that the view is destroyed first, while the document it was
  // given still exists.
  std::unique_ptr<OrvaneView> view;
};

TEST_F(SourceLinkConsole, CtrlClickOnAStackFrameOpensItsLine) {
  open("java", "java -classpath . app.Tool", false);
  ASSERT_TRUE(waitForLine("at app.Tool.main(Tool.java:5)"));
  const int frame = lineContaining("at app.Tool.main(Tool.java:5)");
  // A plain click only starts a selection.
  QTest::mouseClick(viewport(), Qt::LeftButton, {}, onLine(frame));
  EXPECT_FALSE(fs::exists(record));
  ctrlClick(frame);
  EXPECT_EQ(opened(), (Words{(root / "app").string(), "+5", source.string()}));
  // The hand over such a line while Ctrl is held, not over another line.
  const QPoint at = onLine(frame);
  QMouseEvent move(QEvent::MouseMove, at, viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(viewport(), &move);
  EXPECT_EQ(viewport()->cursor().shape(), Qt::IBeamCursor);
  // The key goes to the widget and the mouse stays still, so the cursor must change from the last
  // known mouse position.
  QKeyEvent ctrl(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
  QApplication::sendEvent(view->widget(), &ctrl);
  EXPECT_EQ(viewport()->cursor().shape(), Qt::PointingHandCursor);
  const QPoint above = onLine(0);
  QMouseEvent away(QEvent::MouseMove, above, viewport()->mapToGlobal(above), Qt::NoButton, Qt::NoButton,
                   Qt::ControlModifier);
  QApplication::sendEvent(viewport(), &away);
  EXPECT_EQ(viewport()->cursor().shape(), Qt::IBeamCursor);
  QApplication::sendEvent(viewport(), &move);
  // Here Ctrl is already down when the mouse arrives, so the move alone must bring the hand.
  QMouseEvent back(QEvent::MouseMove, at, viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::ControlModifier);
  QApplication::sendEvent(viewport(), &back);
  EXPECT_EQ(viewport()->cursor().shape(), Qt::PointingHandCursor);
  QKeyEvent released(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
  QApplication::sendEvent(view->widget(), &released);
  EXPECT_EQ(viewport()->cursor().shape(), Qt::IBeamCursor);
  EXPECT_EQ(script->messages(), Words{});
}

TEST_F(SourceLinkConsole, CtrlClickOnJdbsBreakpointLineOpensItsLine) {
  open("jdb", "jdb -classpath . -sourcepath . app.Tool", true);
  ASSERT_TRUE(waitForLine("Initializing jdb"));
  // The class is not loaded before "run", so jdb defers the breakpoint. Waiting for that answer
  // keeps the program from starting before the breakpoint is known.
  view->typeText("stop at app.Tool:4\\n");
  ASSERT_TRUE(waitForLine("Deferring breakpoint app.Tool:4"));
  view->typeText("run\\n");
  // The line is complete once its location is there.
  ASSERT_TRUE(waitForLine("app.Tool.main(), line=4 bci="));
  ctrlClick(lineContaining("app.Tool.main(), line=4 bci="));
  // The breakpoint message names the class and line but no file, so the path has to come from the
  // class name app.Tool.
  EXPECT_EQ(opened(), (Words{(root / "app").string(), "+4", source.string()}));
  view->typeText("cont\\n");
}

}  // namespace
