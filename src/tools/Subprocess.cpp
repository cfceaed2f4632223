#include "tools/Subprocess.h"

#include <cstdio>
#include <mutex>

#include "app/RegisteredProgram.h"
#include "app/WinApp.h"
#include "platform/process/ChildOutput.h"
#include "platform/process/ChildProcess.h"
#include "platform/process/CommandLine.h"
#include "platform/process/DetachedStart.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/SystemError.h"
#include "platform/ui/BatchWait.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Services.h"
#include "resources/strings/PlatformWording.h"
#include "settings/Settings.h"
#include "tools/BatchLog.h"
#include "tools/FileForSubprocess.h"
#include "tools/JarEditor.h"
#include "util/Filespec.h"
#include "util/Orvanefile.h"
#include "util/SystemErrorText.h"

namespace {

void reportLogFailure(const std::string& description, const std::string& fileName) {
  ui::messageBox(description + "\nCan't write the log file " + fileName + ".");
}

// Opens the log for a run; false after a message when it cannot be written, since the tool's
// report would be lost.
bool openLog(BatchLog& log, int mode) {
  std::string description, fileName;
  {
    std::lock_guard<std::mutex> logged(log.lock());
    try {
      log.open(mode);
      return true;
    } catch (const Orvanefile::FileNotOpenE& e) {
      description = e.message();
      fileName = e.fileName();
    }
  }
  reportLogFailure(description, fileName);
  return false;
}

// Closes the log after a run; reports what the log could not take, so that a report cut short
// by a full disk is not taken for the whole of it. False when it could not take everything.
bool closeLog(BatchLog& log, bool report) {
  int error;
  {
    std::lock_guard<std::mutex> logged(log.lock());
    if (log.close()) return true;
    error = log.error();
  }
  if (report) reportLogFailure(sys::errorDescription(error), log.path());
  return false;
}

void showInTextEditor(const std::string& logPath) {
  RegisteredProgram editor(".txt");
  const bool registered = editor.usable();
  if (registered && editor.runApp(logPath)) return;
  ui::messageBox(std::string("Unable to start ") + wording::textEditor + " for log file display.\n\n" +
                 (registered ? "The program registered for .txt files did not start."
                             : "No program is registered for .txt files.") +
                 "\nThe log file is " + logPath);
}

}  // namespace

Subprocess::Subprocess(const std::string& program) : program_(program) {}

Subprocess::Subprocess(const Filespec& program) : program_(program.path()) {}

Subprocess::~Subprocess() = default;

void Subprocess::reset(const std::string& program) {
  program_ = program;
  arguments_.clear();
}

std::string Subprocess::commandText(const std::vector<std::string>& argv) {
  std::string text;
  for (const std::string& argument : argv)
    if (!argument.empty()) text += ' ' + argument;
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

bool Subprocess::buildArgumentVector(const FileForSubprocess* extra, std::vector<std::string>& argv) const {
  // The last entry of the vector is its end marker.
  auto add = [&argv](const std::string& argument, const char* message) {
    if (argv.size() + 1 >= maxArgumentVector) {
      ui::messageBox(message);
      return false;
    }
    argv.push_back(argument);
    return true;
  };
  for (const std::string& argument : arguments_)
    if (!add(argument, "Subprocess argument list too long (1).")) return false;
  if (extra)
    for (int i = 0; i < extra->argumentCount(); ++i)
      if (!add(extra->argument(i), "Subprocess argument list too long (2).")) return false;
  return true;
}

bool Subprocess::workingFolder(const FileForSubprocess* extra, std::string& folder) {
  folder = extra ? extra->name().folder() : std::string();
  if (folder.empty() || sys::fileStatus(folder).folder) return true;
  ui::messageBox("Subprocess::run(): _chdir error");
  return false;
}

std::string Subprocess::childCommandLine(const std::string& text) {
  const std::string::size_type blank = text.find(' ');
  return blank == std::string::npos ? std::string() : text.substr(blank);
}

bool Subprocess::beginRun(const FileForSubprocess* extra, std::string& text, std::string& folder) {
  outputCount_ = 0;
  producedOutput_ = false;
  cancelled_ = false;
  exitCode_ = -1;
  failedWithMessage_ = false;
  std::vector<std::string> argv;
  if (!buildArgumentVector(extra, argv) || !workingFolder(extra, folder)) return false;
  text = commandText(argv);
  return true;
}

bool Subprocess::logOutput(const std::string& text, int logMode, const std::string& output, int exitCode) {
  BatchLog& log = WinApp::instance()->batchLog();
  const std::string header = "\n\n" + text + "\n\n";
  logHeaderSize_ = header.size();
  if (!openLog(log, logMode)) {
    failedWithMessage_ = true;
    return false;
  }
  if (!output.empty()) {
    std::lock_guard<std::mutex> logged(log.lock());
    log.write(header.data(), header.size());
    outputCount_ = static_cast<long>(log.write(output.data(), output.size()));
  }
  failedWithMessage_ = !closeLog(log, true);
  std::fflush(nullptr);
  exitCode_ = exitCode;
  producedOutput_ = !output.empty();
  return producedOutput_;
}

bool Subprocess::run(const FileForSubprocess* extra, int logMode) {
  ui::WaitCursor waitCursor;
  std::string text, folder;
  if (!beginRun(extra, text, folder)) return false;

  BatchLog& log = WinApp::instance()->batchLog();
  const std::string header = "\n\n" + text + "\n\n";
  logHeaderSize_ = header.size();
  proc::ChildProcess child;
  std::string tuning;
  for (const std::string& word : jvmTuning_) tuning += ' ' + proc::CommandLine::quote(word);
  if (!child.start(program_, tuning + childCommandLine(text), folder, {true, true, true})) {
    ui::messageBox("Can't start " + program_ + "\n" + startFailureText(child.startError()));
    failedWithMessage_ = true;
    return false;
  }
  // The tool reads nothing: its input ends at once.
  child.closeInput();
  if (!openLog(log, logMode)) {
    child.cancel();
    failedWithMessage_ = true;
    return false;
  }

  ui::BatchWait wait(text);
  // Changed under the batch-log lock.
  bool arrived = false;  // the tool wrote something, whether or not the log took it
  long written = 0;      // what the log took of it
  proc::ChildOutput output;
  output.start(
      child,
      [&](proc::ChildProcess::Output, const char* data, std::size_t size) {
        if (size == 0) return;
        std::lock_guard<std::mutex> logged(log.lock());
        // The header goes once, before the first output, whatever the log takes of it.
        if (!arrived) log.write(header.data(), header.size());
        arrived = true;
        written += static_cast<long>(log.write(data, size));
      },
      [&wait] { wait.finish(); });
  const bool completed = wait.wait([&child] { child.cancel(); });
  // What a grandchild still writes is drained and dropped.
  output.stop();
  outputCount_ = written;
  // A cancelled run reports nothing.
  failedWithMessage_ = !closeLog(log, completed) && completed;
  std::fflush(nullptr);

  cancelled_ = !completed;
  // The wait ends after the child has ended, so this does not block.
  if (completed) exitCode_ = child.wait();
  // Output that the log could not take still counts: the run did not go without a word.
  producedOutput_ = completed && arrived;
  return producedOutput_;
}

std::string Subprocess::endedWithoutResult() const {
  if (producedOutput_ || cancelled_ || exitCode_ <= 0) return {};
  // Exit codes above 128 are the signals that ended the tool.
  const std::string end = exitCode_ > 128 ? "killed by signal " + std::to_string(exitCode_ - 128)
                                          : "exit code " + std::to_string(exitCode_);
  return Filespec(program_).name() + " ended without a result (" + end + ")";
}

std::string Subprocess::loggedOutput() const {
  if (!producedOutput_) return {};
  const std::string text = logText();
  return text.size() > logHeaderSize_ ? text.substr(logHeaderSize_) : std::string();
}

std::string Subprocess::logText() {
  const std::string path = WinApp::instance()->batchLog().path();
  if (path.empty()) return {};
  std::string text;
  try {
    Orvanefile log(path, Orvanefile::Read);
    char buffer[4096];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, log.stream())) > 0;)
      text.append(buffer, count);
  } catch (const Orvanefile::FileNotOpenE&) {
    return {};
  }
  return text;
}

void Subprocess::showLog() {
  const std::string logPath = WinApp::instance()->batchLog().path();
  if (logPath.empty()) return;
  const std::string logArgument = proc::CommandLine::quote(logPath);
  const Settings& settings = theSettings();
  if (settings.DISPLAY_NOTEPAD || settings.EDITOR_TARGET.empty() || settings.EDITOR_NOTEPAD) {
    showInTextEditor(logPath);
    return;
  }
  const std::string editor = settings.EDITOR_TARGET;
  if (settings.editorIsJar()) {
    if (JarEditor::start(Filespec::normalise(editor), logPath, "")) return;
    ui::messageBox("Unable to activate jar: " + editor + " " + logArgument);
  }
  const std::string viewer = Filespec::normalise(editor);
  std::string title = Filespec(viewer).quotedName();
  if (title.empty()) title = "Logfile";
  proc::StartError failure;
  if (proc::DetachedStart::start(viewer, {title, logArgument}, "", failure)) return;
  ui::messageBox("Unable to start " + viewer + " for log file display.\n\n" +
                 (failure.number != 0 ? sys::errorDescription(failure.number) : failure.text) + "\nThe log file is " +
                 logPath);
}
