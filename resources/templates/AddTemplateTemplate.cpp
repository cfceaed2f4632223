/*
 * Lays out the dialog in which the user names a template file and describes it, with two
 * explanatory texts above the fields. Both fields start empty.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/AddTemplateIds.h"

using ui::ControlKind;
namespace id = tpl::addTemplate;

namespace {
// Field labels sit 2 units below the top of their edit field to line up with its text. Browse is
// 14 high and starts at 103, the field is 12 high and starts at 104, so both centre on 110.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Static,
     "Extend or customize Orvane's list of templates.\nSpecify below your own template from which new sourcefiles "
     "can be created. Supply your template as a file. Press Help for an example of a template.",
     7, 7, 202, 42},
    {ui::IdStatic, ControlKind::Static,
     "The Description field is the text that appears in the dropdown list of templates. If you enter a description "
     "that already exists in the list, your new template will override the existing list entry.",
     7, 54, 202, 42},
    {ui::IdStatic, ControlKind::Static, "File", 7, 106, 40, 8},
    {id::file, ControlKind::Edit, "", 50, 104, 112, 12},
    {id::browse, ControlKind::PushButton, "Browse", 166, 103, 43, 14},
    {ui::IdStatic, ControlKind::Static, "Description", 7, 126, 40, 8},
    {id::description, ControlKind::Edit, "", 50, 124, 159, 12},
    {ui::IdOk, ControlKind::DefPushButton, "OK", 47, 152, 50, 14},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 103, 152, 50, 14},
    {id::help, ControlKind::PushButton, "Help", 159, 152, 50, 14},
};
}  // namespace

// The size leaves a margin of 7: Help ends at 159 + 50 = 209 of 216, and the buttons at 152 + 14 =
// 166 of 173.
extern const ui::DialogTemplate addTemplateTemplate{id::templateId, "Add template for new sourcefiles", 216, 173, rows};
