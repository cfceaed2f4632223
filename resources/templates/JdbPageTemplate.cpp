/*
 * Lays out the jdb settings page as a constant table with one check box and, beside it, one edit
 * field.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/JdbPageIds.h"

using ui::ControlKind;
namespace id = tpl::jdbPage;

namespace {
const ui::ControlRow rows[] = {
    {id::jdbLaunch, ControlKind::CheckBox, "jdbLaunch", 0, 2, 140, 10},
    {id::functionKeys, ControlKind::Edit, "", 150, 2, 140, 14},
};
}  // namespace

extern const ui::DialogTemplate jdbPageTemplate{id::templateId, "JdbPage", 300, 230, rows};
