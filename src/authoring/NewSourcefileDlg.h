#pragma once
#include <string>

#include "platform/ui/Dialog.h"

class FileForSubprocess;

// The new-file dialog (template 193): a source file from a template, or an existing one. On OK
// the run target holds the chosen path.
class NewSourcefileDlg : public ui::Dialog {
 public:
  NewSourcefileDlg(int mode, FileForSubprocess* runTarget, ui::Dialog* parent = nullptr);

  const std::string& resultPath() const { return resultPath_; }

 private:
  int mode_;
  FileForSubprocess* runTarget_;
  std::string resultPath_;
};
