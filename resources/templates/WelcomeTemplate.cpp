/*
 * Lays out the welcome window: an icon and title, a heading and body to be replaced at runtime,
 * two links and an OK button. The link texts come from WebLinks.h, so a changed address needs no
 * edit here.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/strings/WebLinks.h"
#include "resources/templates/WelcomeIds.h"

using ui::ControlKind;
namespace id = tpl::welcome;

namespace {
// The body has a fixed box from y 58 to 140, with the next text at 146; a longer message needs the
// rows below moved down.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Icon, nullptr, 7, 7, 21, 20},
    {ui::IdStatic, ControlKind::Static, "Welcome to Orvane", 36, 13, 200, 8, ui::style::NoWrap},
    {id::heading, ControlKind::Static, "Heading set at runtime", 7, 34, 326, 18},
    {id::body, ControlKind::Static, "Text set at runtime", 7, 58, 326, 82},
    {ui::IdStatic, ControlKind::Static,
     "For more information please consult the Orvane user's guide which is included in the kit. It is also "
     "available online.",
     7, 146, 326, 18},
    {id::link, ControlKind::LinkLabel, weblinks::home, 7, 170, 140, 8},
    {ui::IdStatic, ControlKind::Static, "Mirror:", 7, 184, 30, 8, ui::style::NoWrap},
    {id::mirror, ControlKind::LinkLabel, weblinks::mirror, 40, 184, 140, 8},
    {ui::IdOk, ControlKind::DefPushButton, "OK", 283, 181, 50, 14},
};
}  // namespace

extern const ui::DialogTemplate welcomeTemplate{id::templateId, "Welcome to Orvane", 340, 202, rows};
