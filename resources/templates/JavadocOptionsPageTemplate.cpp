/*
 * Lays out the javadoc options page: four labelled text fields above two groups of check boxes,
 * for visibility and for messages.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/JavadocOptionsPageIds.h"

using ui::ControlKind;
namespace id = tpl::javadocOptionsPage;

namespace {
// The visibility switches are check boxes, not radio buttons, so the controls themselves let
// several be ticked at once; any exclusion between them, or between -verbose and -quiet, has to
// come from code. The groups end at 84 + 74 = 158, which leaves the rest of the page free.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Static, "doclet options", 7, 10, 60, 8, ui::style::NoWrap},
    {id::jdocDocletoptions, ControlKind::Edit, "", 71, 7, 262, 14},
    {ui::IdStatic, ControlKind::Static, "Locale", 7, 28, 60, 8, ui::style::NoWrap},
    {id::jdocLocale, ControlKind::Edit, "", 71, 25, 262, 14},
    {ui::IdStatic, ControlKind::Static, "Encoding", 7, 46, 60, 8, ui::style::NoWrap},
    {id::jdocEncoding, ControlKind::Edit, "", 71, 43, 262, 14},
    {ui::IdStatic, ControlKind::Static, "-J flags", 7, 64, 60, 8, ui::style::NoWrap},
    {id::jdocJoption, ControlKind::Edit, "", 71, 61, 262, 14},
    {ui::IdStatic, ControlKind::GroupBox, " Visibility ", 7, 84, 160, 74},
    {id::jdocPublic, ControlKind::CheckBox, "-public", 14, 98, 140, 10},
    {id::jdocProtected, ControlKind::CheckBox, "-protected", 14, 112, 140, 10},
    {id::jdocPrivate, ControlKind::CheckBox, "-private", 14, 126, 140, 10},
    {id::jdocPackage, ControlKind::CheckBox, "-package", 14, 140, 140, 10},
    {ui::IdStatic, ControlKind::GroupBox, " Messages ", 173, 84, 160, 74},
    {id::jdocVerbose, ControlKind::CheckBox, "-verbose", 180, 98, 140, 10},
    {id::jdocQuiet, ControlKind::CheckBox, "-quiet", 180, 112, 140, 10},
};
}  // namespace

extern const ui::DialogTemplate javadocOptionsPageTemplate{id::templateId, "javadoc options", 340, 230, rows};
