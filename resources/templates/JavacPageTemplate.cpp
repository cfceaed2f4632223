/*
 * Lays out the javac settings page: compiler switches and sounds at the top, then source and
 * target levels, warnings, and single-line options below. The table is only the starting
 * arrangement, because the page's code moves some warning switches afterwards. Positions and sizes
 * in the warnings group therefore matter to that code as well as to the look of the page.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/JavacPageIds.h"

using ui::ControlKind;
namespace id = tpl::javacPage;

// "no warnings" and "switchcheck" have places of their own here; the page moves them onto the
// first two warning switches, which it never shows at the same time.
namespace {
// The warning switches form a grid with columns at 92, 160 and 228 and lines at 121, 135 and 149.
// All are 64 by 10, so "no warnings" and "switchcheck" fit the places of Conversions and Path
// without resizing; keep the sizes equal. The combo boxes' heights exceed their groups (82 + 80 =
// 162, but the Source group ends at 104), so they have to allow for the opened list, not just the
// closed field. Check boxes with line breaks need more height: 20 for two lines, 28 for three.
// Single-line labels sit 3 units below the top of their 14-unit field, which centres their 8 units
// on it.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::GroupBox, " Compiler options ", 0, 0, 146, 66},
    {id::javacDebug, ControlKind::CheckBox, "Create debug\ntables (-g)", 7, 12, 64, 20},
    {id::javacFastcode, ControlKind::CheckBox, "Fast code (-O)", 76, 12, 64, 10},
    {id::javacDeprecation, ControlKind::CheckBox, "-deprecation", 7, 40, 64, 10},
    {id::javacVerbose, ControlKind::CheckBox, "-verbose", 76, 40, 64, 10},
    {ui::IdStatic, ControlKind::GroupBox, " Sound ", 154, 0, 146, 66},
    {id::javacSoundOnsuccess, ControlKind::CheckBox, "After successful compilation\n(Asterisk)", 161, 11, 132, 20},
    {id::javacSoundOnerror, ControlKind::CheckBox, "After compilation with\ndiagnostics\n(Exclamation)", 161, 34, 132,
     28},
    {ui::IdStatic, ControlKind::GroupBox, " Source ", 0, 70, 146, 34},
    {id::javacSourceoption, ControlKind::ComboBox, "", 7, 82, 70, 80},
    {id::sourceOptionText, ControlKind::Edit, "", 82, 82, 57, 14},
    {ui::IdStatic, ControlKind::GroupBox, " Target ", 154, 70, 146, 34},
    {id::javacTargetSpec, ControlKind::ComboBox, "", 161, 82, 70, 80},
    {id::targetOptionText, ControlKind::Edit, "", 236, 82, 57, 14},
    {ui::IdStatic, ControlKind::GroupBox, " Warnings ", 0, 108, 300, 55},
    {id::javacMyJdkversion, ControlKind::DropList, "", 7, 120, 76, 60},
    {id::javacWarnConversion, ControlKind::CheckBox, "Conversions", 92, 121, 64, 10},
    {id::javacWarnPath, ControlKind::CheckBox, "Path", 160, 121, 64, 10},
    {id::javacWarnSerialize, ControlKind::CheckBox, "Serialization", 228, 121, 64, 10},
    {id::javacWarnFinally, ControlKind::CheckBox, "Finally", 92, 135, 64, 10},
    {id::javacWarnSwitch, ControlKind::CheckBox, "Switch", 160, 135, 64, 10},
    {id::javacNowarn, ControlKind::CheckBox, "no warnings", 92, 149, 64, 10},
    {id::javacXswitchcheck, ControlKind::CheckBox, "switchcheck", 160, 149, 64, 10},
    {ui::IdStatic, ControlKind::Static, "Release", 0, 175, 76, 8},
    {id::javacRelease, ControlKind::DropList, "", 80, 172, 70, 120},
    {ui::IdStatic, ControlKind::Static, "Encoding", 160, 175, 40, 8},
    {id::javacEncoding, ControlKind::Edit, "", 204, 172, 96, 14},
    {id::javaEnablePreview, ControlKind::CheckBox, "Enable preview language features (--enable-preview)", 80, 191, 220,
     10},
    {ui::IdStatic, ControlKind::Static, "Other options", 0, 209, 76, 8},
    {id::javacOtherOptions, ControlKind::Edit, "", 80, 206, 220, 14},
    {ui::IdStatic, ControlKind::Static, "Destination directory", 0, 229, 76, 8},
    {id::javacDestination, ControlKind::Edit, "", 80, 226, 166, 14},
    {id::browseDestination, ControlKind::PushButton, "Browse", 252, 226, 48, 14},
    {ui::IdStatic, ControlKind::Static, "J option", 0, 249, 76, 8},
    {id::javacJoption, ControlKind::Edit, "", 80, 246, 166, 14},
    {id::javacKeepReady, ControlKind::CheckBox, "Keep javac ready between compiles", 80, 265, 166, 10},
    {id::javacImplicitProcessors, ControlKind::CheckBox, "Run annotation processors found on the class path", 80, 278,
     220, 10},
    {id::javacMessageList, ControlKind::CheckBox, "List compile messages in Orvane (off: open the log in the editor)",
     80, 291, 220, 10},
};
}  // namespace

// This page is 304 high where the other settings pages have 230, because its last check box ends
// at 291 + 10 = 301. A container sized for 230 would cut off the lower options.
extern const ui::DialogTemplate javacPageTemplate{id::templateId, "", 300, 304, rows};
