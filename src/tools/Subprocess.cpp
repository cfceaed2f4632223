#include "tools/Subprocess.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "app/RegisteredProgram.h"
#include "app/WinApp.h"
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
#include "util/Filespec.h"
#include "util/SystemErrorText.h"

namespace {

using Output = proc::ChildProcess::Output;

// How long the pipes must stay quiet after the child has ended when something it started still
// holds one of them open.
constexpr auto settleTime = std::chrono::milliseconds(400);

// What the caller and the threads of one run share. The readers hold it as long as they read,
// which may be after the run when a grandchild keeps a pipe open.
struct RunState {
  RunState(BatchLog& log, std::string header) : log(log), header(std::move(header)) {}

  proc::ChildProcess child;
  BatchLog& log;
  const std::string header;

  // Guards the fields below; taken before the batch-log lock.
  std::mutex lock;
  std::condition_variable changed;
  bool taking = true;  // the output goes to the log until the run has ended
  bool atEnd[2] = {false, false};
  unsigned long arrivals = 0;
  long outputCount = 0;  // changed under the batch-log lock too

  bool readersAtEnd() const { return atEnd[0] && atEnd[1]; }
};

// Copies one pipe into the log. After the run it still drains the pipe, so that whatever holds
// the other end never blocks on a full pipe.
void readPipe(std::shared_ptr<RunState> run, Output which) {
  char buffer[proc::ChildProcess::ReadLimit];
  for (;;) {
    std::ptrdiff_t count = run->child.read(which, buffer, sizeof buffer);
    if (count <= 0) break;
    std::lock_guard<std::mutex> state(run->lock);
    if (!run->taking) continue;
    {
      std::lock_guard<std::mutex> logged(run->log.lock());
      if (run->outputCount == 0) run->log.write(run->header.data(), run->header.size());
      if (run->log.write(buffer, static_cast<std::size_t>(count))) run->outputCount += count;
    }
    ++run->arrivals;
    run->changed.notify_all();
  }
  std::lock_guard<std::mutex> state(run->lock);
  run->atEnd[which == Output::Standard ? 0 : 1] = true;
  run->changed.notify_all();
}

// Ends the wait once the child has ended and both readers are at the end of their pipes, or,
// when a grandchild still holds a pipe, once the output has settled.
void watchChild(std::shared_ptr<RunState> run, ui::BatchWait& wait) {
  run->child.wait();
  {
    std::unique_lock<std::mutex> state(run->lock);
    while (!run->readersAtEnd()) {
      unsigned long seen = run->arrivals;
      if (!run->changed.wait_for(state, settleTime, [&] { return run->readersAtEnd() || run->arrivals != seen; }))
        break;
    }
  }
  wait.finish();
}

// Opens the log for a run; false after a message when it cannot be written, since the tool's
// report would be lost.
bool openLog(BatchLog& log, int mode) {
  std::string failure;
  {
    std::lock_guard<std::mutex> logged(log.lock());
    try {
      log.open(mode);
    } catch (const Orvanefile::FileNotOpenE& e) {
      failure = e.message() + "\nCan't write the log file " + e.fileName() + ".";
    }
  }
  if (failure.empty()) return true;
  ui::messageBox(failure);
  return false;
}

void showInTextEditor(const std::string& logPath) {
  RegisteredProgram editor(".txt");
  const bool registered = editor.usable();
  if (registered && editor.runApp(logPath)) return;
  ui::messageBox(std::string("Unable to start ") + wording::textEditor + " for log file display.\n\n" +
                 (registered ? "The program registered for .txt files did not start." : "No program is registered for .txt files.") +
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

bool Subprocess::run(const FileForSubprocess* extra, int logMode) {
  outputCount_ = 0;
  producedOutput_ = false;
  cancelled_ = false;
  ui::WaitCursor waitCursor;
  std::vector<std::string> argv;
  std::string folder;
  if (!buildArgumentVector(extra, argv) || !workingFolder(extra, folder)) return false;
  const std::string text = commandText(argv);

  BatchLog& log = WinApp::instance()->batchLog();
  auto state = std::make_shared<RunState>(log, "\n\n" + text + "\n\n");
  // The child's command line is the text from its first blank on: the first entry is left out.
  const std::string::size_type blank = text.find(' ');
  const std::string childLine = blank == std::string::npos ? std::string() : text.substr(blank);
  if (!state->child.start(program_, childLine, folder, {true, true, true})) {
    ui::messageBox("Can't start " + program_ + "\n" +
                   startFailureText("g_subprocess_launcher_spawnv", state->child.startError()));
    return false;
  }
  // The tool reads nothing: its input ends at once.
  state->child.closeInput();
  if (!openLog(log, logMode)) {
    state->child.cancel();
    return false;
  }

  ui::BatchWait wait(text);
  std::thread readers[2] = {std::thread(readPipe, state, Output::Standard), std::thread(readPipe, state, Output::Error)};
  std::thread watcher(watchChild, state, std::ref(wait));
  const bool completed = wait.wait([state] { state->child.cancel(); });
  watcher.join();

  bool atEnd[2];
  {
    std::lock_guard<std::mutex> hold(state->lock);
    state->taking = false;
    outputCount_ = state->outputCount;
    atEnd[0] = state->atEnd[0];
    atEnd[1] = state->atEnd[1];
  }
  {
    std::lock_guard<std::mutex> logged(log.lock());
    log.close();
  }
  std::fflush(nullptr);
  for (int i = 0; i < 2; ++i) atEnd[i] ? readers[i].join() : readers[i].detach();

  cancelled_ = !completed;
  producedOutput_ = completed && outputCount_ > 0;
  return producedOutput_;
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
    if (RegisteredProgram(".jar").runApp(editor, logArgument)) return;
    ui::messageBox("Unable to activate jar: " + editor + " " + logArgument);
  }
  const std::string viewer = Filespec::normalise(editor);
  std::string title = Filespec(viewer).quotedName();
  if (title.empty()) title = "Logfile";
  proc::StartError failure;
  if (proc::DetachedStart::start(viewer, {title, logArgument}, "", failure)) return;
  ui::messageBox("Unable to start " + viewer + " for log file display.\n\n" +
                 (failure.number != 0 ? sys::errorDescription(failure.number) : failure.text) +
                 "\nThe log file is " + logPath);
}
