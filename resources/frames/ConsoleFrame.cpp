/*
 * Holds the console window's menu, toolbar and keys as constant tables and wraps each in a
 * template that other files reach through the header. The rows carry command ids and no handlers,
 * so a menu item and a key with the same id, such as Copy, ask for the same command. The tables
 * stay private in the unnamed namespace.
 */
#include "resources/frames/ConsoleFrame.h"

using ui::MenuRowKind;
using namespace res::cmd;

namespace {

// The list is flat: the rows after a Popup belong to its menu up to the next Popup, so moving a
// row can move it to another menu. The letter after & is the mnemonic and should differ within a
// menu: Save has S, so Stop takes p. Text after \t merely shows a key; the key itself comes from
// the table keys, so change both together.
const ui::MenuRow menuRows[] = {
    {MenuRowKind::Popup, "&File"},
    {MenuRowKind::Item, "&Save current display to file", SaveDisplay},
    {MenuRowKind::Item, "Start &recording lines", StartRecording},
    {MenuRowKind::Item, "Sto&p recording lines", StopRecording, true},
    {MenuRowKind::Separator, nullptr},
    {MenuRowKind::Item, "E&xit", AppExit},
    {MenuRowKind::Popup, "&Edit"},
    {MenuRowKind::Item, "&Copy\tCtrl+C", Copy},
    {MenuRowKind::Item, "&Paste\tCtrl+V", Paste},
    {MenuRowKind::Item, "Select &all\tCtrl+A", SelectAll},
    {MenuRowKind::Popup, "&Help"},
    {MenuRowKind::Item, "&jdb Help", JdbHelp},
    {MenuRowKind::Item, "&Orvane Help", OrvaneHelp},
    {MenuRowKind::Item, "&About Orvane...", About},
};

// Icons in colours: green runs, blue steps and help, red breakpoints, dark for what only shows,
// purple traces and monitors.
const ui::ToolBarButton buttons[] = {
    {Run, "run", ":/icons/run.svg"},
    {0},
    {StepIn, "Step in", ":/icons/step-in.svg"},
    {StepOver, "Step over", ":/icons/step-over.svg"},
    {StepOut, "Step out", ":/icons/step-out.svg"},
    {Continue, "Continue", ":/icons/continue.svg"},
    {0},
    {Locals, "Show local variables", ":/icons/locals.svg"},
    {DumpThis, "Show current object (dump this)", ":/icons/dump-this.svg"},
    {Threads, "threads", ":/icons/threads.svg"},
    {Where, "where", ":/icons/where.svg"},
    {List, "Display source code (list)", ":/icons/list.svg"},
    {0},
    {ListBreakpoints, "List breakpoints (clear)", ":/icons/list-breakpoints.svg"},
    {StopAt, "stop at", ":/icons/stop-at.svg"},
    {StopIn, "stop in", ":/icons/stop-in.svg"},
    {ClearBreakpoint, "Clear breakpoint (clear)", ":/icons/clear-breakpoint.svg"},
    {TraceMethods, "trace methods", ":/icons/trace-methods.svg"},
    {UntraceMethods, "untrace methods", ":/icons/untrace-methods.svg"},
    {0},
    {ShowMonitors, "Show monitors (monitor)", ":/icons/show-monitors.svg"},
    {SetMonitor, "Set monitor (monitor)", ":/icons/set-monitor.svg"},
    {Unmonitor, "unmonitor", ":/icons/unmonitor.svg"},
    {0},
    {JdbHelpButton, "jdb help", ":/icons/jdb-help.svg"},
    {CustomButtonsHelp, "Custom buttons", ":/icons/custom-buttons.svg"},
    {DebuggingHelp, "Debugging with Orvane", ":/icons/debugging-help.svg"},
    {0},
    {ExitJdb, "exit", ":/icons/exit.svg"},
};

// Copy and Paste have two keys each. Cut has neither a menu row nor a button in this file, so
// Shift+Delete is its one entry here.
const ui::Accelerator keys[] = {
    {'A', ui::modifier::Ctrl, SelectAll},          {'C', ui::modifier::Ctrl, Copy},
    {ui::key::Insert, ui::modifier::Ctrl, Copy},   {'V', ui::modifier::Ctrl, Paste},
    {ui::key::Insert, ui::modifier::Shift, Paste}, {ui::key::Delete, ui::modifier::Shift, Cut},
};

}  // namespace

namespace res {
extern const ui::MenuTemplate consoleMenu{128, menuRows};
// A {0} entry in buttons has id 0 and neither text nor icon: it divides groups, so 0 can't serve
// as a command id.
extern const ui::ToolBarTemplate debuggerToolBar{162, 16, 15, buttons};
extern const ui::AcceleratorTable consoleAccelerators{128, keys};
}  // namespace res
