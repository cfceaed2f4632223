#include "app/CMainFrame.h"

#include "app/AboutDlg.h"
#include "app/WinApp.h"
#include "console/OrvaneDoc.h"
#include "platform/ui/Interface.h"
#include "resources/frames/ConsoleFrame.h"
#include "settings/Settings.h"
#include "util/Filespec.h"
#include "util/Orvanefile.h"

using namespace res::cmd;

namespace {

// The commands that type a debugger command; "\n" stands for Enter.
struct TypedCommand {
  int command;
  const char* text;
};
const TypedCommand typedCommands[] = {
    {Run, "run\\n"},
    {StepIn, "step\\n"},
    {StepOver, "next\\n"},
    {StepOut, "step up\\n"},
    {Continue, "cont\\n"},
    {Locals, "locals\\n"},
    {DumpThis, "dump this\\n"},
    {Threads, "threads\\n"},
    {Where, "where\\n"},
    {List, "list\\n"},
    {ListBreakpoints, "clear\\n"},
    {StopAt, "stop at "},
    {StopIn, "stop in "},
    {ClearBreakpoint, "clear "},
    {TraceMethods, "trace methods\\n"},
    {UntraceMethods, "untrace methods\\n"},
    {ShowMonitors, "monitor\\n"},
    {SetMonitor, "monitor "},
    {Unmonitor, "unmonitor "},
    {JdbHelpButton, "help\\n"},
    {JdbHelp, "help\\n"},
    {ExitJdb, "exit\\n"},
};

const char* typedText(int command) {
  for (const TypedCommand& typed : typedCommands)
    if (typed.command == command) return typed.text;
  return nullptr;
}

// The user's guide anchors of the help commands.
const char* helpAnchor(int command) {
  switch (command) {
    case CustomButtonsHelp: return "#jdbparams";
    case DebuggingHelp: return "#jdb";
    case OrvaneHelp: return "";
    default: return nullptr;
  }
}

const char* const cantOpenOutput = "\nCan't open output file.";

}  // namespace

CMainFrame::CMainFrame(OrvaneDoc& document, bool debugRun)
    : ui::FrameWindow(res::consoleMenu, res::consoleAccelerators), document_(document), debugRun_(debugRun) {
  setTitle(document.title());
  if (debugRun) addToolBar(res::debuggerToolBar);
}

void CMainFrame::hostView(QWidget* widget, ui::CommandTarget* commands, TypeText typeText) {
  setClient(widget);
  setActiveView(commands);
  typeText_ = std::move(typeText);
}

void CMainFrame::typeText(const std::string& text) {
  if (typeText_) typeText_(text);
}

bool CMainFrame::onUpdateCommand(int command, ui::CommandState& state) {
  if (command == JdbHelp) {
    state.enabled = debugRun_;
    return true;
  }
  if (typedText(command) || helpAnchor(command)) return true;
  switch (command) {
    case SaveDisplay:
    case StartRecording:
      state.enabled = !document_.isRecording();
      return true;
    case StopRecording:
      state.enabled = document_.isRecording();
      return true;
    case About:
    case AppExit:
      return true;
    default:
      return false;
  }
}

void CMainFrame::onCommand(int command) {
  if (const char* text = typedText(command)) return typeText(text);
  if (const char* anchor = helpAnchor(command)) {
    if (WinApp* app = WinApp::instance()) app->showUsersGuide(anchor);
    return;
  }
  switch (command) {
    case SaveDisplay: return saveDisplay();
    case StartRecording: return startRecording();
    case StopRecording: return document_.stopRecording();
    case About: AboutDlg().doModal(); return;
    case AppExit: return onClose();
  }
}

bool CMainFrame::onFunctionKey(const ui::FunctionKey& key) {
  if (key.number < 5 || key.number > 12) return false;
  // An empty entry types nothing but still lets pending input go on.
  typeText(theSettings().FUNCTIONKEYS.entry(key.number - 5, static_cast<int>(key.modifiers)));
  return true;
}

std::string CMainFrame::chooseOutputFile() {
  ui::FileDialogOptions options;
  options.save = true;
  options.filter = "All files|*||";
  options.initialFolder = Filespec(document_.recordingFileName()).folderNoSep();
  options.overwritePrompt = true;
  std::vector<std::string> chosen = ui::fileDialog(options);
  if (chosen.empty()) ui::messageBox(cantOpenOutput);
  return chosen.empty() ? std::string() : chosen.front();
}

void CMainFrame::startRecording() {
  document_.stopRecording();
  std::string path = chooseOutputFile();
  if (path.empty()) return;
  try {
    document_.startRecording(path);
  } catch (const Orvanefile::FileNotOpenE& e) {
    ui::messageBox(e.message() + cantOpenOutput);
  }
}

void CMainFrame::saveDisplay() {
  std::string path = chooseOutputFile();
  if (path.empty()) return;
  try {
    document_.saveDisplay(path);
  } catch (const Orvanefile::FileNotOpenE& e) {
    ui::messageBox(e.message() + cantOpenOutput);
  }
}
