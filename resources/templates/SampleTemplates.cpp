/*
 * Defines four templates that put the control kinds and style flags of the ui layer to use: a
 * plain dialog, a tabbed dialog and two pages sized to fit inside its tab control. The tables hold
 * layout and initial texts only; the link between the tabbed dialog and its pages is made by the
 * code that opens them. Ids are kept distinct across the four, apart from the shared standard
 * ones.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/SampleIds.h"

// Sample dialogs with every kind of control, for the review pictures and the tests of the ui layer.
using ui::ControlKind;
namespace st = ui::style;
namespace sd = tpl::sampleDialog;
namespace tabbed = tpl::sampleTabbed;
namespace general = tpl::sampleGeneralPage;
namespace paths = tpl::samplePathsPage;

namespace {

// Combo and drop list heights include the opened list: the combo covers y 7 to 67 although the
// drop list starts at 25 below it. The Group flag on the first radio button opens the group that
// the second one joins, so a new radio button for the same choice goes right after them without
// the flag. The hidden tab control shares the area from x 135 and y 128 with the long text, so it
// cannot simply be shown in place.
const ui::ControlRow sampleRows[] = {
    {ui::IdStatic, ControlKind::Static, "Name:", 7, 9, 40, 8},
    {sd::name, ControlKind::Edit, "", 50, 7, 120, 14},
    {ui::IdStatic, ControlKind::Static, "Read-only:", 7, 27, 40, 8},
    {sd::readOnly, ControlKind::Edit, "fixed text", 50, 25, 120, 14, st::ReadOnly},
    {ui::IdStatic, ControlKind::Static, "Disabled:", 7, 45, 40, 8},
    {sd::disabled, ControlKind::Edit, "", 50, 43, 120, 14, st::Disabled},
    {sd::combo, ControlKind::ComboBox, "", 180, 7, 73, 60},
    {sd::dropList, ControlKind::DropList, "", 180, 25, 73, 60, st::Sorted},
    {sd::icon, ControlKind::Icon, "", 180, 43, 21, 20},
    {ui::IdStatic, ControlKind::GroupBox, " Options ", 7, 64, 120, 58},
    {sd::checkBox, ControlKind::CheckBox, "Check box", 14, 76, 100, 10},
    {sd::firstChoice, ControlKind::RadioButton, "First choice", 14, 90, 100, 10, st::Group},
    {sd::secondChoice, ControlKind::RadioButton, "Second choice", 14, 104, 100, 10},
    {sd::list, ControlKind::ListBox, "", 135, 68, 118, 54, st::Sorted | st::ExtendedSel},
    {ui::IdStatic, ControlKind::Static, "A static text that is long enough to wrap onto a second line of the dialog.",
     7, 128, 246, 18},
    {sd::link, ControlKind::LinkLabel, "https://orvane.example/", 7, 150, 120, 8},
    {sd::hiddenTabs, ControlKind::TabControl, "", 135, 128, 118, 40, st::Hidden},
    {sd::apply, ControlKind::PushButton, "Apply", 88, 176, 50, 14},
    {ui::IdOk, ControlKind::DefPushButton, "OK", 144, 176, 50, 14},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 200, 176, 50, 14},
};

const ui::ControlRow tabbedRows[] = {
    {tabbed::tabs, ControlKind::TabControl, "", 7, 7, 246, 140},
    {ui::IdOk, ControlKind::DefPushButton, "OK", 144, 154, 50, 14},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 200, 154, 50, 14},
};

// Rows start at x 0 because the page is placed inside a tab control, which supplies the margin.
// The check box with a line break in its text is 20 high instead of 10.
const ui::ControlRow generalRows[] = {
    {ui::IdStatic, ControlKind::Static, "Destination folder", 0, 2, 100, 8},
    {general::destination, ControlKind::Edit, "", 0, 12, 170, 14},
    {general::browse, ControlKind::PushButton, "Browse", 176, 12, 44, 14},
    {general::debug, ControlKind::CheckBox, "Create debug\ntables (-g)", 0, 34, 100, 20},
    {general::verbose, ControlKind::CheckBox, "-verbose", 110, 34, 100, 10},
};

const ui::ControlRow pathsRows[] = {
    {ui::IdStatic, ControlKind::Static, "-classpath", 0, 2, 100, 8},
    {paths::classpath, ControlKind::Edit, "", 0, 12, 220, 14},
    {paths::add, ControlKind::PushButton, "Add...", 120, 30, 48, 14},
    {paths::clear, ControlKind::PushButton, "Clear", 172, 30, 48, 14},
};

}  // namespace

extern const ui::DialogTemplate sampleDialogTemplate{sd::templateId, "Sample of every control", 260, 196, sampleRows};
// The tab control measures 246 x 140, which leaves room for the 224 x 90 pages and the row of
// tabs.
extern const ui::DialogTemplate sampleTabbedTemplate{tabbed::templateId, "Sample tabbed dialog", 260, 174, tabbedRows};
extern const ui::DialogTemplate sampleGeneralPageTemplate{general::templateId, "", 224, 90, generalRows};
extern const ui::DialogTemplate samplePathsPageTemplate{paths::templateId, "", 224, 90, pathsRows};
