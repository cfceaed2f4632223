#pragma once

namespace ui {

// The state that an update handler gives a command.
struct CommandState {
  bool enabled = true;
};

// Something that carries out the commands of a frame: the active view, the frame itself. A frame
// asks the active view first, then itself; a command that no target claims is disabled.
class CommandTarget {
 public:
  virtual ~CommandTarget() = default;
  // The update handler: true when this target handles `command`, with `state` set (it arrives
  // enabled); false leaves the command to the next target.
  virtual bool onUpdateCommand(int command, CommandState& state) = 0;
  // Carries out a command that this target claimed and left enabled.
  virtual void onCommand(int command) = 0;
};

}  // namespace ui
