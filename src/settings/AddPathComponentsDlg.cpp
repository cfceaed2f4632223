#include "settings/AddPathComponentsDlg.h"

#include "platform/ui/Interface.h"
#include "resources/templates/TemplateIds.h"
#include "settings/DirDialog.h"
#include "util/Filespec.h"

namespace {
constexpr int AddFolder = 1171, AddArchive = 1172, Description = 1170, PathText = 1169;
}

AddPathComponentsDlg::AddPathComponentsDlg(std::string description, std::string pathText, ui::Dialog* parent)
    : OptionDialog(tpl::AddPathComponents, parent), description_(std::move(description)), pathText_(std::move(pathText)) {}

bool AddPathComponentsDlg::onInitDialog() {
  OptionDialog::onInitDialog();
  setItemText(Description, description_);
  setControlText(PathText, pathText_);
  return true;
}

void AddPathComponentsDlg::onCommand(int controlId, ui::Notify code) {
  if (code != ui::Notify::Clicked) return;
  if (controlId == AddFolder) {
    std::string folder = DirDialog(this).browse(DirDialog::NoRoot);
    if (folder.empty()) return;
    result_ = DirDialog::listItem(folder);
    endDialog(ui::IdOk);
  } else if (controlId == AddArchive) {
    ui::FileDialogOptions options;
    options.filter = "jar and zip archives|*.jar;*.zip||";
    options.mustExist = true;
    std::vector<std::string> files = ui::fileDialog(options);
    if (files.empty()) return;
    result_ = Filespec(files.front()).quoted();
    endDialog(ui::IdOk);
  } else if (controlId == ui::IdCancel) {
    result_.clear();
    endDialog(ui::IdCancel);
  }
}
