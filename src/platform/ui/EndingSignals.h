#pragma once
#include <functional>
#include <memory>

namespace ui {

// The signals that ask the program to end: SIGTERM (a kill, the session's end), SIGHUP (the
// terminal went away) and SIGINT (Ctrl+C in the terminal it was started from). While the object
// lives they no longer end the process at once, which would leave the programs it started
// running: the first of them calls `onSignal` with its number on the UI thread, from the event
// loop, and that ends the program as it always ends (endProcess), so that destructors run and
// children are reaped. Later ones change nothing. A signal that the program was started with
// ignored (nohup) stays ignored.
//
// One object per process, made and destroyed on the UI thread after the Application; the
// destructor puts the former dispositions back.
class EndingSignals {
 public:
  explicit EndingSignals(std::function<void(int signal)> onSignal);
  ~EndingSignals();
  EndingSignals(const EndingSignals&) = delete;
  EndingSignals& operator=(const EndingSignals&) = delete;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace ui
