#include "platform/ui/DialogTemplate.h"
#include "resources/templates/JdbPageIds.h"

using ui::ControlKind;
namespace id = tpl::jdbPage;

namespace {
const ui::ControlRow rows[] = {
    {id::jdbLaunch, ControlKind::CheckBox, "launch option", 7, 7, 120, 10},
    {ui::IdStatic, ControlKind::GroupBox, " Programmable function keys ", 7, 24, 286, 160},
    {ui::IdStatic, ControlKind::GroupBox, " Key modifiers ", 14, 36, 70, 58},
    {id::shift, ControlKind::CheckBox, "Shift", 21, 50, 56, 10},
    {id::ctrl, ControlKind::CheckBox, "Ctrl", 21, 64, 56, 10},
    {id::alt, ControlKind::CheckBox, "Alt", 21, 78, 56, 10},
    {ui::IdStatic, ControlKind::Static, "F5", 94, 39, 16, 8, ui::style::NoWrap},
    {id::functionKeys, ControlKind::Edit, "", 114, 36, 172, 14},
    {ui::IdStatic, ControlKind::Static, "F6", 94, 57, 16, 8, ui::style::NoWrap},
    {id::keyF6, ControlKind::Edit, "", 114, 54, 172, 14},
    {ui::IdStatic, ControlKind::Static, "F7", 94, 75, 16, 8, ui::style::NoWrap},
    {id::keyF7, ControlKind::Edit, "", 114, 72, 172, 14},
    {ui::IdStatic, ControlKind::Static, "F8", 94, 93, 16, 8, ui::style::NoWrap},
    {id::keyF8, ControlKind::Edit, "", 114, 90, 172, 14},
    {ui::IdStatic, ControlKind::Static, "F9", 94, 111, 16, 8, ui::style::NoWrap},
    {id::keyF9, ControlKind::Edit, "", 114, 108, 172, 14},
    {ui::IdStatic, ControlKind::Static, "F10", 94, 129, 16, 8, ui::style::NoWrap},
    {id::keyF10, ControlKind::Edit, "", 114, 126, 172, 14},
    {ui::IdStatic, ControlKind::Static, "F11", 94, 147, 16, 8, ui::style::NoWrap},
    {id::keyF11, ControlKind::Edit, "", 114, 144, 172, 14},
    {ui::IdStatic, ControlKind::Static, "F12", 94, 165, 16, 8, ui::style::NoWrap},
    {id::keyF12, ControlKind::Edit, "", 114, 162, 172, 14},
};
}  // namespace

extern const ui::DialogTemplate jdbPageTemplate{id::templateId, "jdb", 300, 230, rows};
