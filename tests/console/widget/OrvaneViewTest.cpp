/*
 * Drives a console view with synthetic key, mouse and input method events while real Java programs
 * run in it. The view writes output and typed text into the shared document, which the tests read
 * under its lock, and it reaches message boxes, file dialogs, beeps and the end of the process
 * through a scripted interface that records the calls. The run starts when the widget is shown,
 * and its results arrive as events, so the tests wait by processing events rather than by
 * blocking. A few tests grab the viewport and compare pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sys/stat.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <functional>
#include <mutex>

#include "console/ConsoleInput.h"
#include "console/ConsoleRun.h"
#include "console/JavaPrograms.h"
#include "console/LongLines.h"
#include "console/OrvaneDoc.h"
#include "console/OrvaneView.h"
#include "console/RunBegun.h"
#include "platform/process/ChildProcess.h"
#include "platform/ui/ScriptedInterface.h"
#include "platform/ui/Services.h"
#include "support/TestEnv.h"

namespace {

using Doc = OrvaneDoc;
using ui::testing::Record;

// Holds the document, the view and the recorded services for one run. Each test opens its program
// first, since the view does not exist before that.
class ViewTest : public ::testing::Test {
 protected:
  void open(const std::string& executable, const std::string& command, bool debug = false) {
    view = std::make_unique<OrvaneView>(doc, OrvaneView::Run{executable, command, "", debug});
    // The size is set before the widget is shown; the scrolling test counts on the height of 480.
    view->widget()->resize(800, 480);
    view->widget()->show();  // starts the run
    view->widget()->setFocus();
  }
  void openJava(const std::string& program, const std::string& arguments = "") {
    open(javaprograms::java(), javaprograms::command(program, arguments));
  }

  QWidget* area() { return view->widget(); }
  // Key events go to the scroll area itself, mouse events to its viewport, whose coordinates
  // cell() gives.
  QWidget* viewport() { return static_cast<QAbstractScrollArea*>(view->widget())->viewport(); }

  // Waits, processing events, until the condition holds.
  bool waitFor(const std::function<bool()>& condition, int milliseconds = 60000) {
    // The test runs on the UI thread, so a plain blocking wait would also stop the events that the
    // condition depends on.
    return QTest::qWaitFor(condition, milliseconds);
  }
  bool waitForStart() {
    return waitFor([&] { return runHasBegun(doc); });
  }
  // Finds the first line that equals the text exactly, or gives -1. It takes the document's lock
  // itself, so a caller must not hold it.
  int lineIndex(const std::string& text) {
    std::lock_guard<std::mutex> lock(doc.lock());
    for (int i = 0; i < doc.lineCount(); ++i)
      if (doc.lines()[i].text() == text) return i;
    return -1;
  }
  bool anyLineContains(const std::string& text) {
    std::lock_guard<std::mutex> lock(doc.lock());
    for (const Doc::Line& line : doc.lines())
      if (line.text().find(text) != std::string::npos) return true;
    return false;
  }
  bool waitForLine(const std::string& text) {
    return waitFor([&] { return lineIndex(text) >= 0; });
  }
  bool waitForBanner() { return waitForLine(ConsoleRun::endBanner); }
  // Waits for a line that has been completed by its line end.
  bool waitForCompleteLine(const std::string& text) {
    return waitFor([&] {
      // The search comes before the lock below, because it locks the same non-recursive mutex. A
      // line counts as complete once another one follows it.
      int index = lineIndex(text);
      std::lock_guard<std::mutex> lock(doc.lock());
      return index >= 0 && index < doc.lineCount() - 1;
    });
  }
  // Everything the console shows, for the messages of failed waits.
  std::string shown() {
    std::lock_guard<std::mutex> lock(doc.lock());
    std::string all;
    for (const Doc::Line& line : doc.lines()) all += line.text() + "\n";
    return all;
  }
  int countContaining(const std::string& text) {
    std::lock_guard<std::mutex> lock(doc.lock());
    int count = 0;
    for (const Doc::Line& line : doc.lines())
      if (line.text().find(text) != std::string::npos) ++count;
    return count;
  }
  int attributeOf(int line) {
    std::lock_guard<std::mutex> lock(doc.lock());
    return doc.lines()[line].attribute();
  }
  // Gives the typed text only while it is the document's last piece; once anything else follows
  // it, the result is empty.
  std::string input() {
    std::lock_guard<std::mutex> lock(doc.lock());
    const Doc::Piece* piece = doc.lastPiece();
    return piece && piece->attribute == Doc::Typed ? piece->text : std::string();
  }
  // The exit codes the view asked to end the process with. The request is only recorded, so the
  // test goes on after it.
  std::vector<std::string> ends() { return script->texts(Record::Kind::EndProcess); }

  // The text is passed apart from the key, so a test can send a combination whose text does not
  // match it. The events are delivered before this returns, so a test can check the input line
  // right after.
  void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(area(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(area(), &release);
  }
  void typeKeys(const char* text) { QTest::keyClicks(area(), text); }

  // The middle of a cell's left half, so that a click lands before that character.
  QPoint cell(int column, int line) {
    QFontMetrics metrics(viewport()->font());
    int width = metrics.horizontalAdvance(QLatin1Char('M'));
    return QPoint(4 + column * width + width / 4, line * metrics.height() + metrics.height() / 2);
  }
  void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The first button is the one that changed, the set holds those still down. A move therefore
    // has no button of its own, and a release leaves its button out of the set.
    QMouseEvent event(type, at, viewport()->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(viewport(), &event);
  }
  void drag(QPoint from, QPoint to) {
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
  }
  // Finds the hint by ruling out the scroll area's other direct children: it is the one that has a
  // child widget and is neither the viewport, a scroll bar nor a scroll bar container. A hidden
  // hint is found too; null means there is none yet.
  QWidget* hint() {
    for (QWidget* child : area()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
      if (child != viewport() && child->findChild<QWidget*>() && !child->inherits("QScrollBar") &&
          child->objectName() != "qt_scrollarea_hcontainer" && child->objectName() != "qt_scrollarea_vcontainer")
        return child;
    return nullptr;
  }

  // Declared first, so the scripted services are in place before the view is made and outlast it.
  // The document outlasts the view in the same way.
  ui::testing::ScriptedUi script;
  Doc doc{"test"};
  std::unique_ptr<OrvaneView> view;
};

// The lines of the selection tests, from line 2 of the store on (the readers start two lines).
const char* const shownLines = "l2 l3 l4 \"line five\" \"line six\" \"line seven\" \"foo.bar(x) baz\"";

}  // namespace

TEST_F(ViewTest, OutputIsBlueAndTheBannerGreenAndAKeyThenCloses) {
  openJava("PrintX");
  ASSERT_TRUE(waitForBanner());
  int x = lineIndex("x");
  ASSERT_GE(x, 0);
  EXPECT_EQ(attributeOf(x), Doc::Output);
  // One line stands between the output and the banner, and the exit line follows directly.
  EXPECT_EQ(lineIndex(ConsoleRun::endBanner), x + 2);
  EXPECT_EQ(attributeOf(x + 2), Doc::Message);
  EXPECT_EQ(lineIndex(ConsoleRun::exitLine(0)), x + 3);
  // The darkest pixel of the banner's line is its pen, which reads on the white background.
  viewport()->repaint();
  QImage image = viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int height = QFontMetrics(viewport()->font()).height();
  // Relative luminance of an sRGB colour: each channel is made linear, then weighted by how bright
  // it looks. Black gives 0 and white 1.
  auto luminance = [](QRgb pixel) {
    auto channel = [](int value) {
      double c = value / 255.0;
      return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
  };
  double darkest = 1.0;
  for (int y = (x + 2) * height; y < (x + 3) * height; ++y)
    for (int px = 0; px < image.width(); ++px) darkest = std::min(darkest, luminance(image.pixel(px, y)));
  // The pixel at the right edge shows that the background is white, which the ratio below takes
  // for granted. A ratio of 4.5 needs a darkest luminance of at most about 0.183, as 1.05 / 4.5 is
  // 0.233 and 0.05 comes off.
  EXPECT_EQ(image.pixel(image.width() - 1, (x + 2) * height), qRgb(255, 255, 255));
  EXPECT_GE((1.0 + 0.05) / (darkest + 0.05), 4.5) << "contrast of the banner on white";
  EXPECT_EQ(view->runState(), OrvaneView::Ended);
  EXPECT_TRUE(ends().empty());
  key(Qt::Key_Shift);  // a modifier alone does not close the console
  EXPECT_TRUE(ends().empty());
  key(Qt::Key_A, Qt::NoModifier, "a");
  EXPECT_EQ(ends(), std::vector<std::string>{"0"});
}

// Counts the queued calls that reach the UI thread.
class QueuedCalls : public QObject {
 public:
  // A filter on the application object sees the events of every object in the UI thread, so the
  // calls are counted whichever object they are meant for.
  QueuedCalls() { QCoreApplication::instance()->installEventFilter(this); }
  ~QueuedCalls() override { QCoreApplication::instance()->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    // Queued signals and queued invocations are delivered as MetaCall events.
    if (event->type() == QEvent::MetaCall) ++count;
    // False lets the event go on to its receiver, so counting does not disturb the view.
    return false;
  }
  int count = 0;
};

TEST_F(ViewTest, StreamingOutputQueuesNoEventPerLine) {
  // Made before the run starts, so that the first calls are counted too.
  QueuedCalls calls;
  openJava("Flood");
  // The loop of the program: it waits for events, never sleeps.
  QElapsedTimer clock;
  clock.start();
  while (lineIndex(ConsoleRun::endBanner) < 0 && clock.elapsed() < 60000)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  // The last line must have arrived, or a low count would prove nothing. The limit grows with the
  // time taken: a run of 2 seconds may queue 2000 / 20 + 10 = 110 calls for its 100000 lines.
  EXPECT_GE(lineIndex("flood line 99999"), 0);
  // At most one refresh per 20 ms is asked for, however many chunks arrive.
  EXPECT_LE(calls.count, clock.elapsed() / 20 + 10) << "100000 lines";
}

TEST_F(ViewTest, ABellInTheOutputSoundsAndShowsNothing) {
  openJava("RawBytes", "41 07 42");
  ASSERT_TRUE(waitForBanner());
  // The byte 07 between the letters neither shows nor splits the line.
  EXPECT_GE(lineIndex("AB"), 0);
  // The beep is waited for on its own, as it need not have sounded by the time the banner is
  // there.
  ASSERT_TRUE(waitFor([&] { return !script->texts(Record::Kind::Beep).empty(); }));
  EXPECT_EQ(script->texts(Record::Kind::Beep), std::vector<std::string>{"information"});
}

TEST_F(ViewTest, AProgramThatWritesNothingClosesTheConsole) {
  openJava("Silent");
  ASSERT_TRUE(waitFor([&] { return !ends().empty(); }));
  EXPECT_EQ(ends(), std::vector<std::string>{"0"});
  // No banner is written, since there is no output for the user to read before the console closes.
  EXPECT_EQ(lineIndex(ConsoleRun::endBanner), -1);
}

TEST_F(ViewTest, AMissingExecutableShowsItsMessageAndEndsTheProcess) {
  open("/no/such/bin/java", "java Hello");
  ASSERT_TRUE(waitFor([&] { return !ends().empty(); }));
  EXPECT_EQ(script->messages(),
            std::vector<std::string>{"Can't open /no/such/bin/java.\nCheck java path in settings."});
  // Exit code 1 tells this apart from a silent program, which ends with 0.
  EXPECT_EQ(ends(), std::vector<std::string>{"1"});
}

TEST_F(ViewTest, AProgramThatCannotStartIsShownInTheConsoleWhichTakesNoInput) {
  std::string notProgram = (testenv::freshFolder("start") / "notes.txt").string();
  testenv::writeFile(notProgram, "not a program");
  // The file exists but has no execute permission, so the failure comes from starting it and not
  // from a missing path.
  chmod(notProgram.c_str(), 0644);
  open(notProgram, "notes");
  ASSERT_TRUE(waitFor([&] { return !script->messages().empty(); }));
  ASSERT_EQ(script->messages().size(), 1u);
  // Only the beginning is compared; the text after the line feed is left open.
  EXPECT_EQ(script->messages()[0].rfind("Can't start " + notProgram + "\n", 0), 0u) << script->messages()[0];
  int failure = lineIndex("Can't start " + notProgram);
  ASSERT_GE(failure, 0) << shown();
  EXPECT_EQ(attributeOf(failure), Doc::Message);
  EXPECT_EQ(attributeOf(failure + 1), Doc::Message);
  // The whole console is compared before and after typing: neither the letters nor the Enter may
  // leave a trace.
  const std::string before = shown();
  typeKeys("abc");
  key(Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(script->messages().size(), 1u);
  // Unlike a missing executable, this failure keeps the process alive with the message still on
  // show.
  EXPECT_TRUE(ends().empty());
}

TEST_F(ViewTest, LinesTypedAfterCtrlDAreNotSentAndTheConsoleSaysSoOnce) {
  openJava("InputToEnd");
  ASSERT_TRUE(waitForStart());
  typeKeys("one");
  key(Qt::Key_Return);
  ASSERT_TRUE(waitForLine("[one]"));
  key(Qt::Key_D, Qt::ControlModifier, "\x04");
  // The program has seen the end of its input before anything more is typed, so the next lines
  // certainly come too late.
  ASSERT_TRUE(waitForLine("EOF"));
  for (const char* line : {"two", "three"}) {
    typeKeys(line);
    key(Qt::Key_Return);
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(countContaining(ConsoleInput::inputClosedNotice), 1) << shown();
  int notice = lineIndex(ConsoleInput::inputClosedNotice);
  ASSERT_GE(notice, 0);
  EXPECT_EQ(attributeOf(notice), Doc::Message);
  // The notice stands right below the first line that was not sent. The second such line adds
  // none.
  EXPECT_EQ(lineIndex("two"), notice - 1);
  EXPECT_TRUE(script->messages().empty());
  // The program goes on after its input has ended, so the closed input must not be taken for the
  // end of the run.
  EXPECT_EQ(view->runState(), OrvaneView::Running);
}

TEST_F(ViewTest, TypedKeysAreEditedSentAndRemembered) {
  openJava("LineEcho");
  typeKeys("abc");
  // Two steps left from the end of "abc" put the cursor behind the "a", where the X goes in.
  key(Qt::Key_Left);
  key(Qt::Key_Left);
  typeKeys("X");
  EXPECT_EQ(input(), "aXbc");
  key(Qt::Key_Return);
  ASSERT_TRUE(waitForLine("[aXbc]"));
  typeKeys("t");
  key(Qt::Key_Tab);  // typed, not a move of the focus
  typeKeys("u");
  key(Qt::Key_Return);
  // The tab is filled with blanks up to column 8: the "t" takes column 0, seven blanks follow, and
  // the "u" stands in column 8.
  ASSERT_TRUE(waitForLine("[t       u]"));
  // The first Up brings back the latest line, the second the one before it. The cursor stands at
  // the end, so the Backspace takes the "c".
  key(Qt::Key_Up);
  key(Qt::Key_Up);
  EXPECT_EQ(input(), "aXbc");
  key(Qt::Key_Backspace);
  key(Qt::Key_Enter);
  ASSERT_TRUE(waitForLine("[aXb]"));
  // Ctrl+D on the empty input line ends the program's input.
  key(Qt::Key_D, Qt::ControlModifier, "\x04");
  ASSERT_TRUE(waitForBanner());
  EXPECT_GE(lineIndex("EOF"), 0);
  EXPECT_TRUE(script->messages().empty());
}

TEST_F(ViewTest, CtrlZSendsByte26WhateverTextTheKeyCarries) {
  openJava("ByteEcho");
  ASSERT_TRUE(waitForStart());
  typeKeys("ab");
  key(Qt::Key_Z, Qt::ControlModifier, "z");
  // The bytes arrive without an Enter and without a line feed of their own. The echo therefore
  // continues the line on which "ab" was typed, and 1a is 26.
  ASSERT_TRUE(waitFor([&] { return lineIndex("ab61 62 1a ") >= 0; }));
  // No text comes with this key, so Ctrl+D has to be recognised by key and modifier.
  key(Qt::Key_D, Qt::ControlModifier);
  ASSERT_TRUE(waitForBanner());
}

TEST_F(ViewTest, InputMethodTextArrivesAsTypedCharacters) {
  openJava("ByteEcho");
  QInputMethodEvent preedit(QString::fromUtf8("\xc2\xb4"), {});  // the dead key, still composing
  QApplication::sendEvent(area(), &preedit);
  // Text that is still being composed must not reach the input line; only the commit string does.
  EXPECT_EQ(input(), "");
  QInputMethodEvent commit;
  commit.setCommitString(QString::fromUtf8("\xc3\xa9"));
  QApplication::sendEvent(area(), &commit);
  EXPECT_EQ(input(), "\xc3\xa9");
  key(Qt::Key_Return);
  // The letter is sent as its two UTF-8 bytes, followed by the line feed of the Enter.
  ASSERT_TRUE(waitFor([&] { return lineIndex("c3 a9 0a ") >= 0; }));
  key(Qt::Key_D, Qt::ControlModifier);
  ASSERT_TRUE(waitForBanner());
}

TEST_F(ViewTest, KeysTypedWhileTheProgramPrintsReachIt) {
  openJava("Ticker");
  // Waiting for a tick makes sure that the program is already printing when the keys arrive.
  ASSERT_TRUE(waitForLine("tick 1"));
  typeKeys("abc");
  key(Qt::Key_Return);
  ASSERT_TRUE(waitForBanner());
  EXPECT_GE(lineIndex("got:[abc]"), 0);
}

TEST_F(ViewTest, ADebuggerSessionAnswersInTheConsole) {
  open(JdkTool::installedToolsFolder() + "jdb", "jdb -classpath " + javaprograms::classFolder() + " Hello", true);
  // jdb takes the next command only once it shows its prompt for the stopped thread.
  auto prompted = [&](const char* answer, int times = 1) {
    // The answer has to be there and the prompt has to be the very last line. The count matters
    // for repeated commands: after the second "next", the first "Step completed" is still in the
    // document and would satisfy a plain search.
    return waitFor([&] {
      std::lock_guard<std::mutex> lock(doc.lock());
      int count = 0;
      for (const Doc::Line& line : doc.lines()) count += line.text().find(answer) != std::string::npos;
      return count >= times && doc.lines().back().text() == "main[1] ";
    });
  };
  view->typeText("stop in ");  // the toolbar's command waits for the rest of the line
  typeKeys("Hello.main");
  key(Qt::Key_Return);
  // No thread is stopped yet, so there is no "main[1] " prompt to wait for, only the answer
  // itself.
  ASSERT_TRUE(waitFor([&] { return anyLineContains("Deferring breakpoint Hello.main"); })) << shown();
  // The string holds a backslash and an "n" as two characters, which typeText takes as an Enter.
  // Without them the text stays on the input line, as "stop in " did above.
  view->typeText("run\\n");
  ASSERT_TRUE(prompted("Breakpoint hit")) << shown();
  for (int step = 1; step <= 2; ++step) {
    view->typeText("next\\n");
    ASSERT_TRUE(prompted("Step completed", step)) << shown();
  }
  view->typeText("locals\\n");
  ASSERT_TRUE(prompted("answer = 42")) << shown();
  view->typeText("cont\\n");
  ASSERT_TRUE(waitForBanner()) << shown();
  EXPECT_TRUE(anyLineContains("hello 42")) << shown();
  EXPECT_TRUE(anyLineContains("The application exited")) << shown();
}

TEST_F(ViewTest, TheCellIsTheFontsAdvanceAndWideCharactersTakeTwo) {
  // Lines 2 to 5: sixty M and an x; sixty blanks and an x; a wide character and an x; two
  // blanks and an x.
  std::string bytes;
  for (int i = 0; i < 60; ++i) bytes += "4d ";
  bytes += "78 0a ";
  for (int i = 0; i < 60; ++i) bytes += "20 ";
  // The bytes e4 b8 ad are one wide character in UTF-8.
  bytes += "78 0a e4 b8 ad 78 0a 20 20 78";
  openJava("RawBytes", bytes);
  ASSERT_TRUE(waitForBanner());
  QFontMetricsF metrics(viewport()->font());
  // The cell is a whole number of pixels. If the text were drawn with the fractional advance
  // instead, the gap would add up: 0.2 pixels a character are 12 pixels after sixty.
  int cellWidth = qRound(metrics.horizontalAdvance(QLatin1Char('M')));
  int height = QFontMetrics(viewport()->font()).height();
  viewport()->repaint();
  QImage image = viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  auto cellImage = [&](int column, int line) {
    return image.copy(4 + column * cellWidth, line * height, cellWidth, height);
  };
  auto blank = [&](const QImage& part) {
    for (int y = 0; y < part.height(); ++y)
      for (int x = 0; x < part.width(); ++x)
        if (part.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
  };
  // Cell 60 holds the x and the cell after it is empty, so sixty M take exactly sixty cells.
  EXPECT_FALSE(blank(cellImage(60, 2)));
  EXPECT_TRUE(blank(cellImage(61, 2)));
  // Equal pixels mean that the x stands at the same place after letters as after blanks.
  EXPECT_EQ(cellImage(60, 2), cellImage(60, 3));
  // The wide character fills columns 0 and 1, which puts its x in column 2, just as two blanks do.
  EXPECT_EQ(cellImage(2, 4), cellImage(2, 5));
  EXPECT_TRUE(blank(cellImage(3, 4)));
}

TEST_F(ViewTest, DraggedSelectionIsCopied) {
  openJava("LineEcho", shownLines);
  ASSERT_TRUE(waitForLine("foo.bar(x) baz"));
  EXPECT_FALSE(view->canCopy());
  drag(cell(3, 5), cell(2, 7));
  ASSERT_TRUE(view->canCopy());
  view->copy();
  EXPECT_EQ(ui::clipboardText(), "e five\nline six\nli");
  // Shift-click moves the end; a plain click starts over.
  mouse(QEvent::MouseButtonPress, cell(4, 7), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  mouse(QEvent::MouseButtonRelease, cell(4, 7), Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
  view->copy();
  EXPECT_EQ(ui::clipboardText(), "e five\nline six\nline");
  mouse(QEvent::MouseButtonPress, cell(1, 2), Qt::LeftButton, Qt::LeftButton);
  mouse(QEvent::MouseButtonRelease, cell(1, 2), Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(view->canCopy());
  view->selectAll();
  EXPECT_TRUE(view->canCopy());
  view->copy();
  // Everything in the document is selected, the readers' first lines included, so only a stretch
  // of the text is looked for.
  EXPECT_NE(ui::clipboardText().find("l2\nl3\nl4\nline five"), std::string::npos);
}

TEST_F(ViewTest, DoubleClickSelectsAWordAndRightClickTypesIt) {
  openJava("LineEcho", shownLines);
  ASSERT_TRUE(waitForLine("foo.bar(x) baz"));
  QTest::mouseDClick(viewport(), Qt::LeftButton, {}, cell(4, 8));
  ASSERT_TRUE(view->canCopy());
  view->copy();
  EXPECT_EQ(ui::clipboardText(), "foo.bar(x)");
  mouse(QEvent::MouseButtonPress, cell(0, 0), Qt::RightButton, Qt::RightButton);
  // The selected word lands on the input line but is not sent until the Enter.
  EXPECT_EQ(input(), "foo.bar(x)");
  key(Qt::Key_Return);
  ASSERT_TRUE(waitForLine("[foo.bar(x)]"));
  ui::setClipboardText("pasted\n");  // a line break at the end sends the line at once
  ASSERT_TRUE(view->canPaste());
  view->paste();
  ASSERT_TRUE(waitForLine("[pasted]"));
}

TEST_F(ViewTest, RightClickWithoutSelectionShowsTheHintForEightSeconds) {
  openJava("LineEcho", "l2");
  ASSERT_TRUE(waitForLine("l2"));
  mouse(QEvent::MouseButtonPress, cell(0, 0), Qt::RightButton, Qt::RightButton);
  QWidget* shown = hint();
  // Stops here without a hint, as the pointer is used below.
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(shown->pos(), QPoint(20, 20));
  EXPECT_EQ(input(), "");
  // Four seconds more than the hint should last, to allow for a slow machine.
  EXPECT_TRUE(waitFor([&] { return !shown->isVisible(); }, 12000));
  // A click hides it at once.
  mouse(QEvent::MouseButtonPress, cell(0, 0), Qt::RightButton, Qt::RightButton);
  // The same widget shows again, so the view hides its hint and does not delete it.
  EXPECT_TRUE(shown->isVisible());
  mouse(QEvent::MouseButtonPress, cell(0, 0), Qt::LeftButton, Qt::LeftButton);
  EXPECT_FALSE(shown->isVisible());
}

TEST_F(ViewTest, FunctionKeysGoToTheHandlerWithTheirGroup) {
  openJava("LineEcho");
  std::vector<std::pair<int, int>> pressed;
  view->setFunctionKeyHandler([&](int index, int group) { pressed.push_back({index, group}); });
  key(Qt::Key_F10);
  key(Qt::Key_F9, Qt::ControlModifier);
  key(Qt::Key_F5, Qt::AltModifier | Qt::ControlModifier);
  key(Qt::Key_F12, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  // The index counts from F5, so F10 is 5 and F12 is 7. The group adds 1 for Shift, 2 for Ctrl and
  // 4 for Alt: Ctrl with Alt gives 6, all three give 7.
  std::vector<std::pair<int, int>> expected = {{5, 0}, {4, 2}, {0, 6}, {7, 7}};
  EXPECT_EQ(pressed, expected);
  // Function keys leave nothing on the input line.
  EXPECT_EQ(input(), "");
}

TEST_F(ViewTest, SaveDisplayAndRecordingUseTheSaveDialog) {
  openJava("LineEcho", "one two");
  // The line end after "two" has to be in the document, since the saved text below includes the
  // empty line it starts.
  ASSERT_TRUE(waitForCompleteLine("two"));
  auto dir = testenv::freshFolder("save");
  script->answerFiles({(dir / "all.txt").string()});
  view->saveDisplay();
  ASSERT_EQ(script->fileRequests().size(), 1u);
  EXPECT_TRUE(script->fileRequests()[0].save);
  EXPECT_TRUE(script->fileRequests()[0].overwritePrompt);
  // Each stored line is written with a line feed: the readers' two empty lines, the two arguments
  // and the open last line.
  EXPECT_EQ(testenv::readFile(dir / "all.txt"), "\n\none\ntwo\n\n");
  EXPECT_FALSE(view->isRecording());

  script->answerFiles({(dir / "rec.txt").string()});
  ASSERT_TRUE(view->startRecording());
  // The second dialog opens in the folder of the file saved before.
  EXPECT_EQ(script->fileRequests()[1].initialFolder, dir.string() + "/");
  EXPECT_TRUE(view->isRecording());
  typeKeys("three");
  key(Qt::Key_Return);
  ASSERT_TRUE(waitForCompleteLine("[three]"));
  view->stopRecording();
  // The recording holds what was added after it began, the typed line as well as the answer, and
  // nothing of the earlier output.
  EXPECT_EQ(testenv::readFile(dir / "rec.txt"), "three\n[three]\n");

  script->answerFiles({});  // cancelled
  EXPECT_FALSE(view->startRecording());
  script->answerFiles({"/no/such/folder/x.txt"});
  EXPECT_FALSE(view->startRecording());
  // Both attempts leave a message. The system's reason comes first; it is empty for the cancelled
  // dialog.
  ASSERT_EQ(script->messages().size(), 2u);
  EXPECT_EQ(script->messages()[0], "\nCan't open output file.");
  EXPECT_EQ(script->messages()[1], "No such file or directory\nCan't open output file.");
}

TEST_F(ViewTest, ALongLineIsSavedAndCopiedAsOneLine) {
  openJava("LongLine");
  ASSERT_TRUE(waitForBanner());
  // The two lines the readers start, the program's line, the end of its output, the banner of two lines.
  const std::string expected = "\n\n" + longlines::letters(200000) + "\n\n" + ConsoleRun::endBanner + "\n" +
                               ConsoleRun::exitLine(0) + "\n";
  auto dir = testenv::freshFolder("long");
  script->answerFiles({(dir / "all.txt").string()});
  view->saveDisplay();
  std::string saved = testenv::readFile(dir / "all.txt");
  // Saving ends the last line with a line feed too, which copying does not, so the saved text is
  // one character longer than the copied one.
  EXPECT_EQ(longlines::lineLengths(saved), longlines::lineLengths(expected + "\n"));
  EXPECT_TRUE(saved == expected + "\n");
  view->selectAll();
  view->copy();
  std::string copied = ui::clipboardText();
  // The store keeps the long line in parts, so a part copied as a line of its own would show up
  // here as an extra length.
  EXPECT_EQ(longlines::lineLengths(copied), longlines::lineLengths(expected));
  EXPECT_TRUE(copied == expected);
}

TEST_F(ViewTest, ShrinkingKeepsTheLastLineInSightUnlessScrolledBack) {
  std::string arguments;
  for (int i = 0; i < 80; ++i) arguments += " l" + std::to_string(i);
  openJava("LineEcho", arguments);
  ASSERT_TRUE(waitForCompleteLine("l79"));
  auto* area = static_cast<QAbstractScrollArea*>(view->widget());
  QScrollBar* bar = area->verticalScrollBar();
  int lineHeight = QFontMetrics(viewport()->font()).height();
  // The row of the lowest visible pixel. With rows of 16 pixels, a bar at 1028 and a height of 300
  // give 1327 / 16, which is row 82.
  auto lastShownRow = [&] { return (bar->value() + viewport()->height() - 1) / lineHeight; };
  auto lastLine = [&] {
    std::lock_guard<std::mutex> lock(doc.lock());
    return doc.lineCount() - 1;
  };
  // The view may scroll later than the document grows, so the bottom position is waited for before
  // the sizes change.
  ASSERT_TRUE(waitFor([&] { return lastShownRow() >= lastLine(); }));
  ASSERT_GT(lastLine() * lineHeight, 480);  // more lines than fit

  for (int height : {300, 120}) {
    // Shrinking the widget takes rows away at the bottom, so the bar has to move for the last line
    // to stay visible.
    area->resize(800, height);
    EXPECT_GE(lastShownRow(), lastLine()) << height;
    EXPECT_LE(lastShownRow(), lastLine() + 1) << height;  // at the bottom, not past it
  }
  bar->setValue(3 * lineHeight);  // the user scrolls back
  area->resize(800, 90);
  // Once the user has scrolled back, neither a smaller nor a larger height may move the position.
  EXPECT_EQ(bar->value(), 3 * lineHeight);
  area->resize(800, 200);
  EXPECT_EQ(bar->value(), 3 * lineHeight);
  typeKeys("x");  // typing brings the input line back
  EXPECT_GE(lastShownRow(), lastLine());
}
