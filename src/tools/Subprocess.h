#pragma once
#include <cstddef>
#include <string>
#include <vector>

class FileForSubprocess;
class Filespec;

// A batch run of one tool: starts the program, waits for it while the window stays painted,
// and collects what it writes to its standard output and standard error into the batch log,
// which the caller shows (showLog) when the tool wrote anything. Lives for one command. Runs
// and the log display need the application object, which owns the batch log (WinApp::batchLog).
class Subprocess {
 public:
  // Entries of the argument vector, the end marker included.
  static constexpr std::size_t maxArgumentVector = 256;

  explicit Subprocess(const std::string& program);
  explicit Subprocess(const Filespec& program);
  virtual ~Subprocess();
  Subprocess(const Subprocess&) = delete;
  Subprocess& operator=(const Subprocess&) = delete;

  // A new program and an empty argument list.
  void reset(const std::string& program);
  // Appends an entry; the first is by convention the program's own name. Empty entries stay in
  // the list and add nothing to the command line.
  void addArgument(const std::string& argument) { arguments_.push_back(argument); }

  const std::string& program() const { return program_; }
  const std::vector<std::string>& arguments() const { return arguments_; }

  // Runs the program with its arguments, then the run target's arguments (none: null). The
  // child starts in the run target's folder and gets the command text from its first blank on,
  // so the first entry is not passed. The log mode is BatchLog's. True
  // when the tool wrote anything; false when it wrote nothing, did not start, or the user
  // cancelled it (then nothing is reported and cancelled() says so).
  virtual bool run(const FileForSubprocess* extra, int logMode);

  // Of the last run: the bytes written to the log, whether the result was output, whether the
  // user cancelled it, and the tool's exit code (128 + the signal that ended it; -1 when it did
  // not start or was cancelled).
  long outputCount() const { return outputCount_; }
  bool producedOutput() const { return producedOutput_; }
  bool cancelled() const { return cancelled_; }
  int exitCode() const { return exitCode_; }
  // Whether the last run failed with its message shown already: the tool did not start, or the
  // log could not take what it wrote.
  bool failedWithMessage() const { return failedWithMessage_; }
  // Whether the last run left a log to show: the tool wrote something and the log took it all.
  bool logToShow() const { return producedOutput_ && !failedWithMessage_; }
  // The message for a last run that ended by a signal or with an exit code other than 0 without
  // writing anything ("javac ended without a result (killed by signal 9)"); empty otherwise.
  std::string endedWithoutResult() const;
  // What the last run wrote, read back from the batch log after its header; for a run with log
  // mode 1. Empty when it wrote nothing or the log cannot be read.
  std::string loggedOutput() const;
  // The whole batch log as it is now; empty before the first run or when it cannot be read.
  static std::string logText();

  // Opens the batch log in the viewer that the settings choose: the desktop's text editor, or
  // EDITOR_TARGET (a program, or a .jar started by java -jar).
  static void showLog();

  // The entries that are not empty, each after one blank, without the leading blank.
  static std::string commandText(const std::vector<std::string>& argv);

 protected:
  // Own arguments, then the run target's; false after the message when the vector would hold
  // more than maxArgumentVector entries.
  bool buildArgumentVector(const FileForSubprocess* extra, std::vector<std::string>& argv) const;
  // The run target's folder (empty: ours); false after the message when it cannot be entered.
  static bool workingFolder(const FileForSubprocess* extra, std::string& folder);
  // The child's command line: the command text from its first blank on, so that the first
  // entry is left out.
  static std::string childCommandLine(const std::string& text);
  // The start of every run: forgets the results of the last one and gives the command text and
  // the folder; false after the message when the run cannot start.
  bool beginRun(const FileForSubprocess* extra, std::string& text, std::string& folder);
  // The end of a run whose whole output another runner got: the log takes it as it takes a
  // child's, and the results are set; the result of run().
  bool logOutput(const std::string& text, int logMode, const std::string& output, int exitCode);
  void noteCancelled() { cancelled_ = true; }
  // Words that the child gets right after its program name and that the log's header leaves
  // out: they tune the tool's own JVM, not what the run does.
  void setJvmTuning(std::vector<std::string> words) { jvmTuning_ = std::move(words); }

 private:
  std::string program_;
  std::vector<std::string> arguments_;
  std::vector<std::string> jvmTuning_;
  long outputCount_ = 0;
  bool producedOutput_ = false;
  bool cancelled_ = false;
  int exitCode_ = -1;
  bool failedWithMessage_ = false;
  std::size_t logHeaderSize_ = 0;
};
