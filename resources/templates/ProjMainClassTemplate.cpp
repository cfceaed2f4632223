/*
 * Lays out a chooser with one sorted list above OK and Cancel. The list starts empty, so the code
 * that opens the dialog has to fill it.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/ProjMainClassIds.h"

using ui::ControlKind;
namespace id = tpl::projMainClass;

namespace {
const ui::ControlRow rows[] = {
    {id::classes, ControlKind::ListBox, "", 7, 7, 139, 176, ui::style::Sorted},
    {ui::IdOk, ControlKind::DefPushButton, "OK", 39, 191, 50, 14},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 96, 191, 50, 14},
};
}  // namespace

// The list and Cancel both end at x 146, 7 short of the width of 153.
extern const ui::DialogTemplate projMainClassTemplate{id::templateId, "Select class with main()", 153, 212, rows};
