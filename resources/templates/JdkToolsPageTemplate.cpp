/*
 * Lays out the JDK tools page as a constant table: the tools folder, the choice of where
 * diagnostics are displayed, and the shortcut buttons. Some texts come from the shared wording
 * constants instead of being written here.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/JdkToolsPageIds.h"

using ui::ControlKind;
namespace id = tpl::jdkToolsPage;
namespace style = ui::style;

namespace {
// The javac warning starts hidden in the gap between the folder field and the next group, so
// showing it moves nothing. Group on the first radio button starts the pair that chooses the
// display.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Static, wording::toolsFolderLabel, 7, 11, 64, 8, style::NoWrap},
    {id::javaPath, ControlKind::ComboBox, "", 74, 8, 164, 100},
    {id::browse, ControlKind::PushButton, "Browse", 243, 8, 50, 14},
    {id::noJavacWarning, ControlKind::Static, "No javac in this folder", 74, 25, 164, 8,
     style::NoWrap | style::Warning | style::Hidden},
    {ui::IdStatic, ControlKind::GroupBox, " Display diagnostics in ", 7, 42, 286, 46},
    {id::displayNotepad, ControlKind::RadioButton, wording::textEditorChoice, 17, 56, 120, 10, style::Group},
    {id::displayEditor, ControlKind::RadioButton, "Sourcecode editor", 17, 71, 120, 10},
    {ui::IdStatic, ControlKind::GroupBox, wording::shortcutGroup, 7, 98, 286, 40},
    {id::onDesktop, ControlKind::PushButton, "On Desktop", 17, 114, 70, 14},
    {id::inStartmenu, ControlKind::PushButton, "In Startmenu ...", 95, 114, 70, 14},
};
}  // namespace

extern const ui::DialogTemplate jdkToolsPageTemplate{id::templateId, "JDK tools", 300, 230, rows};
