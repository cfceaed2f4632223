/*
 * Builds a page's binding table from the catalogue rows that carry its page id, giving each bound
 * control a variable held here, and offers derived pages helpers for picking files.
 */
#include "settings/CataloguePage.h"

#include "platform/sys/Environment.h"
#include "platform/ui/Interface.h"
#include "settings/Settings.h"
#include "settings/TagEntry.h"
#include "util/Filespec.h"

CataloguePage::CataloguePage(int pageId, const ToolTip* toolTips, ui::Dialog* parent)
    : OptionPage(pageId, toolTips, nullptr, parent) {}

bool CataloguePage::onInitDialog() {
  // Starting again from own_ keeps a second initialisation from doubling the rows; the old
  // pointers go together with the variables they point to.
  bindings_ = own_;
  texts_.clear();
  numbers_.clear();
  for (const TagEntry* row = theSettings().catalogue(); row->kind != ValueKind::End; ++row) {
    if (row->pageId != dialogId()) continue;
    // A list shows and takes its text form.
    if (row->kind == ValueKind::String || row->kind == ValueKind::Stringable)
      bindings_.push_back(ControlBinding::textOf(row->controlId, &texts_.emplace_back()));
    else if (row->kind == ValueKind::OnOff)
      bindings_.push_back(ControlBinding::onOff(row->controlId, &numbers_.emplace_back(0)));
  }
  bindings_.push_back(ControlBinding::end());
  // Taken after the last push_back, which may move the array.
  setBindings(bindings_.data());
  return OptionPage::onInitDialog();
}

std::string CataloguePage::chooseFile(const std::string& pattern, const std::string& filter,
                                      const std::string& folder) {
  ui::FileDialogOptions options;
  options.initialName = pattern;
  options.filter = filter;
  options.mustExist = true;
  options.initialFolder = folder.empty() ? sys::homeFolder() : folder;
  std::vector<std::string> chosen = ui::fileDialog(options);
  return chosen.empty() ? std::string() : chosen.front();
}

std::string CataloguePage::folderOf(const std::string& path) { return path.empty() ? path : Filespec(path).folder(); }
