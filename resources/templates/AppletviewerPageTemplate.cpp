/*
 * Lays out the appletviewer settings page: two labelled text fields and a notice that starts
 * hidden.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/AppletviewerPageIds.h"

using ui::ControlKind;
namespace id = tpl::appletviewerPage;

namespace {
// The notice has Hidden among its styles, so it stays out of sight until code shows it. Its width
// of 296 matches the right end of the first field, 76 + 220.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Static, "-J (java option)", 0, 10, 70, 8, ui::style::NoWrap},
    {id::appletvJOption, ControlKind::Edit, "", 76, 8, 220, 14},
    {ui::IdStatic, ControlKind::Static, "html encoding", 0, 30, 70, 8, ui::style::NoWrap},
    {id::appletvEncoding, ControlKind::Edit, "", 76, 28, 120, 14},
    {id::noAppletviewer, ControlKind::Static, "This JDK has no appletviewer (removed in JDK 11)", 0, 52, 296, 8,
     ui::style::NoWrap | ui::style::Warning | ui::style::Hidden},
};
}  // namespace

extern const ui::DialogTemplate appletviewerPageTemplate{id::templateId, "appletviewer", 300, 230, rows};
