#include "platform/ui/BatchWait.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <condition_variable>
#include <mutex>

#include "platform/ui/Interface.h"
#include "platform/ui/OwnerWindow.h"
#include "platform/ui/UiThread.h"
#include "platform/ui/WindowTitle.h"

namespace ui {
namespace {
int activeWaits = 0;
}

struct BatchWait::Impl {
  QObject context;  // where finish() wakes the loop; its destruction drops a late call
  QEventLoop* loop = nullptr;
  std::unique_ptr<QProgressDialog> progress;
  std::function<void()> onCancel;
  bool delayOver = false;
  bool cancelled = false;

  std::mutex lock;
  std::condition_variable doneSignal;
  bool done = false;  // set by finish(), from any thread

  bool isDone() {
    std::lock_guard<std::mutex> hold(lock);
    return done;
  }
  void blockUntilDone() {
    std::unique_lock<std::mutex> hold(lock);
    doneSignal.wait(hold, [this] { return done; });
  }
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
  {
    std::lock_guard<std::mutex> hold(impl->lock);
    impl->done = true;
  }
  impl->doneSignal.notify_all();
  QMetaObject::invokeMethod(
      &impl->context, [impl] { impl->quitLoop(); }, Qt::QueuedConnection);
}

void BatchWait::cancel() {
  checkUiThread("BatchWait::cancel");
  if (!impl_->progress || impl_->cancelled) return;
  impl_->cancelled = true;
  if (impl_->onCancel) impl_->onCancel();
  impl_->quitLoop();
}

void BatchWait::showProgress() {
  impl_->progress = std::make_unique<QProgressDialog>(QString::fromStdString(what_), "Cancel", 0, 0, ownerWindow());
  QProgressDialog& progress = *impl_->progress;
  progress.setWindowTitle(programName());
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  // Cancel is the button, Escape and closing the window.
  QObject::connect(&progress, &QProgressDialog::canceled, &impl_->context, [this] { cancel(); });
  progress.show();
  QApplication::setOverrideCursor(Qt::BusyCursor);
  // Told from inside the wait, once the window is up; not after the wait has ended.
  QTimer::singleShot(0, &impl_->context, [this] {
    if (impl_->progress) currentInterface().progressShown(*this);
  });
}

void BatchWait::hideProgress() {
  QApplication::restoreOverrideCursor();
  impl_->progress.reset();
}

bool BatchWait::wait(std::function<void()> onCancel) {
  checkUiThread("BatchWait::wait");
  impl_->onCancel = std::move(onCancel);
  ++activeWaits;
  QEventLoop loop;
  impl_->loop = &loop;
  QTimer delay;
  delay.setSingleShot(true);
  QObject::connect(&delay, &QTimer::timeout, &loop, [this] {
    impl_->delayOver = true;
    impl_->quitLoop();
  });
  delay.start(progressDelayMs);
  while (!impl_->isDone()) {
    if (processEndRequested()) {
      // No loop runs any more: the work is cancelled and its end awaited here.
      if (!impl_->cancelled && impl_->onCancel) impl_->onCancel();
      impl_->cancelled = true;
      impl_->blockUntilDone();
      break;
    }
    if (impl_->delayOver && !impl_->progress && !impl_->cancelled) showProgress();
    if (impl_->progress && impl_->cancelled) hideProgress();
    // Painting goes on; input waits, as under a wait cursor, except for the progress window.
    const bool takeInput = impl_->progress && !impl_->cancelled;
    if (!impl_->isDone()) loop.exec(takeInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  }
  if (impl_->progress) hideProgress();
  impl_->loop = nullptr;
  --activeWaits;
  return !impl_->cancelled;
}

}  // namespace ui
