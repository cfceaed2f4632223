/*
 * Turns one click into one path component: a folder from the folder picker, or a jar or zip from
 * the file dialog. Either choice fills the result and ends the dialog with OK, while cancelling a
 * picker leaves this dialog open for another try.
 */
#include "settings/AddPathComponentsDlg.h"

#include "platform/ui/Interface.h"
#include "resources/templates/AddPathComponentsIds.h"
#include "settings/DirDialog.h"
#include "util/Filespec.h"

namespace id = tpl::addPathComponents;

AddPathComponentsDlg::AddPathComponentsDlg(std::string description, std::string pathText, ui::Dialog* parent)
    : OptionDialog(id::templateId, parent), description_(std::move(description)), pathText_(std::move(pathText)) {}

bool AddPathComponentsDlg::onInitDialog() {
  OptionDialog::onInitDialog();
  setItemText(id::description, description_);
  setControlText(id::pathText, pathText_);
  return true;
}

// The result is never quoted: a command line quotes the whole path list, so quotes inside it
// would reach the tools as characters.
void AddPathComponentsDlg::onCommand(int controlId, ui::Notify code) {
  if (code != ui::Notify::Clicked) return;
  if (controlId == id::addFolder) {
    DirDialog picker(this);
    if (picker.browse(DirDialog::NoRoot).empty()) return;
    // The picker's plain folder is taken, because browse returns the quoted form; /opt/lib/
    // becomes /opt/lib.
    result_ = DirDialog::withoutTrailingSlash(picker.folder());
    endDialog(ui::IdOk);
  } else if (controlId == id::addArchive) {
    ui::FileDialogOptions options;
    options.filter = "jar and zip archives|*.jar;*.zip||";
    options.mustExist = true;
    std::vector<std::string> files = ui::fileDialog(options);
    if (files.empty()) return;
    result_ = Filespec(files.front()).path();
    endDialog(ui::IdOk);
  } else if (controlId == ui::IdCancel) {
    // JarDlg tests for an empty result rather than the dialog's return value, so cancelling has to
    // clear it.
    result_.clear();
    endDialog(ui::IdCancel);
  }
}
