/*
 * Two reader threads and one watcher share a State that outlives this object if need be. Each
 * reader gives its chunks to the chunk handler under the delivery mutex, then records progress
 * under the other mutex and signals the condition variable. The watcher sleeps on that variable
 * until the child has ended and its output has finished or gone quiet, then calls the end handler.
 * stop() shuts off delivery first, then wakes and joins the watcher, and last joins or detaches
 * each reader.
 */
#include "platform/process/ChildOutput.h"

#include <condition_variable>
#include <mutex>

namespace proc {
namespace {

int index(ChildProcess::Output which) { return which == ChildProcess::Output::Standard ? 0 : 1; }

}  // namespace

// Shared by the owner and the watch's threads; a reader left to drain holds it alone.
struct ChildOutput::State {
  State(ChunkHandler chunk, EndHandler end) : onChunk(std::move(chunk)), onEnd(std::move(end)) {}

  OutputPipe pipes[2];
  const ChunkHandler onChunk;
  const EndHandler onEnd;

  // Held while a handler runs.
  std::mutex delivery;
  // Read and cleared only under the delivery mutex, so once stop() has cleared it no handler is
  // running and none can begin.
  bool delivering = true;

  // The run's progress.
  std::mutex lock;
  std::condition_variable changed;
  bool childEnded = false;
  bool atEnd[2] = {false, false};
  unsigned long arrivals = 0;
  bool stopped = false;

  bool bothAtEnd() const { return atEnd[0] && atEnd[1]; }
};

ChildOutput::~ChildOutput() { stop(); }

void ChildOutput::start(ChildProcess& child, ChunkHandler onChunk, EndHandler onEnd) {
  if (state_) return;
  state_ = std::make_shared<State>(std::move(onChunk), std::move(onEnd));
  for (ChildProcess::Output which : {ChildProcess::Output::Standard, ChildProcess::Output::Error})
    state_->pipes[index(which)] = child.releaseOutput(which);
  child.whenEnded([state = state_] {
    {
      std::lock_guard<std::mutex> lock(state->lock);
      state->childEnded = true;
    }
    state->changed.notify_all();
  });
  readers_[0] = std::thread(read, state_, ChildProcess::Output::Standard);
  readers_[1] = std::thread(read, state_, ChildProcess::Output::Error);
  watcher_ = std::thread(watch, state_);
}

void ChildOutput::read(std::shared_ptr<State> state, ChildProcess::Output which) {
  const int i = index(which);
  char buffer[ChildProcess::ReadLimit];
  for (;;) {
    std::ptrdiff_t count = state->pipes[i].read(buffer, sizeof buffer);
    // A failed read counts as the end of the pipe, so the handler still gets its closing call of
    // size 0.
    const std::size_t size = count > 0 ? static_cast<std::size_t>(count) : 0;
    {
      // Delivery comes before the progress update: when the watcher sees both pipes at their end,
      // the last chunk has already been handled.
      std::lock_guard<std::mutex> delivery(state->delivery);
      if (state->delivering) state->onChunk(which, buffer, size);
    }
    {
      std::lock_guard<std::mutex> lock(state->lock);
      if (size == 0)
        state->atEnd[i] = true;
      else
        ++state->arrivals;
    }
    state->changed.notify_all();
    if (size == 0) return;
  }
}

void ChildOutput::watch(std::shared_ptr<State> state) {
  {
    std::unique_lock<std::mutex> lock(state->lock);
    state->changed.wait(lock, [&] { return state->childEnded || state->stopped; });
    while (!state->stopped && !state->bothAtEnd()) {
      // Each arrival starts the settle time afresh: with chunks 0 and 300 ms after the child's end
      // and none later, the wait gives up at about 700 ms.
      const unsigned long seen = state->arrivals;
      const bool moved = state->changed.wait_for(
          lock, settleTime, [&] { return state->stopped || state->bothAtEnd() || state->arrivals != seen; });
      if (!moved) break;
    }
    if (state->stopped) return;
  }
  // The progress lock is released by now, so stop() may have come in between; delivering is
  // therefore tested again.
  std::lock_guard<std::mutex> delivery(state->delivery);
  if (state->delivering) state->onEnd();
}

bool ChildOutput::pipesAtEnd(std::chrono::milliseconds wait) {
  std::unique_lock<std::mutex> lock(state_->lock);
  return state_->changed.wait_for(lock, wait, [&] { return state_->bothAtEnd(); });
}

void ChildOutput::stop() {
  if (!state_) return;
  {
    std::lock_guard<std::mutex> delivery(state_->delivery);
    state_->delivering = false;
  }
  bool atEnd[2];
  {
    std::lock_guard<std::mutex> lock(state_->lock);
    state_->stopped = true;
    atEnd[0] = state_->atEnd[0];
    atEnd[1] = state_->atEnd[1];
  }
  state_->changed.notify_all();
  watcher_.join();
  // A reader at its end has done with everything; the others drain what still holds the pipe.
  for (int i = 0; i < 2; ++i) atEnd[i] ? readers_[i].join() : readers_[i].detach();
  state_.reset();
}

}  // namespace proc
