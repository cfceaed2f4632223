#pragma once
#include <cstddef>
#include <mutex>
#include <string>

#include "platform/process/StartError.h"

struct _GSubprocess;
struct _GOutputStream;

namespace proc {

// One child program, never through a shell. Its standard streams are pipes to us or inherited
// from us; every other descriptor is closed in it. It runs in a process group of its own with
// default signal dispositions and nothing blocked.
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

  static constexpr std::size_t ReadLimit = 512;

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
  bool start(const std::string& executable, const std::string& commandLine,
             const std::string& folder, Pipes pipes);
  const StartError& startError() const { return startError_; }

  // Reads at most ReadLimit bytes from an output pipe, blocking while it is empty. The count
  // read, 0 at the end of the stream, or -1 with errno set (EBADF for a stream that is no pipe).
  std::ptrdiff_t read(Output which, char* buffer, std::size_t size);

  // Writes to the input pipe; the count written, or -1 with errno set (EPIPE once the child
  // has closed its input, EBADF when there is no input pipe or it has been closed).
  std::ptrdiff_t write(const char* data, std::size_t size);
  void closeInput();

  // Blocks until the child has ended; its exit code, or 128 + the signal that ended it.
  int wait();
  // True once the child has ended and been reaped; never blocks.
  bool hasEnded();

  // Cancel: kills the child and its process group now. The caller still waits.
  void cancel();
  // Closing a console: SIGTERM to the group, SIGKILL two seconds later if the child still
  // runs; returns once the child has been reaped.
  void terminate();

 private:
  bool waitFor(int milliseconds);
  void signalGroup(int signal);

  _GSubprocess* process_ = nullptr;
  int group_ = 0;  // the child's pid, which is its process group
  int outputFd_ = -1;
  int errorFd_ = -1;
  std::mutex inputLock_;  // keeps a write from meeting a closed, reused descriptor
  _GOutputStream* input_ = nullptr;
  StartError startError_;
};

}  // namespace proc
