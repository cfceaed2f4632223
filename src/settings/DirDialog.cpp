#include "settings/DirDialog.h"

#include "app/ProgramIdentity.h"
#include "platform/sys/FileStatus.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Services.h"
#include "util/Filespec.h"

std::string DirDialog::browse(int root) {
  path_.clear();
  std::string rootFolder;
  if (root != NoRoot) {
    if (root == Desktop) rootFolder = ui::standardFolder(ui::StandardFolder::Desktop);
    if (root == StartMenu) rootFolder = ui::standardFolder(ui::StandardFolder::Applications);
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
  path_ = chosen.front() == '"' ? chosen : Filespec::quote(chosen);
  return path_;
}

std::string DirDialog::listItem(const std::string& folder) {
  std::string path = Filespec(folder).path();
  if (path.size() > 1 && path.back() == '/') path.pop_back();
  return Filespec::quote(path);
}
