#pragma once
#include <string>

#include "settings/OptionDialog.h"

// "Select folder": picks one or more subfolders of a base folder, which it makes the process's
// current folder.
class SelectSubdirectoryDlg : public OptionDialog {
 public:
  // The base folder cannot be made the current folder.
  class NoSuchBasedirE {};

  // Throws NoSuchBasedirE.
  SelectSubdirectoryDlg(const std::string& baseFolder, ui::Dialog* parent);

  // After OK: the chosen folders in reverse list order, each followed by one blank, a name with
  // a blank in double quotes.
  const std::string& result() const { return result_; }

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  void onOK() override;

 private:
  std::string baseFolder_;
  std::string result_;
};
