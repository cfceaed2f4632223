#pragma once
#include <string>

#include "authoring/TemplateList.h"
#include "settings/OptionDialog.h"

class FileForSubprocess;

// "Create new sourcefile in project": a new .java or .html file from a template, named in the
// dialog and created in the open project's folder (InProjectFolder), or named in a save-file
// dialog (NoFileNamed, which also offers to open an existing file instead, and NewFile). The
// dialog ends with IdOk when a file was created (resultPath) or when the user wants to browse for
// an existing file (the run target is then emptied), else with IdCancel.
class NewSourcefileDlg : public OptionDialog {
 public:
  enum Mode { InProjectFolder = 0, NoFileNamed = 1, NewFile = 2 };

  // The run target, when given, names the created file afterwards and where the save-file dialog
  // starts.
  NewSourcefileDlg(int mode, FileForSubprocess* runTarget, ui::Dialog* parent = nullptr);

  // The created file's full path; empty until a file is created.
  const std::string& resultPath() const { return resultPath_; }
  const TemplateList& templates() const { return templates_; }

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  void onOK() override;

 private:
  void hideExplanation();
  void updateCreateButton();
  // The file named in the dialog, in the project folder; empty after the message why not.
  std::string targetInProject() const;
  // The file chosen in the save-file dialog; empty when cancelled.
  std::string chosenTarget() const;
  // The chosen template's text, with a user template's file read; false after the message why not.
  bool readTemplate(std::string& text) const;
  // False after the message why the file was not written; a new file is then removed again and
  // a replaced one stays as it was.
  bool writeTarget(const std::string& target, const std::string& text, bool replacing) const;
  void browseExisting();
  void addTemplate();

  int mode_;
  FileForSubprocess* runTarget_;
  TemplateList templates_;
  std::string resultPath_;
};
