#include "platform/ui/DialogTemplate.h"
#include "resources/templates/TemplateIds.h"

using ui::ControlKind;

namespace {
const ui::ControlRow rows[] = {
    {1170, ControlKind::Static, "Description added at runtime", 7, 7, 226, 8},
    {1169, ControlKind::Edit, "", 7, 19, 226, 14, ui::style::Disabled},
    {1171, ControlKind::PushButton, "Add a folder ...", 7, 40, 72, 14},
    {1172, ControlKind::PushButton, "Add an archive ...", 84, 40, 72, 14},
    {2, ControlKind::DefPushButton, "Cancel", 183, 40, 50, 14},
};
}  // namespace

extern const ui::DialogTemplate addPathComponentsTemplate{tpl::AddPathComponents, "Add components to a path", 240, 61, rows};
