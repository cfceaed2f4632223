#pragma once
#include <string>

#include "tools/Subprocess.h"

// The one place where a javac run starts: in the compile service when the settings keep javac
// ready and the service can serve, else as a javac child. Either way the log, the result and
// the cancelled state are those of the child's run; a compile that the service could not
// answer runs again as a child, silently.
class JavacRunner : public Subprocess {
 public:
  using Subprocess::Subprocess;

  bool run(const FileForSubprocess* extra, int logMode) override;
  // Of the last run: "service" or "javac", whichever compiled; empty before the first.
  const std::string& compiledBy() const { return compiledBy_; }

  // Starts the service in the background for the next compile in `folder`, when the settings
  // keep javac ready; the file view calls it when a source is chosen, the project view when a
  // project opens.
  static void prepareFor(const std::string& folder);

 private:
  bool runAsChild(const FileForSubprocess* extra, int logMode);

  std::string compiledBy_;
};
