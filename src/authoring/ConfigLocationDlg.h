#pragma once
#include <string>

#include "platform/ui/Dialog.h"

// Offers another folder when the configuration file cannot be written where it should be.
// Choosing one defines ORVANE_CFGDIR for this process and ends the dialog with OK.
class ConfigLocationDlg : public ui::Dialog {
 public:
  // `location` is the file that could not be written.
  ConfigLocationDlg(std::string title, std::string location, ui::Dialog* parent = nullptr);

  // "ORVANE_CFGDIR=" and the chosen folder; empty until one is chosen.
  const std::string& definition() const { return definition_; }

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;

 private:
  void browse();
  std::string definition_;
  std::string title_;
  std::string location_;
};
