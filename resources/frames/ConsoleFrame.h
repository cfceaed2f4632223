/*
 * Declares the ids that tie menu rows, toolbar buttons and keys to their commands, and the
 * templates built from them.
 */
#pragma once
#include "platform/ui/FrameTemplate.h"

// The console window's menu, debugger toolbar and accelerators, and the ids of their commands.
namespace res {

namespace cmd {
// An id is what tells commands apart, so values must stay distinct. The enum is unscoped so that
// its names convert to int.
enum : int {
  SaveDisplay = 32771,
  StartRecording = 32772,
  StopRecording = 32773,
  StepIn = 32782,
  StepOver = 32783,
  StepOut = 32784,
  Continue = 32785,
  Locals = 32786,
  Run = 32796,
  Threads = 32797,
  Where = 32798,
  ListBreakpoints = 32799,
  UntraceMethods = 32800,
  StopAt = 32801,
  StopIn = 32802,
  Unmonitor = 32805,
  SetMonitor = 32808,
  ClearBreakpoint = 32809,
  TraceMethods = 32810,
  List = 32812,
  ExitJdb = 32815,
  ShowMonitors = 32816,
  OrvaneHelp = 32817,
  JdbHelp = 32818,
  DumpThis = 32819,
  CustomButtonsHelp = 32877,
  DebuggingHelp = 32879,
  Copy = 57634,
  Cut = 57635,
  Paste = 57637,
  SelectAll = 57642,
  // The main window's menu uses this id too.
  About = 57664,
  AppExit = 57665,
  // Differs from JdbHelp, so the button and the menu item can be told apart.
  JdbHelpButton = 57670,
};
}

extern const ui::MenuTemplate consoleMenu;              // 128
extern const ui::ToolBarTemplate debuggerToolBar;       // 162
extern const ui::AcceleratorTable consoleAccelerators;  // 128

}  // namespace res
