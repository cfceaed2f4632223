#pragma once
#include <string>
#include <vector>

#include "platform/process/StartError.h"

namespace proc {

// Starts a program without waiting for it; GLib reaps it.
class DetachedStart {
 public:
  // `program` is searched on PATH when it has no "/" (otherwise a relative path means below our
  // current folder). `argv` (its first entry by convention the program's own name) is joined
  // with blanks into one command line, as the Windows run-time library does. For any other
  // program that line is split again (CommandLine::split) into the child's argv, argument 0
  // included. When the program is this executable itself (or sys::launcherPath), the child gets
  // the argument-0 word and the rest of the line as one argument (none when the rest is empty),
  // which it reads verbatim.
  // The child runs in `folder` (empty: ours) with default signal dispositions. False on failure,
  // with `error` set.
  static bool start(const std::string& program, const std::vector<std::string>& argv, const std::string& folder,
                    StartError& error);

  // Starts argv[0] (found as above) with `argv` as its argument vector, unchanged.
  static bool startArgv(const std::vector<std::string>& argv, const std::string& folder, StartError& error);

 private:
  static std::string fileToRun(const std::string& program);
  static bool isThisProgram(const std::string& file);
  static bool spawn(std::string file, std::vector<std::string> argv, const std::string& folder, StartError& error);
};

}  // namespace proc
