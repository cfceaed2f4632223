#pragma once
#include "platform/process/StartError.h"
#include "tools/Subprocess.h"

// Starts a program without waiting for it (Orvane in launcher mode, the user's editor); the log
// is not touched.
class DetachedSubprocess : public Subprocess {
 public:
  using Subprocess::Subprocess;

  // Starts the program, found on PATH, with the argument vector, whose first entry becomes the
  // child's argument 0, in the run target's folder. Always false.
  bool run(const FileForSubprocess* extra, int logMode) override;
  // Whether the last run started the program.
  bool started() const { return started_; }

  // The report of a detached start that failed: "Unable to start PROGRAM." with the reason.
  static void reportStartFailure(const std::string& program, const proc::StartError& failure);

 private:
  bool started_ = false;
};
