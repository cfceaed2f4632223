#pragma once
#include "platform/ui/FrameTemplate.h"

// The main window's menu bar and keys, and the ids of their commands.
namespace res {

namespace mainCmd {
// About is the application's About command, res::cmd::About.
enum : int {
  UsersGuide = 57667,
  NextMessage = 57668,
  PreviousMessage = 57669,
  // The keys of the view in front: its Browse (the file view's source) or Open, New, javac (the
  // project view's Compile changed), Run, and Exit.
  OpenKey = 33001,
  NewKey,
  CompileKey,
  RunKey,
  ExitKey,
};
}  // namespace mainCmd

extern const ui::MenuTemplate mainPanelMenu;              // 158
extern const ui::AcceleratorTable mainPanelAccelerators;  // 158

}  // namespace res
