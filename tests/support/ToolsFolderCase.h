#pragma once
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/SettingsDialogIds.h"
#include "settings/Settings.h"

namespace testenv {

// Prepares a case of a tool start that ends in one message: the script is cleared and the
// tools folder set. Gives the records that the case expects: without a tools folder the
// settings dialog comes first, and the user cancels it.
inline std::vector<ui::testing::Record> toolsFolderCase(ui::testing::ScriptedInterface& script,
                                                        const std::string& javaPath, const std::string& message) {
  using Kind = ui::testing::Record::Kind;
  script.clear();
  theSettings().JAVA_PATH = javaPath;
  std::vector<ui::testing::Record> expected{{Kind::Message, message}};
  if (javaPath.empty()) {
    script.onDialog(tpl::settingsDialog::templateId, [](ui::Dialog& dialog) { dialog.endDialog(ui::IdCancel); });
    expected.insert(expected.begin(), {Kind::Dialog, std::to_string(tpl::settingsDialog::templateId)});
  }
  return expected;
}

}  // namespace testenv
