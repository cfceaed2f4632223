#include "app/WinApp.h"
#include "platform/process/ChildProcess.h"
#include "platform/ui/EndingSignals.h"
#include "platform/ui/ScriptedInterface.h"
#include "platform/ui/Services.h"
#include "resources/templates/Templates.h"

int main(int argc, char** argv) {
  // The command line is Orvane's alone: Qt gets no arguments to take options from.
  std::string commandLine = WinApp::commandLineFrom(argc, argv);
  // Options are answered before anything of the desktop starts: no window, no display needed.
  if (std::optional<int> exitCode = WinApp::answerOption(commandLine)) return *exitCode;
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  ui::Application application(qtArgc, qtArgv, "Orvane");
#ifdef ORVANE_TEST_BUILD
  // Children started by tests answer from a script instead of waiting for a person.
  ui::testing::installScriptFromEnvironment();
#endif
  proc::ChildProcess::ignoreBrokenPipes();
  tpl::installTemplates();
  WinApp app;
  // Ending signals end the program as closing it does, in every mode.
  ui::EndingSignals endingSignals([&app](int signal) { app.onEndingSignal(signal); });
  if (!app.initInstance(commandLine)) return app.exitCode();
  return application.run();
}
