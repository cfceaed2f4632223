/*
 * Gets the arguments and folder from the inherited helpers, starts the program detached and shows
 * a message when the start fails. Since run returns false either way, started() alone tells
 * success.
 */
#include "tools/DetachedSubprocess.h"

#include <cstdio>

#include "platform/process/DetachedStart.h"
#include "platform/sys/SystemError.h"
#include "platform/ui/Interface.h"

bool DetachedSubprocess::run(const FileForSubprocess* extra, int) {
  // Reset first, so that an early return does not leave the previous run's result.
  started_ = false;
  std::vector<std::string> argv;
  std::string folder;
  if (!buildArgumentVector(extra, argv) || !workingFolder(extra, folder)) return false;
  // Nothing buffered reaches the child twice or gets lost.
  std::fflush(nullptr);
  proc::StartError failure;
  started_ = proc::DetachedStart::start(program(), argv, folder, failure);
  if (!started_) reportStartFailure(program(), failure);
  return false;
}

void DetachedSubprocess::reportStartFailure(const std::string& program, const proc::StartError& failure) {
  const std::string reason = failure.number != 0 ? sys::errorDescription(failure.number) : failure.text;
  // The fixed text takes 23 characters, the number at most 11 and the terminator one, so 64 spare
  // bytes suffice.
  std::vector<char> text(program.size() + reason.size() + 64);
  std::snprintf(text.data(), text.size(), "Unable to start %s.\n\n%s  (%d)", program.c_str(), reason.c_str(),
                failure.number);
  ui::messageBox(text.data());
}
