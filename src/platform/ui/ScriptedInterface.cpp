/*
 * Stands in for the user in tests: every call that would show something becomes a Record, and
 * replies come from queues filled beforehand. Questions, file dialogs and folder pickers share one
 * answer queue, read by take(); modal dialogs have action queues per template id, and progress
 * windows one of their own. record() keeps the entries in memory and also writes them to a file if
 * one is open. ScriptedUi installs such an interface for its own lifetime.
 */
#include "platform/ui/ScriptedInterface.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

#include "platform/ui/BatchWait.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/QtInterface.h"

namespace ui::testing {
namespace {

const char* kindName(Record::Kind kind) {
  switch (kind) {
    case Record::Kind::Message:
      return "message";
    case Record::Kind::Question:
      return "question";
    case Record::Kind::FileDialog:
      return "file";
    case Record::Kind::FolderPicker:
      return "folder";
    case Record::Kind::Beep:
      return "beep";
    case Record::Kind::Dialog:
      return "dialog";
    case Record::Kind::EndProcess:
      return "end";
    case Record::Kind::Unanswered:
      return "unanswered";
    case Record::Kind::Progress:
      return "progress";
    case Record::Kind::Console:
      return "console";
  }
  return "?";
}

// Keeps a record on one line of the file: a line feed becomes \n, and a backslash is doubled so
// that a literal backslash followed by n stays distinct.
std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

}  // namespace

ScriptedInterface::~ScriptedInterface() {
  if (recordFile_) std::fclose(recordFile_);
}

std::vector<std::string> ScriptedInterface::texts(Record::Kind kind) const {
  std::vector<std::string> out;
  for (const Record& r : records_)
    if (r.kind == kind) out.push_back(r.text);
  return out;
}

// Forgets what was recorded; queued answers and actions stay, and so does the record file.
void ScriptedInterface::clear() {
  records_.clear();
  details_.clear();
  fileRequests_.clear();
}

void ScriptedInterface::writeRecordsTo(const std::string& path) {
  if (recordFile_) std::fclose(recordFile_);
  // Appending keeps what the file already holds.
  recordFile_ = std::fopen(path.c_str(), "ae");
}

void ScriptedInterface::record(Record::Kind kind, const std::string& text) {
  records_.push_back({kind, text});
  if (recordFile_) {
    std::fprintf(recordFile_, "@%s %s\n", kindName(kind), escaped(text).c_str());
    // Flushed line by line, so that the records survive a process that ends abruptly.
    std::fflush(recordFile_);
  }
}

bool ScriptedInterface::take(Answer::Type type, const std::string& what, Answer& answer) {
  // An answer of another type is left at the front: with a Files answer queued, a question gets No
  // and the next file dialog still takes that answer.
  if (answers_.empty() || answers_.front().type != type) {
    record(Record::Kind::Unanswered, what);
    return false;
  }
  answer = std::move(answers_.front());
  answers_.pop_front();
  return true;
}

void ScriptedInterface::message(const std::string& text) { record(Record::Kind::Message, text); }

bool ScriptedInterface::askYesNo(const std::string& text) {
  record(Record::Kind::Question, text);
  Answer answer;
  // answer.yes is set only when take() succeeds, so the order of the two operands matters.
  return take(Answer::Choice, text, answer) && answer.yes;
}

bool ScriptedInterface::askOkCancel(const std::string& text) { return askYesNo(text); }

bool ScriptedInterface::askYesNoWithDetails(const std::string& text, const std::string& details) {
  details_.push_back(details);
  return askYesNo(text);
}

std::vector<std::string> ScriptedInterface::chooseFiles(const FileDialogOptions& options) {
  record(Record::Kind::FileDialog, options.filter);
  fileRequests_.push_back(options);
  Answer answer;
  if (!take(Answer::Files, "file dialog " + options.filter, answer)) return {};
  return answer.paths;
}

std::string ScriptedInterface::chooseFolder(const std::string& root) {
  record(Record::Kind::FolderPicker, root);
  Answer answer;
  if (!take(Answer::Folder, "folder picker " + root, answer)) return {};
  return answer.paths.empty() ? std::string() : answer.paths.front();
}

void ScriptedInterface::beep(BeepKind kind) {
  record(Record::Kind::Beep, kind == BeepKind::Warning ? "warning" : "information");
}

void ScriptedInterface::modalStarting(Dialog& dialog) {
  int id = dialog.templateId();
  record(Record::Kind::Dialog, std::to_string(id));
  DialogAction action;
  auto queued = actions_.find(id);
  if (queued != actions_.end() && !queued->second.empty()) {
    action = std::move(queued->second.front());
    queued->second.pop_front();
  } else {
    // Copied, not moved, as it serves each dialog that has no queued action.
    action = anyDialog_;
  }
  if (!action) {
    record(Record::Kind::Unanswered, "dialog " + std::to_string(id));
    dialog.endDialog(IdCancel);
    return;
  }
  // The action runs inside the modal loop, as a person would act; the window is its context.
  QTimer::singleShot(0, dialog.window_->widget.data(), [this, &dialog, action = std::move(action), id] {
    action(dialog);
    // The action may have ended the dialog already; only one still open is cancelled.
    if (dialog.hasWindow() && !dialog.hasEnded()) {
      record(Record::Kind::Unanswered, "dialog " + std::to_string(id) + " left open");
      dialog.endDialog(IdCancel);
    }
  });
}

void ScriptedInterface::progressShown(BatchWait& wait) {
  record(Record::Kind::Progress, wait.text());
  if (progressActions_.empty()) return;
  ProgressAction action = std::move(progressActions_.front());
  // Removed before it runs, so that a progress window shown from within the action gets the next
  // one.
  progressActions_.pop_front();
  action(wait);
}

void ScriptedInterface::endProcess(int code) {
  record(Record::Kind::EndProcess, std::to_string(code));
  if (endsProcess_) {
    // exit() has no effect while no event loop runs, so the request is noted too.
    noteEndRequested(code);
    QCoreApplication::exit(code);
  }
}

void ScriptedInterface::consoleLine(const std::string& text) { record(Record::Kind::Console, text); }

ScriptedUi::ScriptedUi() {
  auto script = std::make_unique<ScriptedInterface>();
  script_ = script.get();
  previous_ = installInterface(std::move(script));
}

// Nested scopes must end in reverse order, or the wrong interface is put back.
ScriptedUi::~ScriptedUi() { installInterface(std::move(previous_)); }

}  // namespace ui::testing
