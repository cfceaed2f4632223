#include "platform/ui/DialogTemplate.h"
#include "resources/templates/JavadocDialogIds.h"

using ui::ControlKind;
namespace id = tpl::javadocDialog;

namespace {
// The tab control holds pages of 340 x 230 placed 10 by 28 pixels inside it.
const ui::ControlRow rows[] = {
    {id::tabs, ControlKind::TabControl, "", 7, 7, 358, 254},
    {ui::IdOk, ControlKind::DefPushButton, "Run javadoc", 374, 27, 66, 14},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 374, 45, 66, 14},
    {id::help, ControlKind::PushButton, "Help", 374, 247, 66, 14},
};
}  // namespace

extern const ui::DialogTemplate javadocDialogTemplate{id::templateId, "javadoc", 447, 268, rows};
