#include "settings/JdkToolsPage.h"

#include "resources/templates/JdkToolsPageIds.h"

namespace id = tpl::jdkToolsPage;

JdkToolsPage::JdkToolsPage(ui::Dialog* parent)
    : OptionPage(id::templateId, nullptr, nullptr, parent),
      bindings_{ControlBinding::onOff(id::displayNotepad, &displayNotepad_),
                ControlBinding::textOf(id::javaPath, &javaPath_), ControlBinding::end()} {}

bool JdkToolsPage::onInitDialog() {
  setBindings(bindings_);
  return OptionPage::onInitDialog();
}
