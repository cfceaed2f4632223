/*
 * Lays out a choice among recent projects, with a button to browse for another one and a wide
 * button whose text comes from the platform wording. The group box has its own id, unlike plain
 * labels, so code can address it.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/SelectProjectIds.h"

using ui::ControlKind;
namespace id = tpl::selectProject;

namespace {
// The drop list's height of 120 includes its opened part; counted from y 19 it would reach 139,
// past the dialog's 114.
const ui::ControlRow rows[] = {
    {id::recentGroup, ControlKind::GroupBox, " Recent projects ", 7, 6, 218, 34},
    {id::recentProjects, ControlKind::DropList, "", 14, 19, 204, 120},
    {ui::IdOk, ControlKind::DefPushButton, "OK", 233, 7, 50, 14},
    {id::browse, ControlKind::PushButton, "Browse", 233, 25, 50, 14},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 233, 43, 50, 14},
    {id::associate, ControlKind::PushButton, wording::associateProjectFiles, 7, 74, 276, 26},
};
}  // namespace

extern const ui::DialogTemplate selectProjectTemplate{id::templateId, "Select existing project", 290, 114, rows};
