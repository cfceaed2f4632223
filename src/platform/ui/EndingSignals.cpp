#include "platform/ui/EndingSignals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <iterator>

#include "platform/ui/UiThread.h"

namespace ui {
namespace {

constexpr int endingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the pipe that carries a caught signal's number to the event loop; lock-free,
// so the handler may read it on any thread.
std::atomic<int> wakeFd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

// Only what is async-signal-safe: one byte into a non-blocking pipe.
void noteSignal(int signal) {
  int saved = errno;
  unsigned char number = static_cast<unsigned char>(signal);
  if (int fd = wakeFd.load(); fd >= 0) {
    // A full pipe holds a signal already: this one changes nothing.
    ssize_t written = write(fd, &number, 1);
    static_cast<void>(written);
  }
  errno = saved;
}

}  // namespace

struct EndingSignals::Impl {
  std::function<void(int)> onSignal;
  int fds[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier;
  struct sigaction former[std::size(endingSignals)];
  bool caught[std::size(endingSignals)] = {};
  bool signalled = false;

  void takeSignals() {
    unsigned char numbers[16];
    ssize_t count;
    while ((count = read(fds[0], numbers, sizeof numbers)) > 0) {
      if (signalled) continue;
      signalled = true;
      onSignal(numbers[0]);
    }
  }
};

EndingSignals::EndingSignals(std::function<void(int signal)> onSignal) : impl_(std::make_unique<Impl>()) {
  checkUiThread("EndingSignals");
  impl_->onSignal = std::move(onSignal);
  // Without the pipe the signals keep their default action.
  if (pipe2(impl_->fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeFd = impl_->fds[1];
  impl_->notifier = std::make_unique<QSocketNotifier>(impl_->fds[0], QSocketNotifier::Read);
  QObject::connect(impl_->notifier.get(), &QSocketNotifier::activated, [impl = impl_.get()] { impl->takeSignals(); });
  struct sigaction caught {};
  caught.sa_handler = noteSignal;
  sigemptyset(&caught.sa_mask);
  // The reads and waits of the run's threads go on where the signal met them.
  caught.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(endingSignals); ++i) {
    sigaction(endingSignals[i], nullptr, &impl_->former[i]);
    if (impl_->former[i].sa_handler == SIG_IGN) continue;
    impl_->caught[i] = sigaction(endingSignals[i], &caught, nullptr) == 0;
  }
}

EndingSignals::~EndingSignals() {
  checkUiThread("~EndingSignals");
  for (std::size_t i = 0; i < std::size(endingSignals); ++i)
    if (impl_->caught[i]) sigaction(endingSignals[i], &impl_->former[i], nullptr);
  wakeFd = -1;
  impl_->notifier.reset();
  for (int fd : impl_->fds)
    if (fd >= 0) close(fd);
}

}  // namespace ui
