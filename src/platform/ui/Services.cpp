#include "platform/ui/Services.h"

#include <QApplication>
#include <QClipboard>
#include <QTimer>
#include <atomic>

#include "platform/ui/BatchWait.h"
#include "platform/ui/Interface.h"
#include "platform/ui/UiThread.h"
#include "platform/ui/WindowTitle.h"

namespace ui {

struct Timer::Impl {
  QTimer timer;
};

Timer::Timer(std::function<void()> onTimeout) : impl_(std::make_unique<Impl>()) {
  checkUiThread("Timer");
  // A tick that falls into a batch wait is left out: no timer starts work while a tool runs.
  QObject::connect(&impl_->timer, &QTimer::timeout, [call = std::move(onTimeout)] {
    if (!BatchWait::active()) call();
  });
}

Timer::~Timer() { checkUiThread("~Timer"); }

void Timer::start(int intervalMs) {
  checkUiThread("Timer::start");
  impl_->timer.start(intervalMs);
}

void Timer::stop() {
  checkUiThread("Timer::stop");
  impl_->timer.stop();
}

bool Timer::isActive() const {
  checkUiThread("Timer::isActive");
  return impl_->timer.isActive();
}

WaitCursor::WaitCursor() {
  checkUiThread("WaitCursor");
  QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() { QApplication::restoreOverrideCursor(); }

std::string clipboardText() {
  checkUiThread("clipboardText");
  return QGuiApplication::clipboard()->text().toStdString();
}

void setClipboardText(const std::string& text) {
  checkUiThread("setClipboardText");
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void postToUi(std::function<void()> call) {
  if (!QCoreApplication::instance()) return;
  QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

struct CoalescedCall::Impl {
  std::function<void()> call;
  std::atomic<bool> pending{false};
  QObject context;  // its destruction drops a queued request
};

CoalescedCall::CoalescedCall(std::function<void()> call) : impl_(std::make_unique<Impl>()) {
  checkUiThread("CoalescedCall");
  impl_->call = std::move(call);
}

CoalescedCall::~CoalescedCall() { checkUiThread("~CoalescedCall"); }

void CoalescedCall::request() {
  if (impl_->pending.exchange(true)) return;
  Impl* impl = impl_.get();
  QMetaObject::invokeMethod(
      &impl->context,
      [impl] {
        impl->pending = false;
        impl->call();
      },
      Qt::QueuedConnection);
}

struct Application::Impl {
  Impl(int& argc, char** argv) : app(argc, argv) {}
  QApplication app;
};

Application::Application(int& argc, char** argv, const std::string& displayName)
    : impl_(std::make_unique<Impl>(argc, argv)) {
  // Titles carry the name themselves, so that one that holds it already does not get it twice.
  setProgramName(QString::fromStdString(displayName));
  // Closing the last window does not end the program; endProcess does.
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

Application::~Application() = default;

int Application::run() {
  checkUiThread("Application::run");
  if (processEndRequested()) return requestedExitCode();
  int code = QApplication::exec();
  return processEndRequested() ? requestedExitCode() : code;
}

}  // namespace ui
