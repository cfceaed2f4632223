#pragma once
#include "platform/ui/FrameTemplate.h"

// The main window's menu bar and keys, and the ids of their commands.
namespace res {

namespace mainCmd {
// About is the application's About command, res::cmd::About.
enum : int { UsersGuide = 57667, NextMessage = 57668, PreviousMessage = 57669 };
}  // namespace mainCmd

extern const ui::MenuTemplate mainPanelMenu;              // 158
extern const ui::AcceleratorTable mainPanelAccelerators;  // 158

}  // namespace res
