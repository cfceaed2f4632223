#include "platform/ui/DialogTemplate.h"
#include "resources/templates/TemplateIds.h"

using ui::ControlKind;

namespace {
const ui::ControlRow rows[] = {
    {-1, ControlKind::Static,
     "javac accepts source files containing multiple classes and interfaces,\nbut only one of them may be "
     "public.\n\nThis source file contains more than one class or interface with the 'public' attribute.",
     7, 7, 290, 36},
    {-1, ControlKind::Static,
     "Orvane is capable of splitting this source file for the compilation.\n\nPlease decide if you want to "
     "correct your source code for full portability,\nor use Orvane's capabilities of compiling nonportable "
     "source files.",
     7, 49, 290, 44},
    {1043, ControlKind::CheckBox, "Don't display this warning for some time", 7, 101, 200, 10},
    {1, ControlKind::DefPushButton, "Compile", 190, 120, 50, 14},
    {2, ControlKind::PushButton, "Cancel", 247, 120, 50, 14},
};
}  // namespace

extern const ui::DialogTemplate portabilityWarningTemplate{tpl::PortabilityWarning, "Java Portability Warning", 304,
                                                           141, rows};
