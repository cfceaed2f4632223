#include "platform/ui/DialogTemplate.h"
#include "resources/templates/JavacPageIds.h"

using ui::ControlKind;
namespace id = tpl::javacPage;

namespace {
const ui::ControlRow rows[] = {
    {id::javacDebug, ControlKind::CheckBox, "javacDebug", 0, 2, 140, 10},
    {id::javacFastcode, ControlKind::CheckBox, "javacFastcode", 150, 2, 140, 10},
    {id::javacVerbose, ControlKind::CheckBox, "javacVerbose", 0, 20, 140, 10},
    {id::javacSoundOnsuccess, ControlKind::CheckBox, "javacSoundOnsuccess", 150, 20, 140, 10},
    {id::javacSoundOnerror, ControlKind::CheckBox, "javacSoundOnerror", 0, 38, 140, 10},
    {id::javacTargetSpec, ControlKind::Edit, "", 150, 38, 140, 14},
    {id::javacSourceoption, ControlKind::Edit, "", 0, 56, 140, 14},
    {id::javacMyJdkversion, ControlKind::Edit, "", 150, 56, 140, 14},
    {id::javacDeprecation, ControlKind::CheckBox, "javacDeprecation", 0, 74, 140, 10},
    {id::javacNowarn, ControlKind::CheckBox, "javacNowarn", 150, 74, 140, 10},
    {id::javacXswitchcheck, ControlKind::CheckBox, "javacXswitchcheck", 0, 92, 140, 10},
    {id::javacWarnConversion, ControlKind::CheckBox, "javacWarnConversion", 150, 92, 140, 10},
    {id::javacWarnPath, ControlKind::CheckBox, "javacWarnPath", 0, 110, 140, 10},
    {id::javacWarnSerialize, ControlKind::CheckBox, "javacWarnSerialize", 150, 110, 140, 10},
    {id::javacWarnFinally, ControlKind::CheckBox, "javacWarnFinally", 0, 128, 140, 10},
    {id::javacWarnSwitch, ControlKind::CheckBox, "javacWarnSwitch", 150, 128, 140, 10},
    {id::javacDestination, ControlKind::Edit, "", 0, 146, 140, 14},
    {id::javacJoption, ControlKind::Edit, "", 150, 146, 140, 14},
};
}  // namespace

extern const ui::DialogTemplate javacPageTemplate{id::templateId, "JavacPage", 300, 230, rows};
