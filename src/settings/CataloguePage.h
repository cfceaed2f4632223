#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "settings/OptionPage.h"

// A page whose bound controls are those that the settings catalogue names for its page, each with
// a variable of the page's own, plus any controls that a derived page binds to variables it holds.
class CataloguePage : public OptionPage {
 public:
  CataloguePage(int pageId, const ToolTip* toolTips, ui::Dialog* parent);

  bool onInitDialog() override;

 protected:
  // A control that shows one of the page's own texts rather than a setting; bound before the
  // page is created.
  void bindText(int ctrl, std::string* var) { own_.push_back(ControlBinding::textOf(ctrl, var)); }
  // One existing file picked in an open-file dialog that lists `pattern` and starts in `folder`
  // (the home folder when empty); empty when cancelled.
  static std::string chooseFile(const std::string& pattern, const std::string& filter, const std::string& folder);
  // The folder of the file that a field names (quoted or not); empty for an empty field.
  static std::string folderOf(const std::string& path);

 private:
  std::vector<ControlBinding> own_;
  std::vector<ControlBinding> bindings_;
  std::deque<std::string> texts_;
  std::deque<std::int32_t> numbers_;
};
