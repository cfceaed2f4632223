/*
 * Lays out a warning about a source file with more than one public class, as a table of controls
 * that the exported template ties to an id, a caption and a size. OK carries the text "Compile",
 * so going ahead and backing out arrive as the two standard ids.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/PortabilityWarningIds.h"

using ui::ControlKind;
namespace id = tpl::portabilityWarning;

namespace {
// Numbers in a row are x, y, width and height: Cancel ends at 247 + 50 = 297, which leaves a
// margin of 7 in the width of 304.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Static,
     "javac accepts source files containing multiple classes and interfaces,\nbut only one of them may be "
     "public.\n\nThis source file contains more than one class or interface with the 'public' attribute.",
     7, 7, 290, 36},
    {ui::IdStatic, ControlKind::Static,
     "Orvane is capable of splitting this source file for the compilation.\n\nPlease decide if you want to "
     "correct your source code for full portability,\nor use Orvane's capabilities of compiling nonportable "
     "source files.",
     7, 49, 290, 44},
    {id::dontDisplay, ControlKind::CheckBox, "Don't display this warning for some time", 7, 101, 200, 10},
    {ui::IdOk, ControlKind::DefPushButton, "Compile", 190, 120, 50, 14},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 247, 120, 50, 14},
};
}  // namespace

extern const ui::DialogTemplate portabilityWarningTemplate{id::templateId, "Java Portability Warning", 304, 141, rows};
