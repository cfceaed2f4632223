/*
 * Routes the console window's commands to its view. A command is looked up in the table of typed
 * texts, then among the help anchors, and last in a switch over the commands that act on the view
 * or the program. onUpdateCommand and onCommand use the same lookups, so what the first claims the
 * second carries out. Copy, Paste and SelectAll go through ViewCommands, which the frame registers
 * as its active view. The frame only refers to the view, which must outlive it.
 */
#include "app/CMainFrame.h"

#include <optional>

#include "app/AboutDlg.h"
#include "app/WinApp.h"
#include "authoring/GuideAnchors.h"
#include "console/OrvaneDoc.h"
#include "console/OrvaneView.h"
#include "resources/frames/ConsoleFrame.h"
#include "settings/Settings.h"

using namespace res::cmd;

namespace {

// The commands that type a debugger command; "\n" stands for Enter.
struct TypedCommand {
  int command;
  const char* text;
};
// Texts without the Enter at the end leave the line open for the user's argument: "stop at " still
// needs a class and line. In jdb a bare "clear" lists the breakpoints, while "clear " with an
// argument removes one.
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

// Null means that the command types nothing, and the callers then go on to their other lookups.
const char* typedText(int command) {
  for (const TypedCommand& typed : typedCommands)
    if (typed.command == command) return typed.text;
  return nullptr;
}

// The user's guide anchors of the help commands.
std::optional<GuideAnchor> helpAnchor(int command) {
  switch (command) {
    case CustomButtonsHelp:
      return GuideAnchor::JdbParams;
    case DebuggingHelp:
      return GuideAnchor::Jdb;
    case OrvaneHelp:
      return GuideAnchor::Console;
    default:
      return std::nullopt;
  }
}

}  // namespace

// The view's edit commands, asked before the frame's own.
struct CMainFrame::ViewCommands : ui::CommandTarget {
  explicit ViewCommands(OrvaneView& view) : view(view) {}

  bool onUpdateCommand(int command, ui::CommandState& state) override {
    switch (command) {
      case Copy:
        state.enabled = view.canCopy();
        return true;
      case Paste:
        state.enabled = view.canPaste();
        return true;
      case SelectAll:
        return true;
      default:
        return false;
    }
  }

  void onCommand(int command) override {
    switch (command) {
      case Copy:
        return view.copy();
      case Paste:
        return view.paste();
      case SelectAll:
        return view.selectAll();
    }
  }

  OrvaneView& view;
};

CMainFrame::CMainFrame(OrvaneView& view)
    : ui::FrameWindow(res::consoleMenu, res::consoleAccelerators),
      view_(view),
      viewCommands_(std::make_unique<ViewCommands>(view)) {
  setTitle(view.document().title());
  if (view.run().debug) addToolBar(res::debuggerToolBar);
  setClient(view.widget());
  setActiveView(viewCommands_.get());
  // An empty entry types nothing but lets pending input go on.
  view.setFunctionKeyHandler(
      [&view](int keyIndex, int group) { view.typeText(theSettings().FUNCTIONKEYS.entry(keyIndex, group)); });
}

CMainFrame::~CMainFrame() {
  // Both registrations are undone while their targets still live: the handler refers to the view,
  // and viewCommands_ is freed right after this body, before the base class that was given its
  // address.
  view_.setFunctionKeyHandler(nullptr);
  setActiveView(nullptr);
}

bool CMainFrame::onUpdateCommand(int command, ui::CommandState& state) {
  // JdbHelp is also in the typed table, so it must be tested before that lookup, which would claim
  // it without tying it to a debugger run.
  if (command == JdbHelp) {
    state.enabled = view_.run().debug;
    return true;
  }
  if (typedText(command) || helpAnchor(command)) return true;
  switch (command) {
    case SaveDisplay:
    case StartRecording:
      // One recording at a time: starting and saving are off while it runs, and stopping is on
      // only then.
      state.enabled = !view_.isRecording();
      return true;
    case StopRecording:
      state.enabled = view_.isRecording();
      return true;
    case About:
    case AppExit:
      return true;
    default:
      return false;
  }
}

void CMainFrame::onCommand(int command) {
  if (const char* text = typedText(command)) return view_.typeText(text);
  if (std::optional<GuideAnchor> anchor = helpAnchor(command)) {
    if (WinApp* app = WinApp::instance()) app->showUsersGuide(*anchor);
    return;
  }
  switch (command) {
    case SaveDisplay:
      return view_.saveDisplay();
    case StartRecording:
      view_.startRecording();
      return;
    case StopRecording:
      return view_.stopRecording();
    case About:
      AboutDlg().doModal();
      return;
    case AppExit:
      // Takes the same way out as the window's own close button.
      return onClose();
  }
}

void CMainFrame::onClose() { view_.close(); }
