/*
 * Lays out the form for creating shortcuts: what to start, where to put the shortcut and how to
 * run the application. The three placements are check boxes and can be combined, while the two
 * ways of execution are radio buttons and exclude each other. The create button starts disabled,
 * so the dialog's code has to enable it before the first shortcut can be made.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/ShortcutIds.h"

using ui::ControlKind;
namespace id = tpl::shortcut;

namespace {
// The two path fields are indented to x 24 under the check box they belong to, which sits at 14.
// Group on the first radio button starts the pair; the second must follow it without the flag to
// stay in the same choice.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Static, "Java application\n(with arguments)", 7, 9, 70, 18},
    {id::application, ControlKind::Edit, "", 80, 10, 170, 14},
    {id::browseApplication, ControlKind::PushButton, "Browse", 256, 10, 50, 14},
    {ui::IdStatic, ControlKind::Static, "Shortcut name", 7, 35, 70, 8},
    {id::name, ControlKind::Edit, "", 80, 32, 226, 14},
    {ui::IdStatic, ControlKind::Static, "Description\n(optional)", 7, 51, 70, 18},
    {id::description, ControlKind::Edit, "", 80, 52, 226, 14},
    {ui::IdStatic, ControlKind::GroupBox, " Shortcut placement ", 7, 74, 300, 88},
    {id::onDesktop, ControlKind::CheckBox, "Create shortcut on desktop", 14, 86, 200, 10},
    {id::inStartmenu, ControlKind::CheckBox, "Create shortcut in startmenu", 14, 101, 200, 10},
    {id::startmenuFolder, ControlKind::Edit, "", 24, 113, 226, 14},
    {id::browseStartmenu, ControlKind::PushButton, "Browse", 254, 113, 46, 14},
    {id::inLocation, ControlKind::CheckBox, "Create shortcut in arbitrary location", 14, 131, 200, 10},
    {id::location, ControlKind::Edit, "", 24, 143, 226, 14},
    {id::browseLocation, ControlKind::PushButton, "Browse", 254, 143, 46, 14},
    {ui::IdStatic, ControlKind::GroupBox, " Java application execution ", 7, 167, 300, 30},
    {id::underOrvane, ControlKind::RadioButton, "Execute under Orvane's control", 14, 180, 134, 10, ui::style::Group},
    {id::withoutOrvane, ControlKind::RadioButton, "Execute without Orvane", 152, 180, 98, 10},
    {id::settings, ControlKind::PushButton, "Settings", 254, 178, 46, 14},
    {id::create, ControlKind::DefPushButton, "Create shortcuts", 7, 203, 80, 14, ui::style::Disabled},
    {id::help, ControlKind::PushButton, "Help", 196, 203, 52, 14},
    {id::close, ControlKind::PushButton, "Close", 254, 203, 52, 14},
};
}  // namespace

// The caption comes from the platform wording instead of a literal, so its text is changed there.
extern const ui::DialogTemplate shortcutTemplate{id::templateId, wording::shortcutCaption, 314, 221, rows};
