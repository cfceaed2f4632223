#include "settings/AppletviewerPage.h"

#include "resources/templates/AppletviewerPageIds.h"

namespace id = tpl::appletviewerPage;

namespace {
const ToolTip toolTips[] = {
    {id::appletvJOption, "String passed to the java virtual machine"},
    {id::appletvEncoding, "Specifies the input HTML file encoding name"},
    {0, nullptr},
};
}  // namespace

AppletviewerPage::AppletviewerPage(ui::Dialog* parent)
    : OptionPage(id::templateId, toolTips, nullptr, parent),
      bindings_{ControlBinding::textOf(id::appletvJOption, &jOption_),
                ControlBinding::textOf(id::appletvEncoding, &encoding_), ControlBinding::end()} {}

bool AppletviewerPage::onInitDialog() {
  setBindings(bindings_);
  return OptionPage::onInitDialog();
}
