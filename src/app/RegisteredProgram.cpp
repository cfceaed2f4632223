/*
 * Finds the desktop's program for an extension and starts it with a file. run() first builds an
 * argument list from the Exec line, which enforces the limit and supplies the text of the failure
 * message; the start itself goes through the desktop entry, not through this list. usable() takes
 * the same path and stops before the start. Registering the .jdp type is a separate service that
 * reports to the status line or in a message box.
 */
#include "app/RegisteredProgram.h"

#include <vector>

#include "app/StatusLine.h"

#include "platform/process/CommandLine.h"
#include "platform/process/DetachedStart.h"
#include "platform/shell/ExecLine.h"
#include "platform/ui/Interface.h"
#include "util/Filespec.h"
#include "util/ProgramIdentity.h"
#include "util/SystemErrorText.h"

namespace {

constexpr std::size_t maxArguments = 10;

// Adds an argument unless the list is full; then shows the stage's internal error.
bool addArgument(std::vector<std::string>& arguments, const std::string& argument, int stage) {
  // Ten arguments fit and the eleventh is refused; the stage number tells which step of run() met
  // the limit.
  if (arguments.size() == maxArguments) {
    ui::messageBox("Internal error " + std::to_string(stage) + " in WinApp::runApp");
    return false;
  }
  arguments.push_back(argument);
  return true;
}

}  // namespace

RegisteredProgram::RegisteredProgram(const std::string& extension)
    : program_(shell::DesktopApplication::forExtension(extension)) {}

bool RegisteredProgram::runApp(const std::string& file, const std::string& extra) const {
  return run(file, extra, false);
}

// Goes through the same steps as a start, so an Exec line with too many words shows its message
// here as well.
bool RegisteredProgram::usable() const { return run("", "", true); }

bool RegisteredProgram::run(const std::string& file, const std::string& extra, bool checkOnly) const {
  if (!program_.found()) return false;
  std::vector<std::string> words = shell::splitExecLine(program_.exec()).value_or(std::vector<std::string>{});
  if (words.empty()) return false;
  std::string fileArgument = Filespec::normalise(file);

  std::vector<std::string> arguments;
  // The first word is the program and is not counted. For "viewer --new %u --tail" and the file
  // a.htm, the loop takes "--new" and stops at "%u", the quoted file follows, and "--tail" comes
  // last.
  auto word = words.begin() + 1;
  for (; word != words.end() && !shell::isFilePlaceholder(*word); ++word)
    if (!addArgument(arguments, *word, 1)) return false;
  if (!fileArgument.empty() && !addArgument(arguments, proc::CommandLine::quote(fileArgument), 2)) return false;
  // The placeholder itself is dropped, also when there is no file to put in its place.
  if (word != words.end()) ++word;
  for (; word != words.end(); ++word)
    if (!addArgument(arguments, *word, 3)) return false;
  if (!extra.empty() && !addArgument(arguments, extra, 4)) return false;
  if (checkOnly) return true;

  proc::StartError failure;
  // The desktop's launcher fills the field codes; only an extra argument needs our own list.
  bool started = extra.empty() ? program_.launch(fileArgument, failure)
                               : proc::DetachedStart::startArgv(
                                     program_.commandWith(fileArgument, {Filespec::normalise(extra)}), "", failure);
  if (!started) {
    // Rebuilt for the message only, with the program's name quoted as the file argument is.
    std::string commandLine = Filespec(words.front()).quotedName();
    for (const std::string& argument : arguments) commandLine += ' ' + argument;
    ui::messageBox("Can't start " + commandLine + "\n" + startFailureText(failure));
  }
  return started;
}

void RegisteredProgram::registerProjectFileType() {
  static bool done = false;
  if (done) return;
  // Set before the attempt, so a failed registration is not tried again in this process.
  done = true;
  std::string error;
  if (shell::registerFileType(projectFileType(), error))
    StatusLine::show(".jdp files now open with Orvane");
  else
    ui::messageBox("Can't make Orvane the default program for .jdp files:\n" + error);
}

shell::FileType RegisteredProgram::projectFileType() {
  return {ProgramIdentity::projectMimeType, "*.jdp",  "Java Development Project",    "orvane-project",
          ProgramIdentity::desktopId,       "Orvane", ProgramIdentity::programFile()};
}
