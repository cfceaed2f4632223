#include "platform/ui/DialogTemplate.h"
#include "resources/templates/JdkToolsPageIds.h"

using ui::ControlKind;
namespace id = tpl::jdkToolsPage;

namespace {
const ui::ControlRow rows[] = {
    {id::displayNotepad, ControlKind::CheckBox, "displayNotepad", 0, 2, 140, 10},
    {id::javaPath, ControlKind::Edit, "", 150, 2, 140, 14},
};
}  // namespace

extern const ui::DialogTemplate jdkToolsPageTemplate{id::templateId, "JdkToolsPage", 300, 230, rows};
