/*
 * Holds the main window's menu and keys as constant tables wrapped in two templates; About reuses
 * the console's command id.
 */
#include "resources/frames/MainPanelMenu.h"

#include "resources/frames/ConsoleFrame.h"

using ui::MenuRowKind;
using namespace res::mainCmd;

namespace {

const ui::MenuRow menuRows[] = {
    {MenuRowKind::Popup, "&Help"},
    {MenuRowKind::Item, "&User's guide\tF1", UsersGuide},
    {MenuRowKind::Separator, nullptr},
    {MenuRowKind::Item, "&About Orvane ..", res::cmd::About},
};

// Function keys are counted from F1, so F1 + 8 is F9 and F1 + 3 is F4. Apart from F1, these keys
// have no row in the menu above.
const ui::Accelerator keys[] = {
    {ui::key::F1, ui::modifier::None, UsersGuide},
    {'O', ui::modifier::Ctrl, OpenKey},
    {'N', ui::modifier::Ctrl, NewKey},
    {ui::key::F1 + 8, ui::modifier::None, CompileKey},
    {'R', ui::modifier::Ctrl, RunKey},
    {'Q', ui::modifier::Ctrl, ExitKey},
    {ui::key::F1 + 3, ui::modifier::None, NextMessage},
    {ui::key::F1 + 3, ui::modifier::Shift, PreviousMessage},
};

}  // namespace

namespace res {
extern const ui::MenuTemplate mainPanelMenu{158, menuRows};
extern const ui::AcceleratorTable mainPanelAccelerators{158, keys};
}  // namespace res
