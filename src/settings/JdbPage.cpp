/*
 * Binds the page's two controls to its members; the bindings are set before
 * OptionPage::onInitDialog() runs, so that it finds them.
 */
#include "settings/JdbPage.h"

#include "resources/templates/JdbPageIds.h"

namespace id = tpl::jdbPage;

JdbPage::JdbPage(ui::Dialog* parent)
    : OptionPage(id::templateId, nullptr, nullptr, parent),
      bindings_{ControlBinding::onOff(id::jdbLaunch, &jdbLaunch_),
                ControlBinding::objectOf(id::functionKeys, &functionKeys_), ControlBinding::end()} {}

bool JdbPage::onInitDialog() {
  setBindings(bindings_);
  return OptionPage::onInitDialog();
}
