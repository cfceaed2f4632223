#pragma once
#include <functional>
#include <memory>
#include <string>

namespace ui {

// The UI thread's wait for work that runs on other threads (a batch run of a tool). The window
// keeps painting. For the first half second the wait takes no user input; then a progress
// window shows what runs, with a busy bar and Cancel, and keeps the other windows from input.
// While a wait lasts, the ticks of ui::Timer are held back, so that no timer starts other work.
class BatchWait {
 public:
  static constexpr int progressDelayMs = 500;

  // `what` is the text that the progress window shows.
  explicit BatchWait(std::string what);
  ~BatchWait();
  BatchWait(const BatchWait&) = delete;
  BatchWait& operator=(const BatchWait&) = delete;

  // Waits until finish(). `onCancel` runs on the UI thread when Cancel is pressed, or when the
  // program is to end; the wait still lasts until finish(). False when cancelled.
  bool wait(std::function<void()> onCancel);
  // From any thread: the work is done, the wait ends.
  void finish();

  // What Cancel does, as the button does it; only while the progress window shows.
  void cancel();
  const std::string& text() const { return what_; }
  bool progressShown() const;

  // Whether a wait is in progress on the UI thread.
  static bool active();

 private:
  void showProgress();
  void hideProgress();

  struct Impl;
  std::string what_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui
