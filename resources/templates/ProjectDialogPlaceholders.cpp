/*
 * Defines reduced versions of three dialogs under the same external names, ids, captions and sizes
 * as the full templates. A program can link just one definition of a name, so this source and the
 * three full template sources exclude each other.
 */
#include "platform/ui/DialogTemplate.h"

// Stand-ins of the three project dialogs, with only the buttons that the project view relies on.
using ui::ControlKind;

namespace {
// Ids 1 and 2 are the values of ui::IdOk and ui::IdCancel, written as plain numbers here.
const ui::ControlRow projectFilesRows[] = {
    {1, ControlKind::DefPushButton, "OK", 200, 200, 50, 14},
    {2, ControlKind::PushButton, "Cancel", 256, 200, 50, 14},
};
// 1161 equals tpl::selectProject::browse, so code using that id finds the button in either layout.
const ui::ControlRow selectProjectRows[] = {
    {1, ControlKind::DefPushButton, "OK", 226, 8, 56, 14},
    {1161, ControlKind::PushButton, "Browse", 226, 26, 56, 14},
    {2, ControlKind::PushButton, "Cancel", 226, 44, 56, 14},
};
const ui::ControlRow projMainClassRows[] = {
    {1, ControlKind::DefPushButton, "OK", 20, 190, 50, 14},
    {2, ControlKind::PushButton, "Cancel", 84, 190, 50, 14},
};
}  // namespace

extern const ui::DialogTemplate projectFilesTemplate{159, "Define which files belong to the project", 314, 221,
                                                     projectFilesRows};
extern const ui::DialogTemplate selectProjectTemplate{181, "Select existing project", 290, 114, selectProjectRows};
extern const ui::DialogTemplate projMainClassTemplate{160, "Select class with main()", 153, 212, projMainClassRows};
