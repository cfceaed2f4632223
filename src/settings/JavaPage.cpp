#include "settings/JavaPage.h"

#include "resources/templates/JavaPageIds.h"

namespace id = tpl::javaPage;

JavaPage::JavaPage(ui::Dialog* parent, JdkToolsPage&)
    : OptionPage(id::templateId, nullptr, nullptr, parent),
      bindings_{ControlBinding::onOff(id::javaVerbose, &javaVerbose_),
                ControlBinding::onOff(id::javaXfuture, &javaXfuture_),
                ControlBinding::onOff(id::javaXprof, &javaXprof_),
                ControlBinding::onOff(id::javaJniValidate, &javaJniValidate_),
                ControlBinding::textOf(id::javaAssertenable, &javaAssertenable_),
                ControlBinding::textOf(id::javaAssertdisable, &javaAssertdisable_),
                ControlBinding::onOff(id::javaSystemassertenable, &javaSystemassertenable_),
                ControlBinding::onOff(id::javaSystemassertdisable, &javaSystemassertdisable_),
                ControlBinding::textOf(id::javaGarbagecollector, &javaGarbagecollector_),
                ControlBinding::textOf(id::javaXrunhprof, &javaXrunhprof_),
                ControlBinding::textOf(id::javaProperty, &javaProperty_),
                ControlBinding::textOf(id::javaXms, &javaXms_),
                ControlBinding::textOf(id::javaXmx, &javaXmx_),
                ControlBinding::textOf(id::javaXss, &javaXss_),
                ControlBinding::end()} {}

bool JavaPage::onInitDialog() {
  setBindings(bindings_);
  return OptionPage::onInitDialog();
}
