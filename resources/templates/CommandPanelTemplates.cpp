/*
 * Lays out the same five buttons in three arrangements, each exported as a template of its own.
 * The ids are shared by the three, so one set of handlers can serve them, but what arrangeA and
 * arrangeB stand for depends on the arrangement in use.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/CommandPanelIds.h"

using ui::ControlKind;
namespace id = tpl::commandPanel;

namespace {
// The arrangement buttons show the symbols of the two other arrangements: "¦" vertical, "=="
// horizontal, "------" flat.
const ui::ControlRow verticalRows[] = {
    {id::settings, ControlKind::PushButton, "Settings", 0, 0, 44, 14},
    {id::switchView, ControlKind::PushButton, "Switch view", 48, 0, 52, 14},
    {id::arrangeA, ControlKind::PushButton, "==", 104, 0, 24, 14},
    {id::arrangeB, ControlKind::PushButton, "------", 132, 0, 30, 14},
    {id::exit, ControlKind::PushButton, "Exit", 166, 0, 38, 14},
};
// Here arrangeA leads to the vertical arrangement, while in verticalRows it leads to the
// horizontal one; arrangeB leads to the flat one in both.
const ui::ControlRow horizontalRows[] = {
    {id::settings, ControlKind::PushButton, "Settings", 0, 0, 70, 14},
    {id::switchView, ControlKind::PushButton, "Switch view", 0, 18, 70, 14},
    {id::arrangeA, ControlKind::PushButton, "¦", 0, 36, 16, 14},
    {id::arrangeB, ControlKind::PushButton, "------", 18, 36, 28, 14},
    {id::exit, ControlKind::PushButton, "Exit", 48, 36, 22, 14},
};
// Here arrangeB leads to the horizontal arrangement, so a handler must know the current template
// before it acts on either id.
const ui::ControlRow flatRows[] = {
    {id::arrangeA, ControlKind::PushButton, "¦", 0, 0, 16, 14},
    {id::arrangeB, ControlKind::PushButton, "==", 18, 0, 24, 14},
    {id::exit, ControlKind::PushButton, "Exit", 44, 0, 52, 14},
    {id::settings, ControlKind::PushButton, "Settings", 0, 18, 42, 14},
    {id::switchView, ControlKind::PushButton, "Switch view", 44, 18, 52, 14},
};
}  // namespace

extern const ui::DialogTemplate commandPanelVerticalTemplate{id::verticalTemplateId, "", 204, 14, verticalRows};
extern const ui::DialogTemplate commandPanelHorizontalTemplate{id::horizontalTemplateId, "", 70, 50, horizontalRows};
// The bars have no margin: the flat one is 44 + 52 = 96 wide and 18 + 14 = 32 high.
extern const ui::DialogTemplate commandPanelFlatTemplate{id::flatTemplateId, "", 96, 32, flatRows};
