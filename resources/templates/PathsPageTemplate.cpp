#include "platform/ui/DialogTemplate.h"
#include "resources/templates/PathsPageIds.h"

using ui::ControlKind;
namespace id = tpl::pathsPage;

namespace {
const ui::ControlRow rows[] = {
    {id::cpFromEnvNever, ControlKind::CheckBox, "cpFromEnvNever", 0, 2, 140, 10},
    {id::cpFromEnvAlways, ControlKind::CheckBox, "cpFromEnvAlways", 150, 2, 140, 10},
    {id::classpath, ControlKind::Edit, "", 0, 20, 140, 14},
    {id::sourcepath, ControlKind::Edit, "", 150, 20, 140, 14},
    {id::bootpath, ControlKind::Edit, "", 0, 38, 140, 14},
    {id::extdirs, ControlKind::Edit, "", 150, 38, 140, 14},
};
}  // namespace

extern const ui::DialogTemplate pathsPageTemplate{id::templateId, "PathsPage", 300, 230, rows};
