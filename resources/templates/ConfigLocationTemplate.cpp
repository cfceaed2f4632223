/*
 * Lays out the dialog for choosing another place for the configuration when the default one can't
 * be written. The hint about a permanent definition comes from the platform's wording, so edit it
 * there.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/ConfigLocationIds.h"

using ui::ControlKind;
namespace id = tpl::configLocation;

namespace {
// Browse is the default button, as choosing a folder is the way forward. The variable text is a
// placeholder until runtime, and both it and the location text have ids so that code can set them.
const ui::ControlRow rows[] = {
    {id::locationText, ControlKind::Static, "Orvane could not write configuration data to the default location:", 7, 7,
     276, 30},
    {ui::IdStatic, ControlKind::Static,
     "You can define an alternate location for saving the configuration: Press the Browse button!", 7, 42, 216, 18},
    {id::browse, ControlKind::DefPushButton, "Browse", 233, 44, 50, 14},
    {id::variableText, ControlKind::Static, "To be defined at runtime!", 7, 66, 276, 18},
    {ui::IdStatic, ControlKind::Static, wording::permanentDefinitionHint, 7, 90, 276, 18},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 233, 117, 50, 14},
};
}  // namespace

// The caption is the caller's.
extern const ui::DialogTemplate configLocationTemplate{id::templateId, "", 290, 138, rows};
