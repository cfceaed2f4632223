/*
 * Runs ui::BatchWait with wait() on the calling thread and finish() on a second one. wait() gives
 * true when the work ends by itself and false after a cancel, and the cases check that together
 * with the progress window, the active() flag and the script's records. The threads capture the
 * wait by reference, so they are joined before it leaves scope. The last case runs in a child
 * process because it calls ui::endProcess.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/ui/BatchWait.h"
#include "platform/ui/Interface.h"
#include "platform/ui/ScriptedInterface.h"
#include "platform/ui/Services.h"

namespace {

// Passes over hidden dialogs, so null means that none is on screen, even if one still exists.
QProgressDialog* progressWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* progress = qobject_cast<QProgressDialog*>(widget); progress && progress->isVisible()) return progress;
  return nullptr;
}

TEST(BatchWait, WorkDoneWithinHalfASecondShowsNoWindow) {
  ui::testing::ScriptedUi script;
  ui::BatchWait wait("javac X.java");
  std::thread worker([&wait] { wait.finish(); });
  // The worker may call finish() before wait() is entered; the result has to be true in either
  // order.
  EXPECT_TRUE(wait.wait([] { FAIL() << "cancelled"; }));
  worker.join();
  EXPECT_FALSE(wait.progressShown());
  EXPECT_TRUE(script->records().empty());
  EXPECT_FALSE(ui::BatchWait::active());
}

// Counts its paintings and tells a waiting thread of each.
class PaintCounter : public QWidget {
 public:
  int paints = 0;
  std::mutex lock;
  std::condition_variable painted;

 protected:
  // Runs on the UI thread while the worker reads the count, hence the lock.
  void paintEvent(QPaintEvent*) override {
    std::lock_guard<std::mutex> hold(lock);
    ++paints;
    painted.notify_all();
  }
};

TEST(BatchWait, TheWindowKeepsPaintingWhileTheWorkRuns) {
  ui::testing::ScriptedUi script;
  PaintCounter window;
  window.resize(100, 100);
  window.show();
  QCoreApplication::processEvents();
  ui::BatchWait wait("javac X.java");
  bool paintedDuringTheWait = false;
  std::thread worker([&] {
    std::unique_lock<std::mutex> hold(window.lock);
    int before = window.paints;
    hold.unlock();
    // Output arrives: the work asks for a repaint and goes on once it has been painted.
    ui::postToUi([&window] { window.update(); });
    hold.lock();
    // wait_for gives the lock up while it sleeps, so paintEvent can take it, and the predicate
    // catches a painting that came earlier. After ten seconds the worker goes on to finish(), so a
    // failure doesn't hang the case.
    paintedDuringTheWait =
        window.painted.wait_for(hold, std::chrono::seconds(10), [&] { return window.paints > before; });
    hold.unlock();
    wait.finish();
  });
  EXPECT_TRUE(wait.wait(nullptr));
  worker.join();
  EXPECT_TRUE(paintedDuringTheWait);
  EXPECT_FALSE(wait.progressShown());
}

TEST(BatchWait, TheProgressWindowShowsWhatRunsAndItsCancelButtonCancels) {
  ui::testing::ScriptedUi script;
  ui::BatchWait wait("jar cvf a.jar *.class");
  bool activeInside = false;
  struct Seen {
    QString label;
    int minimum = -1, maximum = -1;
    bool modal = false;
  } seen;
  // The values are copied into seen because the window is gone once wait() returns.
  script->onProgress([&](ui::BatchWait&) {
    activeInside = ui::BatchWait::active();
    QProgressDialog* progress = progressWindow();
    ASSERT_NE(progress, nullptr);
    seen = {progress->labelText(), progress->minimum(), progress->maximum(), progress->isModal()};
    QPushButton* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Cancel");
    QTest::mouseClick(cancel, Qt::LeftButton);
  });
  int cancels = 0;
  // The work ends some time after Cancel, on another thread.
  std::thread worker;
  EXPECT_FALSE(wait.wait([&] {
    ++cancels;
    // A second cancel would assign to a joinable thread, which terminates the program.
    worker = std::thread([&wait] { wait.finish(); });
  }));
  worker.join();
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(activeInside);
  EXPECT_EQ(seen.label, "jar cvf a.jar *.class");
  EXPECT_EQ(seen.minimum, 0);  // a busy bar
  EXPECT_EQ(seen.maximum, 0);
  EXPECT_TRUE(seen.modal);
  EXPECT_EQ(progressWindow(), nullptr);
  EXPECT_EQ(script->records(),
            (std::vector<ui::testing::Record>{{ui::testing::Record::Kind::Progress, "jar cvf a.jar *.class"}}));
}

// In a child process: the program's end during a wait cancels the work and awaits its end.
void endDuringAWait() {
  ui::installInterface(nullptr);
  ui::postToUi([] { ui::endProcess(3); });
  ui::BatchWait wait("never-ends");
  int cancels = 0;
  std::thread worker;
  bool completed = wait.wait([&] {
    ++cancels;
    worker = std::thread([&wait] { wait.finish(); });
  });
  worker.join();
  bool ok = !completed && cancels == 1 && !ui::BatchWait::active();
  // _Exit flushes no streams, so this comes first.
  std::fflush(nullptr);
  std::_Exit(ok ? 0 : 1);
}

TEST(BatchWaitDeathTest, TheProgramsEndCancelsTheWork) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(endDuringAWait(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
