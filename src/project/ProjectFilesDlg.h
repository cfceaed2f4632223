#pragma once
#include <string>
#include <vector>

#include "settings/OptionDialog.h"

class ProjectContext;

// "Define which files belong to the project": the project's sources and HTML file, chosen from
// the Java and HTML files of the project folder, new files made there, and whether the user
// picks the main class. OK replaces the project's file list, HTML file and multi-main flag (the
// caller then saves the project); a refused OK changes nothing. Cancel leaves the project as it
// was, also when new files were created meanwhile (they stay on disk).
class ProjectFilesDlg : public OptionDialog {
 public:
  explicit ProjectFilesDlg(ProjectContext& project, ui::Dialog* parent = nullptr);

  bool onInitDialog() override;
  void onCommand(int controlId, ui::Notify code) override;
  void onOK() override;
  void onCancel() override;

 private:
  // A project list entry that OK cannot take: selected, the list focused, the reason shown.
  void refuseEntry(int index, const std::string& message);
  void fillLists();
  // The Java and HTML files of the project folder that the project does not hold.
  std::vector<std::string> otherFiles() const;
  void moveSelected(int from, int to);
  void selectEverything(bool selected);
  void createFile();
  // Puts a name into "Project files", out of the other list, leaving the user's other moves.
  void showInProject(const std::string& name);

  ProjectContext& project_;
  int created_ = 0;
  std::string sourcesAtStart_;
};
