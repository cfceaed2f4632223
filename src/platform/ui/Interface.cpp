/*
 * Keeps the one interface in use and passes the program's questions, choices, beeps and console
 * lines on to it. The forwarding functions go through currentInterface, which makes the Qt
 * interface when none is installed, so they need no setup call. The request to end is kept apart
 * from the interface, as a flag and an exit code.
 */
#include "platform/ui/Interface.h"

#include "platform/sys/CurrentFolder.h"
#include "platform/ui/QtInterface.h"
#include "platform/ui/UiThread.h"

namespace ui {
namespace {
std::unique_ptr<Interface> installed;
bool endRequested = false;
int exitCode = 0;
}  // namespace

std::unique_ptr<Interface> installInterface(std::unique_ptr<Interface> replacement) {
  checkUiThread("installInterface");
  // After the swap the parameter holds the former interface, which the caller then owns; after
  // installing null, the next use creates a Qt one again.
  std::swap(installed, replacement);
  return replacement;
}

Interface& currentInterface() {
  checkUiThread("currentInterface");
  if (!installed) installed = std::make_unique<QtInterface>();
  return *installed;
}

void messageBox(const std::string& text) { currentInterface().message(text); }
bool askYesNo(const std::string& text) { return currentInterface().askYesNo(text); }
bool askOkCancel(const std::string& text) { return currentInterface().askOkCancel(text); }
bool askYesNoWithDetails(const std::string& text, const std::string& details) {
  return currentInterface().askYesNoWithDetails(text, details);
}

std::vector<std::string> fileDialog(const FileDialogOptions& options) {
  std::vector<std::string> files = currentInterface().chooseFiles(options);
  // As the Windows file dialogs do, the chosen file's folder becomes the current folder.
  if (!files.empty()) {
    std::string::size_type slash = files.front().rfind('/');
    // A file in the root, "/a.txt", has its slash at 0, where the substring would be empty, so "/"
    // is passed; "/home/a.txt" gives "/home".
    if (slash != std::string::npos) sys::changeFolder(slash == 0 ? "/" : files.front().substr(0, slash));
  }
  return files;
}

std::string browseForFolder(const std::string& root) { return currentInterface().chooseFolder(root); }
void beep(BeepKind kind) { currentInterface().beep(kind); }

bool consoleLinesWanted() { return currentInterface().wantsConsoleLines(); }
void noteConsoleLine(const std::string& text) { currentInterface().consoleLine(text); }

void endProcess(int code) { currentInterface().endProcess(code); }

// A later call replaces the code of an earlier one; the flag stays set.
void noteEndRequested(int code) {
  endRequested = true;
  exitCode = code;
}

bool processEndRequested() { return endRequested; }
int requestedExitCode() { return exitCode; }

}  // namespace ui
