/*
 * Binds the page's two text fields to its own variables and, after the base page has initialised,
 * shows a notice if the JDK in question has no appletviewer.
 */
#include "settings/AppletviewerPage.h"

#include "resources/templates/AppletviewerPageIds.h"
#include "settings/JdkToolsPage.h"
#include "settings/Settings.h"
#include "tools/Jdk.h"

namespace id = tpl::appletviewerPage;

namespace {
const ToolTip toolTips[] = {
    {id::appletvJOption, "String passed to the java virtual machine"},
    {id::appletvEncoding, "Specifies the input HTML file encoding name"},
    {0, nullptr},
};
}  // namespace

AppletviewerPage::AppletviewerPage(ui::Dialog* parent, JdkToolsPage* tools)
    : OptionPage(id::templateId, toolTips, nullptr, parent),
      tools_(tools),
      bindings_{ControlBinding::textOf(id::appletvJOption, &jOption_),
                ControlBinding::textOf(id::appletvEncoding, &encoding_), ControlBinding::end()} {}

bool AppletviewerPage::onInitDialog() {
  setBindings(bindings_);
  OptionPage::onInitDialog();
  const std::shared_ptr<const Jdk> jdk = tools_ ? tools_->shownJdk() : Jdk::of(theSettings().JAVA_PATH);
  // Without a JDK the pointer is null and the notice stays hidden: the tool is reported missing
  // just for a JDK that was found.
  showItem(id::noAppletviewer, jdk && !jdk->has(JdkTool::Appletviewer));
  return true;
}
