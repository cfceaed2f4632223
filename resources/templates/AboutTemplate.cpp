/*
 * Lays out the About box as a constant table of controls, each with its id, kind, text, position
 * and size, and exports it as a template. The version row holds a placeholder to be replaced at
 * runtime.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/strings/WebLinks.h"
#include "resources/templates/AboutIds.h"

using ui::ControlKind;
namespace id = tpl::about;

namespace {
// Texts that no code needs to find share IdStatic; a control that is to be filled or clicked needs
// an id of its own.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Icon, nullptr, 7, 7, 21, 20},
    {id::version, ControlKind::Static, "Version set at runtime", 36, 7, 200, 10, ui::style::NoWrap},
    {ui::IdStatic, ControlKind::Static,
     "Copyright \u00a9 2026 the Orvane developers. All rights reserved.\n"
     "Java and the JDK are trademarks of their owners; Orvane runs the JDK's tools and contains no part of them.",
     36, 20, 214, 28},
    {ui::IdStatic, ControlKind::Static,
     "Anyone may install and run Orvane free of charge, at home, at school or at work, on as many computers as "
     "they like.",
     7, 54, 243, 18},
    {ui::IdStatic, ControlKind::Static,
     "You may pass Orvane on to others, free of charge and unchanged, as the complete kit with its user's guide.", 7,
     76, 243, 18},
    {id::link, ControlKind::LinkLabel, weblinks::home, 7, 100, 140, 8},
    {ui::IdStatic, ControlKind::Static, "Mirror:", 7, 114, 30, 8, ui::style::NoWrap},
    {id::mirror, ControlKind::LinkLabel, weblinks::mirror, 40, 114, 140, 8},
    {ui::IdOk, ControlKind::DefPushButton, "OK", 200, 111, 50, 14},
};
}  // namespace

// A const at namespace scope is private to its file unless declared extern, so the word is needed
// for other files to link to this.
extern const ui::DialogTemplate aboutTemplate{id::templateId, "About Orvane", 257, 132, rows};
