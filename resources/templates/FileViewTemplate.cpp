#include "platform/ui/DialogTemplate.h"
#include "resources/templates/FileViewIds.h"

using ui::ControlKind;
namespace id = tpl::fileView;

namespace {
const ui::ControlRow rows[] = {
    {id::switchView, ControlKind::PushButton, "Switch view", 7, 7, 60, 14, ui::style::Disabled},
    {id::exit, ControlKind::PushButton, "Exit", 73, 7, 60, 14},
};
}  // namespace

extern const ui::DialogTemplate fileViewTemplate{id::templateId, nullptr, 140, 28, rows};
