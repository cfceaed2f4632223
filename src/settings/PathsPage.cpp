#include "settings/PathsPage.h"

#include "resources/templates/PathsPageIds.h"

namespace id = tpl::pathsPage;

PathsPage::PathsPage(ui::Dialog* parent)
    : OptionPage(id::templateId, nullptr, nullptr, parent),
      bindings_{ControlBinding::onOff(id::cpFromEnvNever, &cpFromEnvNever_),
                ControlBinding::onOff(id::cpFromEnvAlways, &cpFromEnvAlways_),
                ControlBinding::textOf(id::classpath, &classpath_),
                ControlBinding::textOf(id::sourcepath, &sourcepath_),
                ControlBinding::textOf(id::bootpath, &bootpath_),
                ControlBinding::textOf(id::extdirs, &extdirs_),
                ControlBinding::end()} {}

bool PathsPage::onInitDialog() {
  setBindings(bindings_);
  return OptionPage::onInitDialog();
}
