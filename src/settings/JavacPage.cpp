#include "settings/JavacPage.h"

#include "resources/templates/JavacPageIds.h"

namespace id = tpl::javacPage;

JavacPage::JavacPage(ui::Dialog* parent)
    : OptionPage(id::templateId, nullptr, nullptr, parent),
      bindings_{ControlBinding::onOff(id::javacDebug, &javacDebug_),
                ControlBinding::onOff(id::javacFastcode, &javacFastcode_),
                ControlBinding::onOff(id::javacVerbose, &javacVerbose_),
                ControlBinding::onOff(id::javacSoundOnsuccess, &javacSoundOnsuccess_),
                ControlBinding::onOff(id::javacSoundOnerror, &javacSoundOnerror_),
                ControlBinding::textOf(id::javacTargetSpec, &javacTargetSpec_),
                ControlBinding::textOf(id::javacSourceoption, &javacSourceoption_),
                ControlBinding::textOf(id::javacMyJdkversion, &javacMyJdkversion_),
                ControlBinding::onOff(id::javacDeprecation, &javacDeprecation_),
                ControlBinding::onOff(id::javacNowarn, &javacNowarn_),
                ControlBinding::onOff(id::javacXswitchcheck, &javacXswitchcheck_),
                ControlBinding::onOff(id::javacWarnConversion, &javacWarnConversion_),
                ControlBinding::onOff(id::javacWarnPath, &javacWarnPath_),
                ControlBinding::onOff(id::javacWarnSerialize, &javacWarnSerialize_),
                ControlBinding::onOff(id::javacWarnFinally, &javacWarnFinally_),
                ControlBinding::onOff(id::javacWarnSwitch, &javacWarnSwitch_),
                ControlBinding::textOf(id::javacDestination, &javacDestination_),
                ControlBinding::textOf(id::javacJoption, &javacJoption_),
                ControlBinding::end()} {}

bool JavacPage::onInitDialog() {
  setBindings(bindings_);
  return OptionPage::onInitDialog();
}
