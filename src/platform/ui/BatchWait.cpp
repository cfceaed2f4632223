#include "platform/ui/BatchWait.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include "platform/ui/Interface.h"
#include "platform/ui/UiThread.h"

namespace ui {
namespace {
int activeWaits = 0;
}

struct BatchWait::Impl {
  QObject context;  // where finish() is delivered; its destruction drops a late delivery
  QEventLoop* loop = nullptr;
  std::unique_ptr<QProgressDialog> progress;
  std::function<void()> onCancel;
  bool finished = false;
  bool cancelled = false;

  void quitLoop() {
    if (loop) loop->quit();
  }
};

BatchWait::BatchWait(std::string what) : what_(std::move(what)), impl_(std::make_unique<Impl>()) {
  checkUiThread("BatchWait");
}

BatchWait::~BatchWait() { checkUiThread("~BatchWait"); }

bool BatchWait::active() { return activeWaits > 0; }

bool BatchWait::progressShown() const { return impl_->progress != nullptr; }

void BatchWait::finish() {
  Impl* impl = impl_.get();
  QMetaObject::invokeMethod(
      &impl->context,
      [impl] {
        impl->finished = true;
        impl->quitLoop();
      },
      Qt::QueuedConnection);
}

void BatchWait::cancel() {
  checkUiThread("BatchWait::cancel");
  if (!impl_->progress || impl_->cancelled) return;
  impl_->cancelled = true;
  if (impl_->onCancel) impl_->onCancel();
  impl_->quitLoop();
}

bool BatchWait::wait(std::function<void()> onCancel) {
  checkUiThread("BatchWait::wait");
  impl_->onCancel = std::move(onCancel);
  ++activeWaits;
  QEventLoop loop;
  impl_->loop = &loop;
  // Until the progress window shows, the wait stands for the wait cursor: painting goes on,
  // input waits.
  QTimer delay;
  delay.setSingleShot(true);
  QObject::connect(&delay, &QTimer::timeout, &loop, &QEventLoop::quit);
  delay.start(progressDelayMs);
  if (!impl_->finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (!impl_->finished) {
    impl_->progress = std::make_unique<QProgressDialog>(QString::fromStdString(what_), "Cancel", 0, 0,
                                                        QApplication::activeWindow());
    QProgressDialog& progress = *impl_->progress;
    progress.setWindowTitle(QGuiApplication::applicationDisplayName());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    // Cancel is the button and also Escape or closing the window.
    QObject::connect(&progress, &QProgressDialog::canceled, &impl_->context, [this] { cancel(); });
    progress.show();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    currentInterface().progressShown(*this);
    if (!impl_->finished && !impl_->cancelled) loop.exec();
    QApplication::restoreOverrideCursor();
    impl_->progress.reset();
    // After Cancel the work still ends; meanwhile input waits again.
    if (!impl_->finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
  }
  impl_->loop = nullptr;
  --activeWaits;
  return !impl_->cancelled;
}

}  // namespace ui
