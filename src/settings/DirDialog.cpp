/*
 * Runs the system's folder picker and keeps the choice in two forms, plain and quoted; both are
 * emptied first, so a failed or cancelled call leaves no earlier choice behind.
 */
#include "settings/DirDialog.h"

#include "platform/process/CommandLine.h"
#include "platform/shell/SpecialFolder.h"
#include "platform/sys/FileStatus.h"
#include "platform/ui/Interface.h"
#include "util/Filespec.h"
#include "util/ProgramIdentity.h"

std::string DirDialog::browse(int root) {
  path_.clear();
  folder_.clear();
  std::string rootFolder;
  if (root != NoRoot) {
    if (root == Desktop) rootFolder = shell::specialFolderPath(shell::SpecialFolder::Desktop);
    if (root == StartMenu) rootFolder = shell::specialFolderPath(shell::SpecialFolder::StartMenu);
    // A root that is none of the three constants ends here too, since it leaves rootFolder empty.
    if (rootFolder.empty()) {
      ui::messageBox(std::string(ProgramIdentity::versionText) + " Internal error (DirDialog[1])");
      return path_;
    }
  }
  std::string chosen = ui::browseForFolder(rootFolder);
  if (chosen.empty()) return path_;
  if (!sys::fileStatus(chosen).folder) {
    ui::messageBox("Can't access folder.");
    return path_;
  }
  folder_ = chosen;
  // A choice that already begins with a quote is not quoted a second time.
  path_ = chosen.front() == '"' ? chosen : proc::CommandLine::quote(chosen);
  return path_;
}

std::string DirDialog::listItem(const std::string& folder) {
  return proc::CommandLine::quote(withoutTrailingSlash(Filespec(folder).path()));
}

std::string DirDialog::withoutTrailingSlash(const std::string& folder) {
  std::string path = folder;
  // The length test keeps "/" whole, while "/src/" becomes "/src".
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}
