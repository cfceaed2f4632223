/*
 * Lays out a message with two ways on: find the file or do without it. The default button has its
 * own id instead of ui::IdOk, so the dialog's code must handle that id.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/UsersGuideIds.h"

using ui::ControlKind;
namespace id = tpl::usersGuide;

namespace {
const ui::ControlRow rows[] = {
    {id::messageText, ControlKind::Static, "Message created at runtime", 7, 7, 266, 38},
    {id::find, ControlKind::DefPushButton, "Find usersguide.htm ...", 7, 55, 110, 14},
    {ui::IdCancel, ControlKind::PushButton, "Don't open usersguide.htm", 163, 55, 110, 14},
};
}  // namespace

extern const ui::DialogTemplate usersGuideTemplate{id::templateId, "Unable to open usersguide.htm", 280, 76, rows};
