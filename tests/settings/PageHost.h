#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/Templates.h"
#include "settings/Settings.h"
#include "settings/TagEntry.h"

// A modal dialog of the tests' own that holds option pages, as the settings dialog does: the
// pages are created in it and shown while the test acts on them.
namespace pagehost {

inline constexpr int templateId = 9451;
inline const ui::ControlRow rows[] = {{ui::IdStatic, ui::ControlKind::Static, "", 0, 0, 4, 8}};
inline const ui::DialogTemplate hostTemplate{templateId, "Page host", 320, 260, rows};

// Installs the host's template beside the program's while it lives.
class Templates {
 public:
  Templates() {
    all_.push_back(&hostTemplate);
    for (const ui::DialogTemplate* t : ui::installedTemplates()) all_.push_back(t);
    ui::installTemplates(all_);
  }
  ~Templates() { tpl::installTemplates(); }

 private:
  std::vector<const ui::DialogTemplate*> all_;
};

// Runs the host with `pages` created in it and the last one shown, then `action`.
inline void run(ui::testing::ScriptedInterface& script, ui::Dialog& host, std::vector<ui::Dialog*> pages,
                const std::function<void()>& action) {
  script.onDialog(templateId, [&](ui::Dialog&) {
    for (ui::Dialog* page : pages) page->create(host);
    pages.back()->showWindow(true);
    action();
    host.endDialog(ui::IdOk);
  });
  host.doModal();
}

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

}  // namespace pagehost
