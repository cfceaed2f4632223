/*
 * Lets the user choose a project file, either from the list of recent projects or through a file
 * dialog. Both ways store the path in projectFile_ and close with OK, so the caller reads one
 * result whichever was used.
 */
#include "project/SelectProjectDlg.h"

#include "app/RegisteredProgram.h"
#include "platform/sys/Environment.h"
#include "platform/sys/FileStatus.h"
#include "platform/ui/Interface.h"
#include "project/ProjectContext.h"
#include "resources/templates/SelectProjectIds.h"
#include "settings/Settings.h"
#include "util/Filespec.h"

namespace id = tpl::selectProject;

namespace {

bool isFolder(const std::string& path) { return !path.empty() && sys::fileStatus(path).folder; }

}  // namespace

SelectProjectDlg::SelectProjectDlg(ui::Dialog* parent) : OptionDialog(id::templateId, parent) {}

bool SelectProjectDlg::onInitDialog() {
  OptionDialog::onInitDialog();
  // A separate Settings object reads the configuration, so the list shows the recent projects
  // stored there and the session's settings stay untouched.
  Settings stored;
  stored.readConfiguration();
  for (int i = 0; i < stored.RECENT_PROJECTS.count(); ++i) addString(id::recentProjects, stored.RECENT_PROJECTS.get(i));
  setCurSel(id::recentProjects, 0);
  return true;
}

void SelectProjectDlg::onCommand(int controlId, ui::Notify code) {
  if (code == ui::Notify::Clicked && controlId == id::browse) return browse();
  if (code == ui::Notify::Clicked && controlId == id::associate) return RegisteredProgram::registerProjectFileType();
  OptionDialog::onCommand(controlId, code);
}

void SelectProjectDlg::onOK() {
  int selected = curSel(id::recentProjects);
  // With an empty list nothing is selected and the path stays empty, which openProject takes as no
  // choice.
  if (selected >= 0) projectFile_ = stringAt(id::recentProjects, selected);
  endDialog(ui::IdOk);
}

void SelectProjectDlg::browse() {
  ui::FileDialogOptions options;
  options.filter = ProjectContext::fileFilter;
  options.initialName = "*.jdp";
  options.defaultExtension = "jdp";
  options.mustExist = true;
  options.initialFolder = browseFolder();
  std::vector<std::string> chosen = ui::fileDialog(options);
  // Cancelling the file dialog leads back to this dialog, which stays open.
  if (chosen.empty()) return;
  projectFile_ = chosen.front();
  endDialog(ui::IdOk);
}

// Takes the first folder that exists: the open project's, then that of the last project file, then
// the home folder.
std::string SelectProjectDlg::browseFolder() const {
  if (const ProjectContext* project = theSettings().currentProject(); project && isFolder(project->folder()))
    return project->folder();
  std::string last = Filespec(theSettings().LAST_PROJECT_FILE).folderNoSep();
  if (!theSettings().LAST_PROJECT_FILE.empty() && isFolder(last)) return last;
  return sys::homeFolder();
}
