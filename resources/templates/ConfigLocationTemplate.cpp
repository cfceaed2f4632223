#include "platform/ui/DialogTemplate.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/TemplateIds.h"

using ui::ControlKind;

namespace {
const ui::ControlRow rows[] = {
    {1167, ControlKind::Static, "Orvane could not write configuration data to the default location:", 7, 7, 276, 30},
    {-1, ControlKind::Static,
     "You can define an alternate location for saving the configuration: Press the Browse button!", 7, 42, 216, 18},
    {1164, ControlKind::DefPushButton, "Browse", 233, 44, 50, 14},
    {1165, ControlKind::Static, "To be defined at runtime!", 7, 66, 276, 18},
    {-1, ControlKind::Static, wording::permanentDefinitionHint, 7, 90, 276, 18},
    {2, ControlKind::PushButton, "Cancel", 233, 117, 50, 14},
};
}  // namespace

// The caption is the caller's.
extern const ui::DialogTemplate configLocationTemplate{tpl::ConfigLocation, "", 290, 138, rows};
