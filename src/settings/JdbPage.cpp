#include "settings/JdbPage.h"

#include <iterator>

#include "resources/strings/PlatformWording.h"
#include "resources/templates/JdbPageIds.h"
#include "util/TokenString.h"

namespace id = tpl::jdbPage;

namespace {

static_assert(std::size(id::keyFields) == FunctionKeys::keyCount);

const ToolTip toolTips[] = {
    {id::jdbLaunch, "Launch application upon jdb startup (removes the need for the run command)"},
    {id::shift, "Function key definitions for Shift+Functionkey. Shift/Ctrl/Alt combinations possible"},
    {id::ctrl, "Function key definitions for Ctrl+Functionkey. Shift/Ctrl/Alt combinations possible"},
    {id::alt, "Function key definitions for Alt+Functionkey. Shift/Ctrl/Alt combinations possible"},
    {id::functionKeys, "String sent to jdb when pressing key F5 (possibly with Shift, Ctrl or Alt)"},
    {id::keyF6, wording::jdbKeyF6Tip},
    {id::keyF7, "String sent to jdb when pressing key F7 (possibly with Shift, Ctrl or Alt)"},
    {id::keyF8, "String sent to jdb when pressing key F8 (possibly with Shift, Ctrl or Alt)"},
    {id::keyF9, "String sent to jdb when pressing key F9 (possibly with Shift, Ctrl or Alt)"},
    {id::keyF10, "String sent to jdb when pressing key F10 (possibly with Shift, Ctrl or Alt)"},
    {id::keyF11, "String sent to jdb when pressing key F11 (possibly with Shift, Ctrl or Alt)"},
    {id::keyF12, "String sent to jdb when pressing key F12 (possibly with Shift, Ctrl or Alt)"},
    {0, nullptr},
};

}  // namespace

JdbPage::JdbPage(ui::Dialog* parent)
    : OptionPage(id::templateId, toolTips, nullptr, parent),
      bindings_{ControlBinding::onOff(id::jdbLaunch, &launch_), ControlBinding::objectOf(id::functionKeys, &keys_),
                ControlBinding::end()} {}

bool JdbPage::onInitDialog() {
  setBindings(bindings_);
  modifier_ = 0;
  OptionPage::onInitDialog();
  for (int box : {id::shift, id::ctrl, id::alt}) setChecked(box, false);
  return true;
}

void JdbPage::onCommand(int controlId, ui::Notify code) {
  if (code != ui::Notify::Clicked || (controlId != id::shift && controlId != id::ctrl && controlId != id::alt)) return;
  storeGroup();
  modifier_ = (isChecked(id::shift) ? 1 : 0) + (isChecked(id::ctrl) ? 2 : 0) + (isChecked(id::alt) ? 4 : 0);
  // Only the fields change: the launch box keeps what the user set.
  showGroup();
}

void JdbPage::showBindings() {
  if (!isInitialised()) return;
  showGroup();
  OptionPage::showBindings();
}

void JdbPage::getText(int ctrl, std::string& text) {
  if (ctrl != id::functionKeys) return OptionPage::getText(ctrl, text);
  if (isInitialised()) storeGroup();
  text = keys_.toString();
}

void JdbPage::showGroup() {
  for (int key = 0; key < FunctionKeys::keyCount; ++key)
    setControlText(id::keyFields[key], keys_.entry(key, modifier_));
}

void JdbPage::storeGroup() {
  TokenString group(';', ']');
  for (int field : id::keyFields) group << itemText(field);
  keys_.setGroup(modifier_, group);
}
