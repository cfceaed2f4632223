/*
 * Supplies the starting layout of the file view as a constant table and the template that carries
 * it. The hidden placeholder has exactly the rectangle of the source group (4, 2, 222 by 46), so
 * the two must be changed together if they are to stay congruent.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/FileViewIds.h"

using ui::ControlKind;
namespace id = tpl::fileView;
namespace panel = tpl::toolPanel;
namespace style = ui::style;

namespace {
// The vertical arrangement: the source group above the tab control; the button bar goes below.
const ui::ControlRow rows[] = {
    {panel::sourceGroup, ControlKind::GroupBox, " Source (.java) ", 4, 2, 222, 46},
    {id::source, ControlKind::ComboBox, "", 10, 14, 210, 80},
    {id::newFile, ControlKind::PushButton, "New", 10, 30, 48, 14},
    {id::browse, ControlKind::PushButton, "Browse", 62, 30, 48, 14},
    {id::edit, ControlKind::PushButton, "Edit", 114, 30, 48, 14},
    {id::javac, ControlKind::PushButton, "javac", 166, 30, 50, 14},
    {panel::tabs, ControlKind::TabControl, "", 4, 52, 222, 64},
    {panel::placeholder, ControlKind::GroupBox, " invisible placeholder ", 4, 2, 222, 46, style::Hidden},
};
}  // namespace

// The caption is empty. The tab control ends at 52 + 64 = 116, which leaves 24 units of the 140
// for the button bar.
extern const ui::DialogTemplate fileViewTemplate{id::templateId, "", 230, 140, rows};
