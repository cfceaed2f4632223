#pragma once
#include "platform/ui/Dialog.h"

class ProjectContext;

// Stand-in: the dialog that the project dialogs' work brings; modal, OK and Cancel only.
class ProjectFilesDlg : public ui::Dialog {
 public:
  explicit ProjectFilesDlg(ProjectContext& project, ui::Dialog* parent = nullptr)
      : ui::Dialog(159, parent), project_(project) {}

 private:
  [[maybe_unused]] ProjectContext& project_;
};
