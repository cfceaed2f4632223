#pragma once
#include <functional>
#include <memory>
#include <string>

namespace ui {

// A repeating timer on the UI thread. Its ticks are left out while a batch wait lasts.
class Timer {
 public:
  explicit Timer(std::function<void()> onTimeout);
  ~Timer();
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  void start(int intervalMs);
  void stop();
  bool isActive() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The wait cursor while the object lives.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

std::string clipboardText();
void setClipboardText(const std::string& text);

// From any thread: runs `call` on the UI thread soon.
void postToUi(std::function<void()> call);

// From any thread: asks for `call` to run on the UI thread. While one request waits, more
// requests add nothing, so a flood of them queues one event. Destroy it on the UI thread after
// the threads that request have stopped.
class CoalescedCall {
 public:
  explicit CoalescedCall(std::function<void()> call);
  ~CoalescedCall();
  CoalescedCall(const CoalescedCall&) = delete;
  CoalescedCall& operator=(const CoalescedCall&) = delete;
  void request();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The application object of the process, made first in main.
class Application {
 public:
  Application(int& argc, char** argv, const std::string& displayName);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  // Runs the event loop until the program ends; returns the exit code. Returns at once when
  // the end was requested before.
  int run();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui
