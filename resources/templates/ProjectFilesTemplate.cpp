/*
 * Lays out two lists side by side with the buttons between them that move entries across. Both
 * lists are sorted and accept extended selection, so one press of an arrow can concern several
 * files. The lists start empty and are filled by the code that runs the dialog.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/ProjectFilesIds.h"

using ui::ControlKind;
namespace id = tpl::projectFiles;

namespace {
// The arrows point at the list that receives the files: "<--" adds to the project list on the
// left. Swapping the lists means swapping the arrows too. The columns span 7 to 123, 129 to 185
// and 191 to 307.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Static, "Project files", 7, 6, 116, 8},
    {id::projectList, ControlKind::ListBox, "", 7, 16, 116, 150, ui::style::Sorted | ui::style::ExtendedSel},
    {id::addToProject, ControlKind::PushButton, "<--", 129, 50, 56, 14},
    {id::removeFromProject, ControlKind::PushButton, "-->", 129, 68, 56, 14},
    {id::selectAll, ControlKind::PushButton, "Select all", 129, 104, 56, 14},
    {id::selectNone, ControlKind::PushButton, "Select none", 129, 122, 56, 14},
    {ui::IdStatic, ControlKind::Static, "Other java/html files in directory", 191, 6, 116, 8},
    {id::otherList, ControlKind::ListBox, "", 191, 16, 116, 150, ui::style::Sorted | ui::style::ExtendedSel},
    {id::multiMain, ControlKind::CheckBox, "Allow 'public static void main' in multiple classes", 7, 174, 300, 10},
    {id::createFile, ControlKind::PushButton, "Create new file ....", 7, 198, 80, 14},
    {id::help, ControlKind::PushButton, "Help", 141, 198, 50, 14},
    {ui::IdOk, ControlKind::DefPushButton, "OK", 199, 198, 50, 14},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 257, 198, 50, 14},
};
}  // namespace

extern const ui::DialogTemplate projectFilesTemplate{id::templateId, "Define which files belong to the project", 314,
                                                     221, rows};
