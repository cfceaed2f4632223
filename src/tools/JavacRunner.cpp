#include "tools/JavacRunner.h"

#include "app/WinApp.h"
#include "platform/process/CommandLine.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/ui/Services.h"
#include "settings/Settings.h"
#include "tools/CompileService.h"
#include "util/Filespec.h"

namespace {

// Relative folders are ours below the current one, as the child's start takes them; one
// folder has one name, without a trailing "/".
std::string absoluteFolder(const std::string& folder) {
  const std::string current = sys::currentFolder();
  std::string absolute = folder.starts_with('/') ? folder : folder.empty() ? current : Filespec(current, folder).path();
  while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
  return absolute;
}

}  // namespace

bool JavacRunner::runAsChild(const FileForSubprocess* extra, int logMode) {
  compiledBy_ = "javac";
  return Subprocess::run(extra, logMode);
}

bool JavacRunner::run(const FileForSubprocess* extra, int logMode) {
  CompileService& service = WinApp::instance()->compileService();
  if (!theSettings().JAVAC_KEEP_READY || service.givenUp()) return runAsChild(extra, logMode);
  ui::WaitCursor waitCursor;
  std::string text, folder;
  if (!beginRun(extra, text, folder)) return false;
  // The words the child would get after its argument 0.
  std::vector<std::string> arguments = proc::CommandLine::split(childCommandLine(text));
  arguments.erase(arguments.begin());
  if (!CompileService::serves(arguments)) return runAsChild(extra, logMode);

  CompileService::Answer answer;
  const std::string toolsFolder = Filespec(program()).folder();
  switch (service.compile(toolsFolder, absoluteFolder(folder), arguments, text, answer)) {
    case CompileService::Outcome::Failed:
      return runAsChild(extra, logMode);
    case CompileService::Outcome::Cancelled:
      compiledBy_ = "service";
      noteCancelled();
      return false;
    case CompileService::Outcome::Answered:
      break;
  }
  compiledBy_ = "service";
  return logOutput(text, logMode, answer.output, answer.exitCode);
}

void JavacRunner::prepareFor(const std::string& folder) {
  const Settings& settings = theSettings();
  if (!settings.JAVAC_KEEP_READY || settings.JAVA_PATH.empty() ||
      !CompileService::serves(proc::CommandLine::split(" " + settings.JAVAC_JOPTION)))
    return;
  WinApp::instance()->compileService().prepare(settings.JAVA_PATH, absoluteFolder(folder));
}
