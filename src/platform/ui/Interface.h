#pragma once
#include <memory>
#include <string>
#include <vector>

namespace ui {

class BatchWait;
class Dialog;

enum class BeepKind { Information, Warning };

// An open or save file dialog. The filter is "name|pattern|name|pattern||" with patterns
// separated by ";"; an initial name with a wildcard only narrows what is listed.
struct FileDialogOptions {
  bool save = false;
  std::string filter;
  std::string initialName;
  std::string initialFolder;     // empty: the process's current folder
  std::string defaultExtension;  // without dot, added to a name without extension
  bool mustExist = false;        // open: the files must exist
  bool overwritePrompt = false;  // save: ask before replacing a file
  bool multiple = false;         // open: several files
};

// The program's questions and choices. The Qt implementation uses Qt's standard dialogs; tests
// install a scripted one (ScriptedInterface.h). Every call comes from the UI thread.
class Interface {
 public:
  virtual ~Interface() = default;
  // A plain message box: the text, an OK button, no icon.
  virtual void message(const std::string& text) = 0;
  virtual bool askYesNo(const std::string& text) = 0;
  virtual bool askOkCancel(const std::string& text) = 0;
  // A question whose Yes lets something run: No is the default button and Escape answers No;
  // the text scrolls where the screen is too small for it, and the details show on request.
  virtual bool askYesNoWithDetails(const std::string& text, const std::string& details) = 0;
  // The chosen files with their full paths; empty when cancelled.
  virtual std::vector<std::string> chooseFiles(const FileDialogOptions& options) = 0;
  // The chosen folder; empty when cancelled. An empty root offers the whole file system.
  virtual std::string chooseFolder(const std::string& root) = 0;
  virtual void beep(BeepKind kind) = 0;
  // A modal dialog has been built and initialised and is about to run.
  virtual void modalStarting(Dialog& dialog) = 0;
  // The progress window of a batch wait is up; called from inside the wait (BatchWait.h).
  virtual void progressShown(BatchWait&) {}
  // The program ends with this exit code.
  virtual void endProcess(int code) = 0;
  // Whether the console is to tell each line it completes (consoleLine); only the interface of
  // a child that a test started wants them.
  virtual bool wantsConsoleLines() const { return false; }
  virtual void consoleLine(const std::string&) {}
};

// Replaces the interface in use and returns the one it replaces (null: the Qt one is used).
std::unique_ptr<Interface> installInterface(std::unique_ptr<Interface> replacement);
Interface& currentInterface();

// The entry points that the program uses.
void messageBox(const std::string& text);
bool askYesNo(const std::string& text);
bool askOkCancel(const std::string& text);
bool askYesNoWithDetails(const std::string& text, const std::string& details);
// A file dialog; after OK the process's current folder is the folder of the (first) chosen file.
std::vector<std::string> fileDialog(const FileDialogOptions& options);
std::string browseForFolder(const std::string& root);
// The desktop's event sound "dialog-information" or "dialog-warning"; the bell when none plays.
void beep(BeepKind kind);
// The console's completed lines, for the interface that wants them.
bool consoleLinesWanted();
void noteConsoleLine(const std::string& text);
// Ends the program: every running event loop returns (modal dialogs end as cancelled), no new
// one starts, and Application::run returns `code`, so that main returns and destructors run.
// Nothing else ends the process. The scripted interface only records the call.
void endProcess(int code);
// Whether endProcess has been called (the main loop then does not start).
bool processEndRequested();
int requestedExitCode();

}  // namespace ui
