/*
 * Keeps a table of pages and shows the one matching the tab control's selection. The pages are
 * created hidden at initialisation, so addPages has to run before that. Selections are looked up
 * by record index, so each record's index must equal its tab's position.
 */
#include "settings/TabbedDialog.h"

#include <cstdio>

#include "platform/ui/Interface.h"
#include "settings/OptionPage.h"

TabbedDialog::TabbedDialog(int dialogId, int tabControlId, const ToolTip* toolTips, const ControlBinding* bindings,
                           int initialIndex, ui::Dialog* parent)
    : OptionDialog(dialogId, toolTips, bindings, parent), initialIndex_(initialIndex), tabControlId_(tabControlId) {}

void TabbedDialog::addPages(const PageRecord* records) {
  for (const PageRecord* record = records; record && record->label; ++record) pages_.push_back(*record);
}

bool TabbedDialog::onInitDialog() {
  OptionDialog::onInitDialog();
  // No page is showing yet, so the first showSelectedPage skips the hiding step.
  shown_ = -1;
  for (const PageRecord& record : pages_) {
    insertTab(tabControlId_, record.index, record.label);
    if (!record.page) continue;
    record.page->create(*this, tabControlId_);
    record.page->moveWindow(record.page->pageX(), record.page->pageY());
    record.page->showWindow(false);
  }
  selectPage(initialIndex_);
  return true;
}

void TabbedDialog::showSelectedPage() {
  if (shown_ >= 0)
    if (OptionPage* page = pageAt(shown_)) page->showWindow(false);
  shown_ = tabCurSel(tabControlId_);
  // A record may have no page, in which case its tab shows nothing.
  if (OptionPage* page = pageAt(shown_)) page->showWindow(true);
}

OptionPage* TabbedDialog::pageAt(int index) {
  for (const PageRecord& record : pages_)
    if (record.index == index) return record.page;
  char text[80];
  std::snprintf(text, sizeof text, "Fatal error: Can't find dialog page for index %d", index);
  ui::messageBox(text);
  ui::endProcess(0);
  return nullptr;
}

void TabbedDialog::selectPage(int index) {
  // A result of -1 leaves the page shown so far in place.
  if (tabSetCurSel(tabControlId_, index) != -1) showSelectedPage();
}
