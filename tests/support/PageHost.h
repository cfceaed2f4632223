#pragma once
#include <functional>

#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/SampleIds.h"

// A modal dialog that holds one settings page, created inside it as the settings dialog creates
// its pages: construct the host, then the page with the host as parent.
class PageHost : public ui::Dialog {
 public:
  PageHost() : ui::Dialog(tpl::sampleTabbed::templateId) {}

  // Creates `page` and runs `action` inside the host's modal run; the host ends with OK.
  void run(ui::testing::ScriptedInterface& script, ui::Dialog& page, const std::function<void()>& action) {
    script.onDialog(templateId(), [&](ui::Dialog&) {
      page.create(*this);
      page.showWindow(true);
      action();
      endDialog(ui::IdOk);
    });
    doModal();
  }
};
