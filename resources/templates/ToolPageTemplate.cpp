#include "platform/ui/DialogTemplate.h"
#include "resources/templates/ToolPageIds.h"

using ui::ControlKind;
namespace id = tpl::toolPage;

namespace {
const ui::ControlRow rows[] = {
    {id::left, ControlKind::PushButton, "Left", 4, 4, 44, 14},
    {id::middle, ControlKind::PushButton, "Middle", 52, 4, 44, 14},
    {id::right, ControlKind::PushButton, "Right", 100, 4, 44, 14},
    {id::test, ControlKind::PushButton, "&Test", 148, 4, 44, 14},
    {id::field, ControlKind::Edit, "", 4, 22, 188, 12},
};
}  // namespace

extern const ui::DialogTemplate toolPageTemplate{id::templateId, "", 196, 38, rows};
