/*
 * Describes the editor settings page purely as data: a table of control rows, wrapped with an id,
 * caption and size into one template. Each row gives id, kind, text, x, y, width, height and an
 * optional style. Behaviour attaches to the controls through their ids.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/EditorPageIds.h"

using ui::ControlKind;
namespace id = tpl::editorPage;

namespace {
// Group on the first button of each radio pair separates the editor choice from the Edit button
// choice. The line arguments label has its own id, unlike the group box, so code can address it.
const ui::ControlRow rows[] = {
    {id::editorNotepad, ControlKind::RadioButton, wording::textEditorChoice, 0, 4, 140, 10, ui::style::Group},
    {id::someOtherEditor, ControlKind::RadioButton, "some other editor", 0, 20, 140, 10},
    {id::editorTarget, ControlKind::Edit, "", 12, 34, 230, 14},
    {id::browse, ControlKind::PushButton, "Browse", 248, 34, 48, 14},
    {id::editorLineArgumentsLabel, ControlKind::Static, "Line arguments:", 12, 56, 70, 10},
    {id::editorLineArguments, ControlKind::Edit, "", 84, 54, 158, 14},
    {ui::IdStatic, ControlKind::GroupBox, " Edit button in Projectview ", 0, 78, 296, 48},
    {id::multipleSelectDialog, ControlKind::RadioButton, "Multiple-select file dialog", 8, 92, 280, 10,
     ui::style::Group},
    {id::editorOpenAll, ControlKind::RadioButton, "Single-click open all project files", 8, 108, 280, 10},
};
}  // namespace

// Without extern, a const at namespace scope would have internal linkage and other translation
// units could not link to it.
extern const ui::DialogTemplate editorPageTemplate{id::templateId, "Sourcecode editor", 300, 230, rows};
