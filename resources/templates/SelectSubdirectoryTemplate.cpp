/*
 * Lays out a sorted list of folders above OK and Cancel. Extended selection lets the user pick
 * several folders, so the code that reads the result must expect more than one.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/SelectSubdirectoryIds.h"

using ui::ControlKind;
namespace id = tpl::selectSubdirectory;

namespace {
const ui::ControlRow rows[] = {
    {id::folders, ControlKind::ListBox, "", 7, 7, 299, 186, ui::style::Sorted | ui::style::ExtendedSel},
    {ui::IdOk, ControlKind::DefPushButton, "OK", 199, 200, 50, 14},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 256, 200, 50, 14},
};
}  // namespace

extern const ui::DialogTemplate selectSubdirectoryTemplate{id::templateId, "Select folder", 313, 221, rows};
