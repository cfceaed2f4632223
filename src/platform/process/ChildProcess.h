#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/process/OutputPipe.h"
#include "platform/process/StartError.h"

namespace proc {

// One child program, never through a shell. Its standard streams are pipes to us or inherited
// from us; every other descriptor is closed in it. It runs in a process group of its own with
// default signal dispositions and nothing blocked. It is forked from the spawner thread, and the
// kernel kills it should this process end, even killed outright, without ending it first.
//
// The object reaps the child itself. A waiter thread sees the end without reaping, so the
// child's id, which is also its group's, cannot be given to anyone else until the object goes
// and reaps it: until then a group signal reaches only the child and what it left running in
// its group.
//
// Threads: while one thread waits, two others may each read one output pipe and another may
// write, close the input, ask whether it has ended, and end it. The object must outlive those
// calls; its destructor ends a child that still runs and reaps it.
class ChildProcess {
 public:
  // Which standard streams become pipes; the others are inherited.
  struct Pipes {
    bool input = false;
    bool output = false;
    bool error = false;
  };
  enum class Output { Standard, Error };

  static constexpr std::size_t ReadLimit = OutputPipe::ReadLimit;

  ChildProcess() = default;
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Makes this process ignore SIGPIPE, so that a write to a child that has ended reports EPIPE
  // instead of ending the program. Called once at start-up.
  static void ignoreBrokenPipes();

  // Starts `executable` (a relative path means below our current folder; no PATH search). The
  // child's argv[0] is the executable and the rest of argv are the words of `commandLine` after
  // its argument-0 slot (CommandLine::split). It runs in `folder` (empty: ours); this process's
  // folder stays as it is. One start per object. False on failure, with startError() set.
  bool start(const std::string& executable, const std::string& commandLine, const std::string& folder, Pipes pipes);
  // The child's environment, "NAME=value" entries, instead of ours; before start.
  void setEnvironment(std::vector<std::string> entries) { environment_ = std::move(entries); }
  const StartError& startError() const { return startError_; }
  // The started child's process id, which is also its group's; 0 before the start.
  int pid() const { return pid_; }

  // Reads at most ReadLimit bytes from an output pipe, blocking while it is empty. The count
  // read, 0 at the end of the stream, or -1 with errno set (EBADF for a stream that is no pipe
  // or has been handed over).
  std::ptrdiff_t read(Output which, char* buffer, std::size_t size);
  // Hands an output pipe over, so that it may outlive the child's object; not while another
  // thread reads it.
  OutputPipe releaseOutput(Output which);

  // Writes to the input pipe, blocking while it is full; the count written, or -1 with errno
  // set (EPIPE once the child has closed its input, EBADF when there is no input pipe or it has
  // been closed, ECANCELED after stopWriting).
  std::ptrdiff_t write(const char* data, std::size_t size);
  void closeInput();
  // Ends a write that waits for room in the input pipe, and fails every later one: the input
  // may be held by something that never reads it. From any thread.
  void stopWriting();

  // Blocks until the child has ended; its exit code, or 128 + the signal that ended it.
  int wait();
  // True once the child has ended; never blocks.
  bool hasEnded();
  // `onEnd` runs once when the child has ended: on the waiter thread, or at once on the
  // caller's when it has ended already. One per started child.
  void whenEnded(std::function<void()> onEnd);

  // Cancel: kills the child and its process group now. The caller still waits.
  void cancel();
  // Closing a console: SIGTERM to the group, SIGKILL two seconds later if the child still
  // runs; returns once the child has ended.
  void terminate();

 private:
  void watchForEnd();
  bool waitFor(int milliseconds);
  void signalGroup(int signal);

  int pid_ = 0;  // the child's pid, which is its process group
  OutputPipe output_;
  OutputPipe error_;
  std::mutex inputLock_;  // keeps a write from meeting a closed, reused descriptor
  int inputFd_ = -1;      // non-blocking: a write that finds the pipe full waits in poll
  int stopEvent_ = -1;    // an eventfd that wakes that poll for stopWriting
  std::atomic<bool> writingStopped_{false};
  // Guards the end and the reap, so that a group signal is sent only while the child is unreaped.
  std::mutex lock_;
  std::condition_variable endChanged_;
  bool ended_ = false;
  bool reaped_ = false;
  int status_ = -1;
  std::function<void()> onEnd_;
  std::thread waiter_;
  StartError startError_;
  std::optional<std::vector<std::string>> environment_;
};

}  // namespace proc
