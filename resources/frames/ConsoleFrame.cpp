#include "resources/frames/ConsoleFrame.h"

using ui::MenuRowKind;
using namespace res::cmd;

namespace {

const ui::MenuRow menuRows[] = {
    {MenuRowKind::Popup, "&File"},
    {MenuRowKind::Item, "Save current display to file", SaveDisplay},
    {MenuRowKind::Item, "Start recording lines", StartRecording},
    {MenuRowKind::Item, "Stop recording lines", StopRecording, true},
    {MenuRowKind::Separator, nullptr},
    {MenuRowKind::Item, "E&xit", AppExit},
    {MenuRowKind::Popup, "&Edit"},
    {MenuRowKind::Item, "Copy\tCtrl+C", Copy},
    {MenuRowKind::Item, "Paste\tCtrl+V", Paste},
    {MenuRowKind::Item, "Select all\tCtrl+A", SelectAll},
    {MenuRowKind::Popup, "&Help"},
    {MenuRowKind::Item, "jdb Help", JdbHelp},
    {MenuRowKind::Item, "Orvane Help", OrvaneHelp},
    {MenuRowKind::Item, "&About Orvane...", About},
};

// Icons as glyphs: green runs, blue steps, red breakpoints, dark for what only shows.
constexpr unsigned green = 0x008000, blue = 0x0000c0, red = 0xc00000, dark = 0x202020, purple = 0x800080;

const ui::ToolBarButton buttons[] = {
    {Run, "run", {"\u25b6", green}},
    {0},
    {StepIn, "Step in", {"\u2193", blue}},
    {StepOver, "Step over", {"\u21b7", blue}},
    {StepOut, "Step out", {"\u2191", blue}},
    {Continue, "Continue", {"\u00bb", green}},
    {0},
    {Locals, "Show local variables", {"x=", dark}},
    {DumpThis, "Show current object (dump this)", {"{}", dark}},
    {Threads, "threads", {"\u2261", dark}},
    {Where, "where", {"@", dark}},
    {List, "Display source code (list)", {"\u00b6", dark}},
    {0},
    {ListBreakpoints, "List breakpoints (clear)", {"\u25cf?", red}},
    {StopAt, "stop at", {"\u25cf#", red}},
    {StopIn, "stop in", {"\u25cfm", red}},
    {ClearBreakpoint, "Clear breakpoint (clear)", {"\u25cb", red}},
    {TraceMethods, "trace methods", {"T+", purple}},
    {UntraceMethods, "untrace methods", {"T\u2212", purple}},
    {0},
    {ShowMonitors, "Show monitors (monitor)", {"M?", purple}},
    {SetMonitor, "Set monitor (monitor)", {"M+", purple}},
    {Unmonitor, "unmonitor", {"M\u2212", purple}},
    {0},
    {JdbHelpButton, "jdb help", {"?", blue}},
    {CustomButtonsHelp, "Custom buttons", {"F?", blue}},
    {DebuggingHelp, "Debugging with Orvane", {"i", blue}},
    {0},
    {ExitJdb, "exit", {"\u2715", red}},
};

const ui::Accelerator keys[] = {
    {'A', ui::modifier::Ctrl, SelectAll},          {'C', ui::modifier::Ctrl, Copy},
    {ui::key::Insert, ui::modifier::Ctrl, Copy},   {'V', ui::modifier::Ctrl, Paste},
    {ui::key::Insert, ui::modifier::Shift, Paste}, {ui::key::Delete, ui::modifier::Shift, Cut},
};

}  // namespace

namespace res {
extern const ui::MenuTemplate consoleMenu{128, menuRows};
extern const ui::ToolBarTemplate debuggerToolBar{162, 16, 15, buttons};
extern const ui::AcceleratorTable consoleAccelerators{128, keys};
}  // namespace res
