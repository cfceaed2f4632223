#include "platform/ui/DialogTemplate.h"
#include "resources/templates/JdkToolsPageIds.h"

using ui::ControlKind;
namespace id = tpl::jdkToolsPage;

namespace {
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Static, "Tools directory", 0, 2, 100, 8},
    {id::javaPath, ControlKind::Edit, "", 0, 12, 250, 14},
    {id::displayNotepad, ControlKind::CheckBox, "Text editor", 0, 34, 100, 10},
};
}  // namespace

extern const ui::DialogTemplate jdkToolsPageTemplate{id::templateId, "", 300, 230, rows};
