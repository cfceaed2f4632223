#pragma once
#include <functional>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/Templates.h"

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

}  // namespace pagehost
