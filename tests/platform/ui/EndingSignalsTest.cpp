/*
 * Sends real signals to the test process while a ui::EndingSignals is in scope, and checks which
 * signal reaches its handler, on which thread, and what the signal dispositions are afterwards.
 * The tests turn the event loop through Received::wait before they read what was recorded.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QTest>
#include <thread>
#include <vector>

#include "platform/ui/EndingSignals.h"
#include "platform/ui/UiThread.h"

namespace {

using Signals = std::vector<int>;

// With no new action given, sigaction changes nothing and just reports the current one.
sighandler_t dispositionOf(int signal) {
  struct sigaction now {};
  sigaction(signal, nullptr, &now);
  return now.sa_handler;
}

// Records the signals that reach the handler, and whether each came on the UI thread.
struct Received {
  Signals numbers;
  bool onUiThread = true;
  void operator()(int signal) {
    numbers.push_back(signal);
    onUiThread = onUiThread && ui::isUiThread();
  }
  bool wait() {
    return QTest::qWaitFor([&] { return !numbers.empty(); }, 10000);
  }
};

TEST(EndingSignalsTest, TheFirstSignalFromAnyThreadReachesTheHandlerOnTheUiThread) {
  Received received;
  {
    ui::EndingSignals endingSignals([&](int signal) { received(signal); });
    // The join puts SIGINT before SIGTERM, so the expected first signal is certain.
    std::thread([] { kill(getpid(), SIGINT); }).join();
    raise(SIGTERM);
    ASSERT_TRUE(received.wait());
    // One more turn of the loop gives a second call the chance to show itself.
    QCoreApplication::processEvents();
    // The end is under way after the first: the second changes nothing.
    EXPECT_EQ(received.numbers, Signals{SIGINT});
    EXPECT_TRUE(received.onUiThread);
  }
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) EXPECT_EQ(dispositionOf(signal), SIG_DFL) << signal;
}

TEST(EndingSignalsTest, ASignalIgnoredBeforeStaysIgnored) {
  // As under nohup.
  signal(SIGHUP, SIG_IGN);
  Received received;
  {
    ui::EndingSignals endingSignals([&](int signal) { received(signal); });
    EXPECT_EQ(dispositionOf(SIGHUP), SIG_IGN);
    raise(SIGHUP);
    raise(SIGTERM);
    ASSERT_TRUE(received.wait());
    EXPECT_EQ(received.numbers, Signals{SIGTERM});
  }
  EXPECT_EQ(dispositionOf(SIGHUP), SIG_IGN);
  // Dispositions belong to the whole process, so the default is put back for later tests.
  signal(SIGHUP, SIG_DFL);
}

}  // namespace
