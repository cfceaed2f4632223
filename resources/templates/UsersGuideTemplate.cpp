#include "platform/ui/DialogTemplate.h"
#include "resources/templates/TemplateIds.h"

using ui::ControlKind;

namespace {
const ui::ControlRow rows[] = {
    {1174, ControlKind::Static, "Message created at runtime", 7, 7, 266, 38},
    {1173, ControlKind::DefPushButton, "Find usersguide.htm ...", 7, 55, 110, 14},
    {2, ControlKind::PushButton, "Don't open usersguide.htm", 163, 55, 110, 14},
};
}  // namespace

extern const ui::DialogTemplate usersGuideTemplate{tpl::UsersGuide, "Unable to open usersguide.htm", 280, 76, rows};
