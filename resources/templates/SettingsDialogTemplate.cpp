/*
 * Lays out the frame of the settings dialog: a tab control on the left and a column of buttons on
 * the right. The pages are separate templates, so this table changes only when the frame does.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/SettingsDialogIds.h"

using ui::ControlKind;
namespace id = tpl::settingsDialog;

namespace {
// The tab control holds pages of up to 300 x 304 placed 10 by 28 pixels inside it.
const ui::ControlRow rows[] = {
    {id::tabs, ControlKind::TabControl, "", 7, 7, 318, 332},
    {ui::IdOk, ControlKind::DefPushButton, "OK", 334, 27, 66, 14},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 334, 45, 66, 14},
    {ui::IdStatic, ControlKind::GroupBox, " individual configurations ", 331, 70, 72, 58},
    {id::saveAs, ControlKind::PushButton, "Save ...", 334, 86, 66, 14},
    {id::load, ControlKind::PushButton, "Load ...", 334, 106, 66, 14},
    {id::copyright, ControlKind::PushButton, "Copyright", 334, 289, 66, 14},
    {id::help, ControlKind::PushButton, "Help", 334, 309, 66, 14},
};
}  // namespace

// A larger page needs a larger tab control, and then the button column and this size must move
// along: the control ends at 7 + 318 = 325, the column starts at 331.
extern const ui::DialogTemplate settingsDialogTemplate{id::templateId, "Orvane settings", 407, 346, rows};
