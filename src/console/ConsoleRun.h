#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "console/OutputDecoder.h"
#include "platform/process/ChildOutput.h"
#include "platform/process/ChildProcess.h"

class OrvaneDoc;

// The one program of a console: the run thread starts it with three pipes, the output watch's
// reader threads turn what it writes into lines of the line store, one chunk at a time (so that
// a chunk of standard output and one of standard error never interleave), and the end banner
// follows as soon as the watch sees the end of the run.
class ConsoleRun {
 public:
  static constexpr const char* endBanner = "****  Orvane:  E n d   o f   j a v a   e x e c u t i o n   ****";
  // The banner's second line: how the program ended (128 + the signal for one that a signal ended).
  static std::string exitLine(int exitCode) { return "Program ended with exit code " + std::to_string(exitCode); }

  // What the run tells its view. The calls come from the run's threads (a message also from
  // write), never with the line-store lock held, and must not wait for the UI thread.
  class Listener {
   public:
    virtual ~Listener() = default;
    // The lines changed: the last line from `firstColumn` on (INT_MAX: nothing), and lines may
    // have been added. `bell` when the output held a bell.
    virtual void outputChanged(int firstColumn, bool bell) = 0;
    // A message for the user; when `endsProcess` the process ends after it.
    virtual void runMessage(const std::string& text, bool endsProcess) = 0;
    // The program has ended and the banner stands, or it ended without writing anything.
    virtual void runEnded(bool wroteNothing) = 0;
  };

  enum State { NotStarted = -1, Ended = 0, Running = 1 };

  // A program that still runs when the run goes away is ended first.
  ConsoleRun(OrvaneDoc& doc, Listener& listener);
  ~ConsoleRun();
  ConsoleRun(const ConsoleRun&) = delete;
  ConsoleRun& operator=(const ConsoleRun&) = delete;

  // Starts the run thread, once: `command` is the command line, whose first word is the
  // argument-0 slot; the program runs in `folder` (empty: ours).
  void start(const std::string& executable, const std::string& command, const std::string& folder);
  State state() const { return state_; }
  // The program could not be started: the console shows why and has no program to take input.
  bool startFailed() const { return startFailed_; }
  bool started() const { return thread_.joinable(); }
  // Bytes read from both output pipes so far.
  long long outputCount() const { return outputCount_; }

  // The program's standard input. A thread of the run writes it, so that a program that reads
  // slowly or not at all never holds up the caller; what comes before the program has started is
  // sent once it has, and the end of the input follows whatever was written before it. A write
  // that fails is reported as a message.
  void write(std::string_view bytes);
  void closeInput();

  // Closing the console: SIGTERM to the program's group, SIGKILL two seconds later (also for
  // what the program left running there that still holds its pipes). It returns then, whatever
  // outside the group still holds a pipe; what is left is read and dropped.
  void terminate();

 private:
  void runThread(std::string executable, std::string command, std::string folder);
  void takeChunk(proc::ChildProcess::Output which, const char* data, std::size_t size);
  void runHasEnded();
  void showBanner();
  void showMessage(const std::string& text);
  bool inputIsTaken() const;
  void writerThread();
  bool sendInput(std::string_view bytes);

  OrvaneDoc& doc_;
  Listener& listener_;
  proc::ChildProcess child_;
  proc::ChildOutput output_;   // stops before the child goes
  OutputDecoder decoders_[2];  // standard output, standard error
  std::atomic<State> state_{NotStarted};
  std::atomic<long long> outputCount_{0};
  std::atomic<bool> ending_{false};
  // Guards the start against the end of the console, and the input still to be written.
  std::mutex inputLock_;
  std::condition_variable inputWaiting_;
  std::atomic<bool> startFailed_{false};
  bool writerTakes_ = false;  // the writer thread runs and takes the input
  bool sending_ = false;      // the writer is inside a write, which the program may hold up
  std::string pendingInput_;
  bool closeWanted_ = false;
  std::thread thread_;
  std::thread writer_;
};
