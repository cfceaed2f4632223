#pragma once
#include <functional>
#include <string>

#include "platform/ui/FrameWindow.h"

class OrvaneDoc;

// The console window: the menu, the debugger toolbar of a debugger run, the commands that type
// debugger commands into the console, the function keys F5 to F12 that type the texts of the
// FUNCTIONKEYS setting, help, the About box, and recording and saving of the display.
class CMainFrame : public ui::FrameWindow {
 public:
  using TypeText = std::function<void(const std::string&)>;

  // The debugger toolbar exists only in a debugger run.
  CMainFrame(OrvaneDoc& document, bool debugRun);

  // Hosts the view: its widget fills the window, its commands (copy, paste, select all) are asked
  // first, and `typeText` types into its input line ("\n" in a text stands for Enter).
  void hostView(QWidget* widget, ui::CommandTarget* commands, TypeText typeText);
  void typeText(const std::string& text);

  bool isDebugRun() const { return debugRun_; }

  bool onUpdateCommand(int command, ui::CommandState& state) override;
  void onCommand(int command) override;
  bool onFunctionKey(const ui::FunctionKey& key) override;

 private:
  // The save dialog of recording and saving; the chosen path, empty when cancelled (with its
  // message shown).
  std::string chooseOutputFile();
  void saveDisplay();
  void startRecording();

  OrvaneDoc& document_;
  bool debugRun_;
  TypeText typeText_;
};
