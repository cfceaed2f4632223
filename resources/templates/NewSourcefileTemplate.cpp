/*
 * Lays out the dialog for creating a source file: an explanation, a group with file type and name,
 * and a line of buttons.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/NewSourcefileIds.h"

using ui::ControlKind;
namespace id = tpl::newSourcefile;

namespace {
// The explanation fills y = 6 to 40, directly above the group at 42. When it is hidden, everything
// below has to move up by the same amount, which is why even the group box and the file type label
// have ids. Create is the default button and holds the OK id.
const ui::ControlRow rows[] = {
    {id::explanation, ControlKind::Static,
     "You didn't specify which file to open. You can either\n - create a new file,  or\n - browse for an existing "
     "file that will be opened, or\n - cancel your request.",
     7, 6, 283, 34},
    {id::newFileGroup, ControlKind::GroupBox, " New file ", 7, 42, 283, 50},
    {id::fileTypeLabel, ControlKind::Static, "Filetype", 14, 57, 38, 8},
    {id::templates, ControlKind::DropList, "", 56, 55, 140, 100},
    {id::fileNameLabel, ControlKind::Static, "Filename", 14, 75, 38, 8},
    {id::fileName, ControlKind::Edit, "", 56, 73, 140, 12},
    {id::create, ControlKind::DefPushButton, "Create sourcefile", 204, 54, 80, 14},
    {id::addTemplate, ControlKind::PushButton, "Add new template ..", 204, 72, 80, 14},
    {id::browseExisting, ControlKind::PushButton, "Browse for existing file", 7, 101, 100, 14},
    {id::help, ControlKind::PushButton, "Help", 174, 101, 56, 14},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 234, 101, 56, 14},
};
}  // namespace

extern const ui::DialogTemplate newSourcefileTemplate{id::templateId, "Create new sourcefile in project", 297, 122,
                                                      rows};
