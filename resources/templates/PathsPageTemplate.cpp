/*
 * Lays out the Paths settings page as a constant table: four path lines with Add and Clear
 * buttons, the handling of the CLASSPATH variable, and the JUnit jar. The edit fields and buttons
 * are reached by id; the labels share ui::IdStatic.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/PathsPageIds.h"

using ui::ControlKind;
namespace id = tpl::pathsPage;

namespace {
// Fields end at 70 + 128 = 198, Add runs from 202 to 246 and Clear from 250 to 294. The copy
// button and the JUnit field are 176 wide so that they also end at 246. "Never" and "Always" are
// independent check boxes: both can be clear, and nothing in the table stops both being ticked, so
// code has to settle that case.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Static, "-sourcepath", 7, 10, 60, 8, ui::style::NoWrap},
    {id::sourcepath, ControlKind::Edit, "", 70, 7, 128, 14},
    {id::addSourcepath, ControlKind::PushButton, "Add...", 202, 7, 44, 14},
    {id::clearSourcepath, ControlKind::PushButton, "Clear", 250, 7, 44, 14},
    {ui::IdStatic, ControlKind::Static, "-bootclasspath", 7, 28, 60, 8, ui::style::NoWrap},
    {id::bootpath, ControlKind::Edit, "", 70, 25, 128, 14},
    {id::addBootclasspath, ControlKind::PushButton, "Add...", 202, 25, 44, 14},
    {id::clearBootclasspath, ControlKind::PushButton, "Clear", 250, 25, 44, 14},
    {ui::IdStatic, ControlKind::Static, "-extdirs", 7, 46, 60, 8, ui::style::NoWrap},
    {id::extdirs, ControlKind::Edit, "", 70, 43, 128, 14},
    {id::addExtdirs, ControlKind::PushButton, "Add...", 202, 43, 44, 14},
    {id::clearExtdirs, ControlKind::PushButton, "Clear", 250, 43, 44, 14},
    {ui::IdStatic, ControlKind::Static, "-classpath", 7, 64, 60, 8, ui::style::NoWrap},
    {id::classpath, ControlKind::Edit, "", 70, 61, 128, 14},
    {id::addClasspath, ControlKind::PushButton, "Add...", 202, 61, 44, 14},
    {id::clearClasspath, ControlKind::PushButton, "Clear", 250, 61, 44, 14},
    {id::copyClasspathEnv, ControlKind::PushButton, "Copy CLASSPATH environment variable", 70, 79, 176, 14},
    {ui::IdStatic, ControlKind::GroupBox, " CLASSPATH environment variable ", 7, 102, 287, 44},
    {id::cpFromEnvNever, ControlKind::CheckBox, "Never use CLASSPATH", 14, 115, 200, 10},
    {id::cpFromEnvAlways, ControlKind::CheckBox, "Always use CLASSPATH", 14, 129, 200, 10},
    {ui::IdStatic, ControlKind::Static, "JUnit jar", 7, 160, 60, 8, ui::style::NoWrap},
    {id::junitJar, ControlKind::Edit, "", 70, 157, 176, 14},
    {id::browseJunitJar, ControlKind::PushButton, "Browse", 250, 157, 44, 14},
};
}  // namespace

// The JUnit line ends at 157 + 14 = 171, so there is room below for further lines within the 230
// units.
extern const ui::DialogTemplate pathsPageTemplate{id::templateId, "Paths", 300, 230, rows};
