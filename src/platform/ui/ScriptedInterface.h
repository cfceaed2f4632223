#pragma once
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Interface.h"

namespace ui::testing {

// What the scripted interface was asked, in order.
struct Record {
  enum class Kind { Message, Question, FileDialog, FolderPicker, Beep, Dialog, EndProcess, Unanswered, Progress, Console };
  Kind kind;
  std::string text;  // message or question text, file filter, folder root, beep kind, template id, exit code,
                     // what a progress window shows, a console line
  bool operator==(const Record&) const = default;
};

// The interface of tests: records every message, question, file dialog, folder picker, beep,
// modal dialog and progress window, answers from a queue and acts on modal dialogs by template
// id. Nothing waits for a person: a question without an answer, or a dialog without an action,
// is recorded as Unanswered and gets No, Cancel or nothing.
class ScriptedInterface : public Interface {
 public:
  using DialogAction = std::function<void(Dialog&)>;
  using ProgressAction = std::function<void(BatchWait&)>;

  // Answers, taken in order by the questions, file dialogs and folder pickers.
  void answerYes() { answers_.push_back({Answer::Choice, true, {}}); }
  void answerNo() { answers_.push_back({Answer::Choice, false, {}}); }
  void answerOk() { answerYes(); }
  void answerCancel() { answerNo(); }
  void answerFiles(std::vector<std::string> paths) { answers_.push_back({Answer::Files, false, std::move(paths)}); }
  void answerFolder(const std::string& path) { answers_.push_back({Answer::Folder, false, {path}}); }
  // Runs `action` on the next modal run of that template, inside its modal loop. A dialog that
  // the action leaves open is cancelled (and recorded as Unanswered).
  void onDialog(int templateId, DialogAction action) { actions_[templateId].push_back(std::move(action)); }
  // The action of every modal dialog without one of its own.
  void onAnyDialog(DialogAction action) { anyDialog_ = std::move(action); }
  // Runs `action` (pressing Cancel, say) on the next progress window once it shows, inside its
  // wait. A progress window without an action is only recorded.
  void onProgress(ProgressAction action) { progressActions_.push_back(std::move(action)); }

  const std::vector<Record>& records() const { return records_; }
  std::vector<std::string> texts(Record::Kind kind) const;
  std::vector<std::string> messages() const { return texts(Record::Kind::Message); }
  std::vector<std::string> unanswered() const { return texts(Record::Kind::Unanswered); }
  // The details of the questions that had them, in order.
  const std::vector<std::string>& questionDetails() const { return details_; }
  const std::vector<FileDialogOptions>& fileRequests() const { return fileRequests_; }
  void clear();
  // Also appends each record as a line "@kind text" to this file; the console's lines are then
  // recorded too ("@console TEXT").
  void writeRecordsTo(const std::string& path);
  // endProcess also ends the program, as in a child process that a test started.
  void setEndsProcess(bool ends) { endsProcess_ = ends; }
  ~ScriptedInterface() override;

  void message(const std::string& text) override;
  bool askYesNo(const std::string& text) override;
  bool askOkCancel(const std::string& text) override;
  // Recorded as a question of the text; the details are kept apart.
  bool askYesNoWithDetails(const std::string& text, const std::string& details) override;
  std::vector<std::string> chooseFiles(const FileDialogOptions& options) override;
  std::string chooseFolder(const std::string& root) override;
  void beep(BeepKind kind) override;
  void modalStarting(Dialog& dialog) override;
  void progressShown(BatchWait& wait) override;
  void endProcess(int code) override;
  bool wantsConsoleLines() const override { return recordFile_ != nullptr; }
  void consoleLine(const std::string& text) override;

 private:
  struct Answer {
    enum Type { Choice, Files, Folder } type;
    bool yes;
    std::vector<std::string> paths;
  };
  void record(Record::Kind kind, const std::string& text);
  bool take(Answer::Type type, const std::string& what, Answer& answer);

  std::deque<Answer> answers_;
  std::map<int, std::deque<DialogAction>> actions_;
  DialogAction anyDialog_;
  std::deque<ProgressAction> progressActions_;
  std::vector<Record> records_;
  std::vector<std::string> details_;
  std::vector<FileDialogOptions> fileRequests_;
  std::FILE* recordFile_ = nullptr;
  bool endsProcess_ = false;
};

// Installs a scripted interface while it lives, then puts the previous one back.
class ScriptedUi {
 public:
  ScriptedUi();
  ~ScriptedUi();
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;
  ScriptedInterface& operator*() { return *script_; }
  ScriptedInterface* operator->() { return script_; }

 private:
  ScriptedInterface* script_;
  std::unique_ptr<Interface> previous_;
};

// Reads a script in the form of ORVANE_UI_SCRIPT files into `script`; false when the file
// cannot be read. Lines, in the order they are used:
//   yes | no | ok | cancel
//   files [PATH|PATH...]        (none: cancelled)
//   folder [PATH]               (none: cancelled)
//   dialog ID: ACTION; ACTION   ACTION: click ID | set ID TEXT | type ID TEXT | check ID 0|1 | choose ID INDEX
// In TEXT and PATH, "\;" "\\" and "\n" stand for ; \ and a line feed. Lines starting with "@"
// (the records written back) and "#" are skipped.
bool loadScript(const std::string& path, ScriptedInterface& script);

// When ORVANE_UI_SCRIPT names a file: installs a scripted interface that answers from that file,
// appends its records to it and ends the program on endProcess. Only test builds of the program
// call it.
bool installScriptFromEnvironment();

}  // namespace ui::testing
