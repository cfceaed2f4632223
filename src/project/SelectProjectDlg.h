#pragma once
#include <string>

#include "settings/OptionDialog.h"

// "Select existing project": a project file from the configuration file's recent projects or
// from a file dialog; also makes Orvane the desktop's program for .jdp files.
class SelectProjectDlg : public OptionDialog {
 public:
  explicit SelectProjectDlg(ui::Dialog* parent = nullptr);

  // After OK: the chosen project file's path; empty when nothing was chosen.
  const std::string& projectFile() const { return projectFile_; }

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  void onOK() override;

 private:
  void browse();
  // Where the file dialog starts: the open project's folder, else that of the last project, else
  // the home folder.
  std::string browseFolder() const;

  std::string projectFile_;
};
