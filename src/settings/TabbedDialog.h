#pragma once
#include <vector>

#include "settings/OptionDialog.h"

class OptionPage;

// One tab of a tabbed dialog. A record array is closed by a record without label.
struct PageRecord {
  int index;
  const char* label;
  int pageId;
  OptionPage* page;  // owned by the derived dialog, or none
};

// A dialog with a tab control that shows one page at a time.
class TabbedDialog : public OptionDialog {
 public:
  TabbedDialog(int dialogId, int tabControlId, const ToolTip* toolTips, const ControlBinding* bindings,
               int initialIndex, ui::Dialog* parent);

  void addPages(const PageRecord* records);
  // Hides the page shown now and shows the one of the tab control's selection. Derived dialogs
  // call it when the tab control reports a change of selection.
  void showSelectedPage();
  // The page of the record with that index; a missing index ends the program.
  OptionPage* pageAt(int index);
  void selectPage(int index);

  bool onInitDialog() override;

  int tabControlId() const { return tabControlId_; }
  int shownIndex() const { return shown_; }
  void setInitialPage(int index) { initialIndex_ = index; }
  const std::vector<PageRecord>& pageRecords() const { return pages_; }

 private:
  int initialIndex_;
  std::vector<PageRecord> pages_;
  int tabControlId_;
  int shown_ = -1;
};
