#include "platform/ui/DialogTemplate.h"
#include "resources/templates/ProjectViewIds.h"

using ui::ControlKind;
namespace id = tpl::projectView;
namespace panel = tpl::toolPanel;

namespace {
// The vertical arrangement: the project and source groups above the tab control, as wide as the
// file view's, so that the pages fit; the button bar goes below.
const ui::ControlRow rows[] = {
    {panel::placeholder, ControlKind::GroupBox, " Project ", 4, 2, 222, 30},
    {id::newProject, ControlKind::PushButton, "New", 10, 13, 66, 14},
    {id::openProject, ControlKind::PushButton, "Open", 80, 13, 66, 14},
    {id::files, ControlKind::PushButton, "Files", 150, 13, 66, 14},
    {panel::sourceGroup, ControlKind::GroupBox, " Source (.java) ", 4, 34, 222, 30},
    {id::edit, ControlKind::PushButton, "Edit", 10, 45, 66, 14},
    {id::compileAll, ControlKind::PushButton, "javac  all", 80, 45, 66, 14},
    {id::compileChanged, ControlKind::PushButton, "javac", 150, 45, 66, 14},
    {panel::tabs, ControlKind::TabControl, "", 4, 68, 222, 64},
};
}  // namespace

extern const ui::DialogTemplate projectViewTemplate{id::templateId, "", 230, 136, rows};
