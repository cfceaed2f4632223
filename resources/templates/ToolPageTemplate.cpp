/*
 * Lays out one tab page whose buttons are adapted at runtime.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/ToolPageIds.h"

using ui::ControlKind;
namespace id = tpl::toolPage;

namespace {
// The hidden extra button starts at the same corner as the field, 4 and 22, so a page that shows
// it must hide or move the field.
const ui::ControlRow rows[] = {
    {id::left, ControlKind::PushButton, "Left", 4, 4, 54, 14},
    {id::middle, ControlKind::PushButton, "Middle", 62, 4, 54, 14},
    {id::right, ControlKind::PushButton, "Right", 120, 4, 54, 14},
    {id::test, ControlKind::PushButton, "&Test", 178, 4, 32, 14},
    {id::field, ControlKind::Edit, "", 4, 22, 206, 12},
    {id::extra, ControlKind::PushButton, "", 4, 22, 54, 12, ui::style::Hidden},
};
}  // namespace

extern const ui::DialogTemplate toolPageTemplate{id::templateId, "", 214, 38, rows};
