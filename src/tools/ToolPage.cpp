/*
 * Forwards clicks on buttons of a tool page, with their ids, to a dialog further up; notices other
 * than clicks end here.
 */
#include "tools/ToolPage.h"

#include "resources/templates/ToolPageIds.h"

namespace id = tpl::toolPage;

ToolPage::ToolPage(ui::Dialog* parent) : OptionPage(id::templateId, nullptr, nullptr, parent) {
  setPagePosition(2, 28);
}

void ToolPage::onCommand(int controlId, ui::Notify code) {
  if (code != ui::Notify::Clicked) return;
  if (controlId == id::left || controlId == id::middle || controlId == id::right || controlId == id::test)
    forwardCommand(ui::Notify::Clicked, controlId, 1);
}
