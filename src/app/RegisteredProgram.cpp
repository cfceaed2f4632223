#include "app/RegisteredProgram.h"

#include <cstdio>
#include <vector>

#include "app/ProgramIdentity.h"
#include "platform/shell/DetachedStart.h"
#include "platform/shell/ExecLine.h"
#include "platform/shell/FileTypeRegistration.h"
#include "util/Filespec.h"
#include "util/SystemErrorText.h"

namespace {

constexpr std::size_t maxArguments = 10;

std::function<void(const std::string&)>& messageSink() {
  static std::function<void(const std::string&)> sink;
  return sink;
}

void showMessage(const std::string& text) {
  if (messageSink())
    messageSink()(text);
  else
    std::fprintf(stderr, "%s\n", text.c_str());
}

// Adds an argument unless the list is full; then shows the stage's internal error.
bool addArgument(std::vector<std::string>& arguments, const std::string& argument, int stage) {
  if (arguments.size() == maxArguments) {
    showMessage("Internal error " + std::to_string(stage) + " in WinApp::runApp");
    return false;
  }
  arguments.push_back(argument);
  return true;
}

std::string failureText(const shell::StartFailure& failure) {
  if (failure.errorNumber != 0) return systemErrorText(failure.operation, failure.errorNumber);
  return failure.operation + " failed\n" + failure.message;
}

}  // namespace

RegisteredProgram::RegisteredProgram(const std::string& extension)
    : program_(shell::DesktopApplication::forExtension(extension)) {}

bool RegisteredProgram::runApp(const std::string& file, const std::string& extra) const {
  return run(file, extra, false);
}

bool RegisteredProgram::usable() const { return run("", "", true); }

bool RegisteredProgram::run(const std::string& file, const std::string& extra, bool checkOnly) const {
  if (!program_.found()) return false;
  std::vector<std::string> words = shell::splitExecLine(program_.exec()).value_or(std::vector<std::string>{});
  if (words.empty()) return false;
  std::string fileArgument = Filespec::normalise(file);

  std::vector<std::string> arguments;
  auto word = words.begin() + 1;
  for (; word != words.end() && !shell::isFilePlaceholder(*word); ++word)
    if (!addArgument(arguments, *word, 1)) return false;
  if (!fileArgument.empty() && !addArgument(arguments, Filespec::quote(fileArgument), 2)) return false;
  if (word != words.end()) ++word;
  for (; word != words.end(); ++word)
    if (!addArgument(arguments, *word, 3)) return false;
  if (!extra.empty() && !addArgument(arguments, extra, 4)) return false;
  if (checkOnly) return true;

  shell::StartFailure failure;
  // The desktop's launcher fills the field codes; only an extra argument needs our own list.
  bool started = extra.empty()
                     ? program_.launch(fileArgument, failure)
                     : shell::startDetached(program_.commandWith(fileArgument, {Filespec::normalise(extra)}), failure);
  if (!started) {
    std::string commandLine = Filespec(words.front()).quotedName();
    for (const std::string& argument : arguments) commandLine += ' ' + argument;
    showMessage("Can't start " + commandLine + "\n" + failureText(failure));
  }
  return started;
}

void RegisteredProgram::registerProjectFileType() {
  static bool done = false;
  if (done) return;
  done = true;
  shell::FileType projectType{"application/x-orvane-project", "*.jdp", "Java Development Project", "orvane-project",
                              "orvane.desktop", "Orvane", ProgramIdentity::programFile()};
  std::string error;
  if (!shell::registerFileType(projectType, error))
    showMessage("Can't make Orvane the default program for .jdp files:\n" + error);
}

void RegisteredProgram::setMessageSink(std::function<void(const std::string&)> sink) { messageSink() = std::move(sink); }
