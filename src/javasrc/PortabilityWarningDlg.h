#pragma once
#include "platform/ui/Dialog.h"

// "Java Portability Warning": asks before a source file with several public types is split.
// "Compile" ends with OK. Its check box turns the warning off for the rest of the program run:
// every click sets the flag to whether the box is now unchecked.
class PortabilityWarningDlg : public ui::Dialog {
 public:
  explicit PortabilityWarningDlg(bool* showWarning, ui::Dialog* parent = nullptr);

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;

 private:
  bool* showWarning_;
};
