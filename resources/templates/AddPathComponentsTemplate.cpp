/*
 * Lays out the small dialog for adding a folder or an archive to a path. The description is a
 * placeholder for the text of the current use.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/AddPathComponentsIds.h"

using ui::ControlKind;
namespace id = tpl::addPathComponents;

namespace {
// There is no OK button: the choices are the two add buttons and Cancel, which is the default.
const ui::ControlRow rows[] = {
    {id::description, ControlKind::Static, "Description added at runtime", 7, 7, 226, 8},
    {id::pathText, ControlKind::Edit, "", 7, 19, 226, 14, ui::style::Disabled},
    {id::addFolder, ControlKind::PushButton, "Add a folder ...", 7, 40, 72, 14},
    {id::addArchive, ControlKind::PushButton, "Add an archive ...", 84, 40, 72, 14},
    {ui::IdCancel, ControlKind::DefPushButton, "Cancel", 183, 40, 50, 14},
};
}  // namespace

extern const ui::DialogTemplate addPathComponentsTemplate{id::templateId, "Add components to a path", 240, 61, rows};
