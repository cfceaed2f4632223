#pragma once
#include <string>

#include "platform/ui/Dialog.h"

// Stand-in: the dialog that the project dialogs' work brings; modal, with Browse for a project
// file, which closes it with OK.
class SelectProjectDlg : public ui::Dialog {
 public:
  explicit SelectProjectDlg(ui::Dialog* parent = nullptr) : ui::Dialog(181, parent) {}

  void onCommand(int controlId, ui::Notify code) override;
  // The chosen project file after OK.
  const std::string& projectFile() const { return projectFile_; }

 private:
  std::string projectFile_;
};
