/*
 * Lays out a text-only hint: an icon on the left and four paragraphs in a column beside it. Every
 * row has the id ui::IdStatic, so code cannot pick out a single paragraph by its id.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/QuickCopyHintIds.h"

using ui::ControlKind;
namespace id = tpl::quickCopyHint;

namespace {
// Text boxes have fixed heights, 10 for one line and 20 for two. The last ends at 69 + 20 = 89, 7
// above the bottom edge at 96.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Icon, "", 7, 7, 21, 20},
    {ui::IdStatic, ControlKind::Static, "Orvane uses the right mousebutton for quickcopy operations:", 36, 7, 200, 10},
    {ui::IdStatic, ControlKind::Static,
     "First select some text, either by moving the mouse over it with the left button pressed, or by doubleclicking "
     "on a word.",
     36, 21, 200, 20},
    {ui::IdStatic, ControlKind::Static, "Then click the right mousebutton to copy the selected text to the input line.",
     36, 45, 200, 20},
    {ui::IdStatic, ControlKind::Static,
     "Currently, you have not selected any text, so rightclicking does not have any effect other than displaying this "
     "message.",
     36, 69, 200, 20},
};
}  // namespace

// Shown inside the console window, without caption or buttons.
extern const ui::DialogTemplate quickCopyHintTemplate{id::templateId, "", 243, 96, rows};
