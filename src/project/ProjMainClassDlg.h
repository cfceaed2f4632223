#pragma once

#include "settings/OptionDialog.h"

class ProjectContext;

// "Select class with main()": the user picks the project's main class from the classes of its
// sources, listed by their qualified names, which is what running the class needs.
class ProjMainClassDlg : public OptionDialog {
 public:
  explicit ProjMainClassDlg(ProjectContext& project, ui::Dialog* parent = nullptr);

  // Analyses the project first; a failure is shown and cancels the dialog.
  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  // The selected class becomes the main class; without a selection it stays.
  void onOK() override;

 private:
  // False after the message why there is nothing to choose from.
  bool listClasses();

  ProjectContext& project_;
};
