#pragma once
#include <string>

#include "platform/ui/Dialog.h"

// The panel in which the user works on single files; it fills the main window.
class FileView : public ui::Dialog {
 public:
  explicit FileView(ui::Dialog* parent);

  void onCommand(int controlId, ui::Notify code) override;

  // The twin panel that "Switch view" shows, with the button's text; none yet.
  void linkOtherView(ui::Dialog* other, const std::string& switchText);
  // Gives the main window the panel's size.
  void applyArrangement();
  // Ends the main window as its OK does.
  void exitProgram();
};
