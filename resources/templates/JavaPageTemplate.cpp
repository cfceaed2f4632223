#include "platform/ui/DialogTemplate.h"
#include "resources/templates/JavaPageIds.h"

using ui::ControlKind;
namespace id = tpl::javaPage;

namespace {
const ui::ControlRow rows[] = {
    {id::javaVerbose, ControlKind::CheckBox, "-verbose", 0, 2, 64, 10},
    {id::javaXfuture, ControlKind::CheckBox, "-Xfuture", 70, 2, 64, 10},
    {id::javaXprof, ControlKind::CheckBox, "-Xprof", 140, 2, 64, 10},
    {id::javaJniValidate, ControlKind::CheckBox, "JNI validation", 210, 2, 90, 10},
    {ui::IdStatic, ControlKind::GroupBox, " Memory management ", 0, 18, 300, 76},
    {ui::IdStatic, ControlKind::Static, "-Xms", 7, 34, 24, 8},
    {id::javaXms, ControlKind::Edit, "", 34, 31, 56, 14},
    {ui::IdStatic, ControlKind::Static, "-Xmx", 100, 34, 24, 8},
    {id::javaXmx, ControlKind::Edit, "", 127, 31, 56, 14},
    {ui::IdStatic, ControlKind::Static, "-Xss", 193, 34, 24, 8},
    {id::javaXss, ControlKind::Edit, "", 220, 31, 56, 14},
    {ui::IdStatic, ControlKind::Static, "Garbage collector", 7, 54, 70, 8},
    {id::javaGarbagecollector, ControlKind::ComboBox, "", 80, 51, 90, 80},
    {ui::IdStatic, ControlKind::Static, "-Xrunhprof", 7, 74, 70, 8},
    {id::javaXrunhprof, ControlKind::Edit, "", 80, 71, 213, 14},
    {ui::IdStatic, ControlKind::Static, "-D (property=value)", 0, 104, 76, 8},
    {id::javaProperty, ControlKind::Edit, "", 80, 101, 220, 14},
    {ui::IdStatic, ControlKind::GroupBox, " Assertions ", 0, 122, 300, 52},
    {ui::IdStatic, ControlKind::Static, "Enabled:", 7, 138, 36, 8},
    {id::javaSystemassertenable, ControlKind::CheckBox, "System", 46, 136, 44, 10},
    {ui::IdStatic, ControlKind::Static, "Classes", 94, 138, 30, 8},
    {id::javaAssertenable, ControlKind::Edit, "", 126, 135, 167, 14},
    {ui::IdStatic, ControlKind::Static, "Disabled:", 7, 156, 36, 8},
    {id::javaSystemassertdisable, ControlKind::CheckBox, "System", 46, 154, 44, 10},
    {ui::IdStatic, ControlKind::Static, "Classes", 94, 156, 30, 8},
    {id::javaAssertdisable, ControlKind::Edit, "", 126, 153, 167, 14},
    {id::showJavaVersion, ControlKind::PushButton, "Show java version", 220, 182, 80, 14},
};
}  // namespace

extern const ui::DialogTemplate javaPageTemplate{id::templateId, "", 300, 230, rows};
