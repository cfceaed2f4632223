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

CompileReport::Outcome CompileReport::of(const Compiler& compiler, bool wroteOutput) {
  std::string failure = compiler.endedWithoutResult();
  const bool failed = compiler.failedWithMessage() || !failure.empty();
  return Outcome{wroteOutput, compiler.cancelled(), failed, std::move(failure)};
}

void CompileReport::report(Outcome outcome) {
  if (outcome.cancelled) return;
  const Settings& settings = theSettings();
  if (outcome.failed) {
    if (!outcome.failure.empty()) ui::messageBox(outcome.failure);
    if (settings.JAVAC_SOUND_ONERROR) ui::beep(ui::BeepKind::Warning);
  } else if (outcome.wroteOutput) {
    if (settings.JAVAC_SOUND_ONERROR) ui::beep(ui::BeepKind::Warning);
    Subprocess::showLog();
  } else if (settings.JAVAC_SOUND_ONSUCCESS) {
    ui::beep(ui::BeepKind::Information);
  }
}
