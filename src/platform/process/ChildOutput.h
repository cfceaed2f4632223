#pragma once
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>

#include "platform/process/ChildProcess.h"

namespace proc {

// The end of a run whose output Orvane reads. Two threads of its own read the child's output
// pipes and hand each chunk to a handler; the run has ended once the child has ended and both
// pipes are at their end, or, when something the child started still holds one open, once
// nothing has arrived for the settle time. That end is reported once.
//
// Threads: start, pipesAtEnd and stop are called by the owner, never from a handler. The
// handlers run on the watch's threads, one at a time, and never after stop() has returned, so
// they may use whatever the owner keeps until then. A reader whose pipe is still held open when
// the watch stops is left to drain it: it owns the pipe and nothing of the owner's.
class ChildOutput {
 public:
  // A chunk of at most ChildProcess::ReadLimit bytes; once per pipe, a size of 0 says that the
  // pipe is at its end.
  using ChunkHandler = std::function<void(ChildProcess::Output which, const char* data, std::size_t size)>;
  using EndHandler = std::function<void()>;

  static constexpr std::chrono::milliseconds settleTime{400};

  ChildOutput() = default;
  ~ChildOutput();  // stops
  ChildOutput(const ChildOutput&) = delete;
  ChildOutput& operator=(const ChildOutput&) = delete;

  // Takes both output pipes of a started `child` and watches them, once per object. The child
  // object must live until stop(); chunks keep coming after the end until then.
  void start(ChildProcess& child, ChunkHandler onChunk, EndHandler onEnd);
  bool started() const { return state_ != nullptr; }

  // Waits at most `wait` for both pipes to be at their end; whether they are. Before stop().
  bool pipesAtEnd(std::chrono::milliseconds wait);

  // No handler runs after this. Waits for a handler that runs, not for the pipes.
  void stop();

 private:
  struct State;
  static void read(std::shared_ptr<State> state, ChildProcess::Output which);
  static void watch(std::shared_ptr<State> state);

  std::shared_ptr<State> state_;
  std::thread readers_[2];
  std::thread watcher_;
};

}  // namespace proc
