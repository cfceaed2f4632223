#include "platform/ui/DialogTemplate.h"
#include "resources/templates/ToolPageIds.h"

using ui::ControlKind;
namespace id = tpl::toolPage;

namespace {
const ui::ControlRow rows[] = {
    {id::left, ControlKind::PushButton, "Left", 4, 4, 60, 14},
    {id::middle, ControlKind::PushButton, "Middle", 68, 4, 60, 14},
    {id::right, ControlKind::PushButton, "Right", 132, 4, 60, 14},
    {id::field, ControlKind::Edit, "", 4, 22, 188, 12},
    {id::extra, ControlKind::PushButton, "", 4, 22, 60, 12, ui::style::Hidden},
};
}  // namespace

extern const ui::DialogTemplate toolPageTemplate{id::templateId, "", 196, 38, rows};
