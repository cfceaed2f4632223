/*
 * Times a compile command and turns what came of it into a status line, a sound, a message box or
 * a list of javac's messages. run executes the command and passes its Outcome to report, which
 * settles cancellation and failure first, then hands a compile that left output to reportMessages;
 * that one parses the log for the messages window or opens the log itself. The steps share no
 * state but the Outcome, the settings, the log and the status line.
 */
#include "javasrc/CompileReport.h"

#include <chrono>
#include <cstdio>

#include "app/StatusLine.h"
#include "app/WinApp.h"
#include "javasrc/Compiler.h"
#include "javasrc/JavacLogParser.h"
#include "platform/ui/Interface.h"
#include "settings/Settings.h"
#include "tools/CompileMessagesDlg.h"
#include "tools/CompileService.h"
#include "tools/Subprocess.h"
#include "util/Orvanefile.h"

void CompileReport::run(const std::function<Outcome()>& command) {
  const auto start = std::chrono::steady_clock::now();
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
  // The time is taken before report starts, so waiting at its message boxes does not count.
  report(outcome, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  // Has to follow report, since the note is appended to the status text that report has just set.
  if (WinApp* app = WinApp::instance(); app && app->compileService().newlyGivenUp())
    StatusLine::show(StatusLine::text() + CompileService::givenUpNote);
}

// files and project keep their defaults, 1 and false; a command that needs other values sets them
// on the returned Outcome.
CompileReport::Outcome CompileReport::of(const Compiler& compiler, bool wroteOutput, std::string subject) {
  Outcome outcome;
  outcome.wroteOutput = wroteOutput;
  outcome.cancelled = compiler.cancelled();
  outcome.failure = compiler.endedWithoutResult();
  outcome.failed = compiler.failedWithMessage() || !outcome.failure.empty();
  outcome.subject = std::move(subject);
  outcome.folder = compiler.workingFolder();
  return outcome;
}

void CompileReport::report(const Outcome& outcome, double seconds) {
  if (outcome.cancelled) return StatusLine::show("Compile of " + outcome.subject + " cancelled");
  const Settings& settings = theSettings();
  if (outcome.failed) {
    // An empty failure here means that the message was shown during the compile, so no second box
    // appears.
    if (!outcome.failure.empty()) ui::messageBox(outcome.failure);
    if (settings.JAVAC_SOUND_ONERROR) ui::beep(ui::BeepKind::Warning);
    return StatusLine::show("Compile of " + outcome.subject + " failed");
  }
  if (outcome.wroteOutput) {
    if (settings.JAVAC_SOUND_ONERROR) ui::beep(ui::BeepKind::Warning);
    return reportMessages(outcome);
  }
  if (settings.JAVAC_SOUND_ONSUCCESS) ui::beep(ui::BeepKind::Information);
  // Messages of an earlier compile would otherwise stay in the window after a compile without any.
  if (CompileMessagesDlg* window = CompileMessagesDlg::current()) window->clearMessages(outcome.subject);
  if (outcome.files == 0) return StatusLine::show("Everything is up to date");
  if (outcome.project)
    return StatusLine::show(std::to_string(outcome.files) + (outcome.files == 1 ? " file" : " files") +
                            " compiled (" + outcome.subject + ")");
  char time[32];
  // Two decimals: 1.234 seconds become "1.23 s".
  std::snprintf(time, sizeof time, "%.2f s", seconds);
  StatusLine::show(outcome.subject + " compiled, no messages (" + time + ")");
}

void CompileReport::reportMessages(const Outcome& outcome) {
  // The compile has named the split files' sources in the log already.
  JavacLogParser::Result parsed = JavacLogParser::parse(Subprocess::logText(), outcome.folder);
  CompileMessagesDlg* window = CompileMessagesDlg::current();
  const std::string counts = countsText(parsed.messages);
  StatusLine::show(outcome.subject + ": " + (counts.empty() ? std::string("javac wrote to the log") : counts));
  // A log without a message of javac's format (a usage error, a crash) is read whole.
  if (theSettings().JAVAC_MESSAGE_LIST && window && !parsed.messages.empty())
    return window->showMessages(std::move(parsed.messages), outcome.subject);
  // The log is shown instead, so the window must not keep messages of an earlier compile.
  if (window) window->clearMessages(outcome.subject);
  Subprocess::showLog();
}
