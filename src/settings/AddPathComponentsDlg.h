#pragma once
#include <string>

#include "settings/OptionDialog.h"

// "Add components to a path": picks one folder or archive to append to a path field.
class AddPathComponentsDlg : public OptionDialog {
 public:
  AddPathComponentsDlg(std::string description, std::string pathText, ui::Dialog* parent);

  // The folder or archive chosen, ready to append; empty when cancelled.
  const std::string& result() const { return result_; }

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;

 private:
  std::string description_;
  std::string pathText_;
  std::string result_;
};
