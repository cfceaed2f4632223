/*
 * Lays out the java settings page as a constant table in two columns, at x = 0 and x = 150, and
 * wraps it in a template. Check boxes show the setting's name as their text, while edit fields
 * start empty.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/JavaPageIds.h"

using ui::ControlKind;
namespace id = tpl::javaPage;

namespace {
// Lines are 18 units apart, from y = 2 to y = 110, whether they hold check boxes of height 10 or
// edit fields of height 14. The next free line would be y = 128.
const ui::ControlRow rows[] = {
    {id::javaVerbose, ControlKind::CheckBox, "javaVerbose", 0, 2, 140, 10},
    {id::javaXfuture, ControlKind::CheckBox, "javaXfuture", 150, 2, 140, 10},
    {id::javaXprof, ControlKind::CheckBox, "javaXprof", 0, 20, 140, 10},
    {id::javaJniValidate, ControlKind::CheckBox, "javaJniValidate", 150, 20, 140, 10},
    {id::javaAssertenable, ControlKind::Edit, "", 0, 38, 140, 14},
    {id::javaAssertdisable, ControlKind::Edit, "", 150, 38, 140, 14},
    {id::javaSystemassertenable, ControlKind::CheckBox, "javaSystemassertenable", 0, 56, 140, 10},
    {id::javaSystemassertdisable, ControlKind::CheckBox, "javaSystemassertdisable", 150, 56, 140, 10},
    {id::javaGarbagecollector, ControlKind::Edit, "", 0, 74, 140, 14},
    {id::javaXrunhprof, ControlKind::Edit, "", 150, 74, 140, 14},
    {id::javaProperty, ControlKind::Edit, "", 0, 92, 140, 14},
    {id::javaXms, ControlKind::Edit, "", 150, 92, 140, 14},
    {id::javaXmx, ControlKind::Edit, "", 0, 110, 140, 14},
    {id::javaXss, ControlKind::Edit, "", 150, 110, 140, 14},
};
}  // namespace

// The page has the same 300 by 230 size as the other settings pages here, except the taller javac
// page.
extern const ui::DialogTemplate javaPageTemplate{id::templateId, "JavaPage", 300, 230, rows};
