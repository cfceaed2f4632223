#include "settings/JdkToolsPage.h"

#include "resources/templates/JdkToolsPageIds.h"

namespace id = tpl::jdkToolsPage;

JdkToolsPage::JdkToolsPage(ui::Dialog* parent) : OptionPage(id::templateId, nullptr, nullptr, parent) {}

bool JdkToolsPage::onInitDialog() {
  bindings_[0] = ControlBinding::textOf(id::javaPath, &javaPath_);
  bindings_[1] = ControlBinding::onOff(id::displayNotepad, &displayNotepad_);
  bindings_[2] = ControlBinding::end();
  setBindings(bindings_);
  return OptionPage::onInitDialog();
}

void JdkToolsPage::getText(int ctrl, std::string& text) {
  OptionPage::getText(ctrl, text);
  if (ctrl != id::javaPath) return;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (!text.empty() && text.back() != '/') text += '/';
  javaPath_ = text;
}
