#include <cstdio>

#include "app/ProgramIdentity.h"
#include "app/WinApp.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/TemplateIds.h"

int main() {
#ifdef ORVANE_TEST_BUILD
  // Children started by tests answer from a script instead of waiting for a person.
  ui::testing::installScriptFromEnvironment();
#endif
  tpl::installTemplates();
  WinApp app;
  std::printf("%s\nprogram folder: %s\nconfiguration folder: %s\n", ProgramIdentity::versionText,
              ProgramIdentity::programFolder().c_str(), ProgramIdentity::configurationFolder().c_str());
  return 0;
}
