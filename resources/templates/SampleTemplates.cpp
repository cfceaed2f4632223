#include "platform/ui/DialogTemplate.h"
#include "resources/templates/TemplateIds.h"

// Sample dialogs with every kind of control, for the review pictures and the tests of the ui layer.
using ui::ControlKind;
namespace st = ui::style;

namespace {

const ui::ControlRow sampleRows[] = {
    {-1, ControlKind::Static, "Name:", 7, 9, 40, 8},
    {101, ControlKind::Edit, "", 50, 7, 120, 14},
    {-1, ControlKind::Static, "Read-only:", 7, 27, 40, 8},
    {102, ControlKind::Edit, "fixed text", 50, 25, 120, 14, st::ReadOnly},
    {-1, ControlKind::Static, "Disabled:", 7, 45, 40, 8},
    {103, ControlKind::Edit, "", 50, 43, 120, 14, st::Disabled},
    {108, ControlKind::ComboBox, "", 180, 7, 73, 60},
    {109, ControlKind::DropList, "", 180, 25, 73, 60, st::Sorted},
    {110, ControlKind::Icon, "", 180, 43, 21, 20},
    {-1, ControlKind::GroupBox, " Options ", 7, 64, 120, 58},
    {104, ControlKind::CheckBox, "Check box", 14, 76, 100, 10},
    {105, ControlKind::RadioButton, "First choice", 14, 90, 100, 10, st::Group},
    {106, ControlKind::RadioButton, "Second choice", 14, 104, 100, 10},
    {107, ControlKind::ListBox, "", 135, 68, 118, 54, st::Sorted | st::ExtendedSel},
    {-1, ControlKind::Static, "A static text that is long enough to wrap onto a second line of the dialog.", 7, 128, 246,
     18},
    {111, ControlKind::LinkLabel, "https://orvane.example/", 7, 150, 120, 8},
    {112, ControlKind::TabControl, "", 135, 128, 118, 40, st::Hidden},
    {113, ControlKind::PushButton, "Apply", 88, 176, 50, 14},
    {1, ControlKind::DefPushButton, "OK", 144, 176, 50, 14},
    {2, ControlKind::PushButton, "Cancel", 200, 176, 50, 14},
};

const ui::ControlRow tabbedRows[] = {
    {120, ControlKind::TabControl, "", 7, 7, 246, 140},
    {1, ControlKind::DefPushButton, "OK", 144, 154, 50, 14},
    {2, ControlKind::PushButton, "Cancel", 200, 154, 50, 14},
};

const ui::ControlRow generalRows[] = {
    {-1, ControlKind::Static, "Destination folder", 0, 2, 100, 8},
    {130, ControlKind::Edit, "", 0, 12, 170, 14},
    {131, ControlKind::PushButton, "Browse", 176, 12, 44, 14},
    {132, ControlKind::CheckBox, "Create debug\ntables (-g)", 0, 34, 100, 20},
    {133, ControlKind::CheckBox, "-verbose", 110, 34, 100, 10},
};

const ui::ControlRow pathsRows[] = {
    {-1, ControlKind::Static, "-classpath", 0, 2, 100, 8},
    {140, ControlKind::Edit, "", 0, 12, 220, 14},
    {141, ControlKind::PushButton, "Add...", 120, 30, 48, 14},
    {142, ControlKind::PushButton, "Clear", 172, 30, 48, 14},
};

}  // namespace

extern const ui::DialogTemplate sampleDialogTemplate{tpl::SampleDialog, "Sample of every control", 260, 196, sampleRows};
extern const ui::DialogTemplate sampleTabbedTemplate{tpl::SampleTabbed, "Sample tabbed dialog", 260, 174, tabbedRows};
extern const ui::DialogTemplate sampleGeneralPageTemplate{tpl::SampleGeneralPage, "", 224, 90, generalRows};
extern const ui::DialogTemplate samplePathsPageTemplate{tpl::SamplePathsPage, "", 224, 90, pathsRows};
