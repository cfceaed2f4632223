#pragma once
#include <memory>

#include "platform/ui/FrameWindow.h"

class OrvaneView;

// The console window around its view: the menu, the debugger toolbar of a debugger run, the
// commands that type debugger commands into the console, the function keys F5 to F12 that type
// the texts of the FUNCTIONKEYS setting, help, the About box, recording and saving of the
// display, and the edit commands of the view.
class CMainFrame : public ui::FrameWindow {
 public:
  // Hosts the view; the debugger toolbar exists only when the view runs the debugger.
  explicit CMainFrame(OrvaneView& view);
  ~CMainFrame() override;

  OrvaneView& view() const { return view_; }

  bool onUpdateCommand(int command, ui::CommandState& state) override;
  void onCommand(int command) override;
  // Closing the window ends a program that still runs, and the process.
  void onClose() override;

 private:
  struct ViewCommands;

  OrvaneView& view_;
  std::unique_ptr<ViewCommands> viewCommands_;
};
