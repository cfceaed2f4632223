#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/Dialog.h"
#include "settings/Settings.h"
#include "settings/TagEntry.h"

// The catalogue rows that an option page shows, walked by the page tests.
namespace pagesettings {

// Calls `action` with every catalogue row that the page shows.
inline void forEachRow(int pageId, const std::function<void(const TagEntry&)>& action) {
  for (const TagEntry* row = theSettings().catalogue(); row->kind != ValueKind::End; ++row)
    if (row->pageId == pageId) action(*row);
}

// Every on/off setting of the page set against its default, every text setting to "shown TAG".
inline void setAgainstDefaults(int pageId) {
  forEachRow(pageId, [](const TagEntry& row) {
    if (row.kind == ValueKind::OnOff) *row.number = !row.defaultNumber;
    if (row.kind == ValueKind::String) *row.text = std::string("shown ") + row.tag;
  });
}

// Each check box bound to an on/off setting shows it; then the user turns each one over.
inline void expectSwitchesShownThenTurnThem(ui::Dialog& page, int pageId) {
  forEachRow(pageId, [&](const TagEntry& row) {
    if (row.kind != ValueKind::OnOff) return;
    EXPECT_EQ(page.isChecked(row.controlId), *row.number != 0) << row.tag;
    page.setChecked(row.controlId, !page.isChecked(row.controlId));
  });
}

// After setAgainstDefaults and expectSwitchesShownThenTurnThem, stored: back at the defaults.
inline void expectSwitchesAtDefaults(int pageId) {
  forEachRow(pageId, [](const TagEntry& row) {
    if (row.kind == ValueKind::OnOff) {
      EXPECT_EQ(*row.number, row.defaultNumber) << row.tag;
    }
  });
}

}  // namespace pagesettings
