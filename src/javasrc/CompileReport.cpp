#include "javasrc/CompileReport.h"

#include "javasrc/Compiler.h"
#include "platform/ui/Interface.h"
#include "settings/Settings.h"
#include "tools/Subprocess.h"
#include "util/Orvanefile.h"

void CompileReport::run(const std::function<Outcome()>& command) {
  Outcome outcome;
  try {
    outcome = command();
  } catch (const Compiler::CannotCompileE& error) {
    return ui::messageBox(error.message());
  } catch (const Orvanefile::FileNotOpenE& error) {
    return ui::messageBox(error.message());
  } catch (const Compiler::DontWantToSplitE&) {
    return;
  }
  report(outcome);
}

void CompileReport::report(Outcome outcome) {
  if (outcome.cancelled) return;
  const Settings& settings = theSettings();
  if (outcome.wroteOutput) {
    if (settings.JAVAC_SOUND_ONERROR) ui::beep(ui::BeepKind::Warning);
    Subprocess::showLog();
  } else if (settings.JAVAC_SOUND_ONSUCCESS) {
    ui::beep(ui::BeepKind::Information);
  }
}
