#include "platform/ui/DialogTemplate.h"
#include "resources/templates/FileViewIds.h"

using ui::ControlKind;
namespace id = tpl::fileView;
namespace panel = tpl::toolPanel;
namespace style = ui::style;

namespace {
// The vertical arrangement: the source group above the tab control; the button bar goes below.
const ui::ControlRow rows[] = {
    {panel::sourceGroup, ControlKind::GroupBox, " Source (.java) ", 4, 2, 204, 46},
    {id::source, ControlKind::Edit, "", 10, 14, 192, 12},
    {id::newFile, ControlKind::PushButton, "New", 10, 30, 44, 14},
    {id::browse, ControlKind::PushButton, "Browse", 58, 30, 46, 14},
    {id::edit, ControlKind::PushButton, "Edit", 108, 30, 46, 14},
    {id::javac, ControlKind::PushButton, "javac", 158, 30, 44, 14},
    {panel::tabs, ControlKind::TabControl, "", 4, 52, 204, 64},
    {panel::placeholder, ControlKind::GroupBox, " invisible placeholder ", 4, 2, 204, 46, style::Hidden},
};
}  // namespace

extern const ui::DialogTemplate fileViewTemplate{id::templateId, "", 212, 140, rows};
