/*
 * Tests the services around the interface: the UI thread check, posted and merged calls, the end
 * of the process, timer, clipboard, wait cursor, beeps and filter strings. Posted work runs only
 * when the UI thread's event loop turns, so the tests call processEvents before they look at
 * results. Checks that abort or end the process run as death tests in a child.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <atomic>
#include <thread>

#include "platform/ui/Dialog.h"
#include "platform/ui/Interface.h"
#include "platform/ui/QtInterface.h"
#include "platform/ui/Services.h"
#include "platform/ui/UiThread.h"
#include "resources/templates/SampleIds.h"
#include "support/TestEnv.h"

namespace {

TEST(UiThreadDeathTest, EveryEntryPointRefusesOtherThreads) {
  // The threadsafe style starts the test program anew for the child, because a plain fork is
  // unreliable once other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_TRUE(ui::isUiThread());
  // A beep first fetches the current interface, so the refusal names currentInterface and not
  // beep.
  EXPECT_DEATH(std::thread([] { ui::beep(ui::BeepKind::Warning); }).join(),
               "ui: currentInterface called outside the UI thread");
  EXPECT_DEATH(std::thread([] { ui::setClipboardText("x"); }).join(),
               "ui: setClipboardText called outside the UI thread");
}

// In a child process: the Qt interface's end leaves a running modal dialog and keeps new ones shut.
void endWhileADialogRuns() {
  // Leaves the real interface in charge, so that endProcess takes effect and is not just recorded.
  ui::installInterface(nullptr);
  // Posted before doModal because that call blocks; the end then arrives inside the dialog's own
  // event loop.
  ui::postToUi([] { ui::endProcess(3); });
  ui::Dialog running(tpl::sampleDialog::templateId);
  int first = running.doModal();  // returns once the posted end arrives
  ui::Dialog later(tpl::sampleDialog::templateId);
  // The end has been requested by now, so the dialog must give IdCancel without waiting for
  // anyone.
  int second = later.doModal();
  bool ok =
      first == ui::IdCancel && second == ui::IdCancel && ui::processEndRequested() && ui::requestedExitCode() == 3;
  // _Exit runs no destructors and flushes no streams, so pending output is written first. The exit
  // code carries the result to the parent.
  std::fflush(nullptr);
  std::_Exit(ok ? 0 : 1);
}

TEST(EndProcessDeathTest, EndsEveryEventLoopAndOpensNothingMore) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(endWhileADialogRuns(), ::testing::ExitedWithCode(0), "");
}

TEST(PostToUi, RunsCallsOfOtherThreadsOnTheUiThread) {
  std::atomic<bool> onUiThread{false};
  std::thread([&] { ui::postToUi([&] { onUiThread = ui::isUiThread(); }); }).join();
  // Joining the thread proves that the call was posted, yet it must not have run before the loop
  // turns.
  EXPECT_FALSE(onUiThread);
  QCoreApplication::processEvents();
  EXPECT_TRUE(onUiThread);
}

TEST(PostToUi, AFloodOfRequestsQueuesOneCall) {
  int calls = 0;
  ui::CoalescedCall repaint([&] { ++calls; });
  // The event loop stands still while both threads run, so all 20000 requests fall into one
  // waiting period and merge into a single call.
  std::thread first([&] {
    for (int i = 0; i < 10000; ++i) repaint.request();
  });
  std::thread second([&] {
    for (int i = 0; i < 10000; ++i) repaint.request();
  });
  first.join();
  second.join();
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 1);
  repaint.request();  // once run, the next request queues again
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 2);
  {
    // The object dies with its request still queued. Running the callback afterwards would raise
    // the count to 3.
    ui::CoalescedCall gone([&] { ++calls; });
    gone.request();
  }
  QCoreApplication::processEvents();  // a destroyed call's request is dropped
  EXPECT_EQ(calls, 2);
}

TEST(Timer, RepeatsUntilStopped) {
  int ticks = 0;
  ui::Timer timer([&] { ++ticks; });
  EXPECT_FALSE(timer.isActive());
  timer.start(5);
  EXPECT_TRUE(timer.isActive());
  // Three ticks show that the timer repeats; qWaitFor turns the event loop that delivers them.
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }));
  timer.stop();
  // Taken after the stop, so that a tick delivered later would show as a difference.
  int stopped = ticks;
  QCoreApplication::processEvents();
  EXPECT_EQ(ticks, stopped);
}

TEST(Services, ClipboardAndWaitCursor) {
  ui::setClipboardText("copied line\nsecond");
  EXPECT_EQ(ui::clipboardText(), "copied line\nsecond");
  {
    ui::WaitCursor wait;
    ASSERT_TRUE(QApplication::overrideCursor());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  }
  // Qt returns null when no override is set, so leaving the scope has restored the cursor.
  EXPECT_FALSE(QApplication::overrideCursor());
}

TEST(QtInterface, BeepsWithTheDesktopsSoundsAndTheBellWhenNonePlays) {
  std::vector<std::string> asked;
  int bells = 0;
  bool plays = true;
  // The first function tries to play a sound by its event id and says whether it did; the second
  // rings the bell. Replacing both lets the test run without sound.
  ui::QtInterface qt({[&](const std::string& eventId) {
                        asked.push_back(eventId);
                        return plays;
                      },
                      [&] { ++bells; }});
  qt.beep(ui::BeepKind::Information);
  qt.beep(ui::BeepKind::Warning);
  EXPECT_EQ(asked, (std::vector<std::string>{"dialog-information", "dialog-warning"}));
  EXPECT_EQ(bells, 0);
  plays = false;  // no sound server, or no such sound
  qt.beep(ui::BeepKind::Warning);
  EXPECT_EQ(asked.back(), "dialog-warning");
  EXPECT_EQ(bells, 1);
}

TEST(QtInterface, TurnsFilterStringsIntoNameFilters) {
  EXPECT_EQ(ui::qtNameFilters("Java source files|*.java||").toStdString(), "Java source files (*.java)");
  // Pairs are joined by two semicolons, the separator that Qt expects between name filters.
  EXPECT_EQ(ui::qtNameFilters("javac|javac|all files|*.*||").toStdString(), "javac (javac);;all files (*.*)");
  // Semicolons between patterns become spaces within one pair of parentheses.
  EXPECT_EQ(ui::qtNameFilters("executables|*.exe;*.com;*.jar||").toStdString(), "executables (*.exe *.com *.jar)");
  EXPECT_EQ(ui::qtNameFilters("").toStdString(), "");
  // A description that already ends with its pattern in parentheses does not get it a second time.
  EXPECT_EQ(ui::qtNameFilters("java source files (*.java)|*.java||").toStdString(), "java source files (*.java)");
}

}  // namespace
