/*
 * Builds the command line of the JUnit console launcher, runs it and turns its exit code and
 * report files into one outcome. The reports go into a temporary folder that lives as long as the
 * call, so they are read before it returns. The outcome starts as not started, and later steps
 * replace that ending as they learn more.
 */
#include "tools/TestRun.h"

#include "platform/process/CommandLine.h"
#include "platform/sys/SystemError.h"
#include "platform/sys/TemporaryFolder.h"
#include "platform/ui/Interface.h"
#include "settings/SettingForms.h"
#include "settings/Settings.h"
#include "tools/BatchLog.h"
#include "tools/FileForSubprocess.h"
#include "tools/JavaOptions.h"
#include "tools/Subprocess.h"
#include "util/Filespec.h"

namespace {

using proc::CommandLine;

// The launcher's exit codes that come with a report: all passed, some failed.
constexpr int allPassed = 0;
constexpr int someFailed = 1;

}  // namespace

std::vector<std::string> TestRun::entries(const Settings& settings, const std::string& jar, const Request& request,
                                          const std::string& reportsFolder) {
  std::vector<std::string> list{"java"};
  // java -jar takes its class path from the jar: the tests' class path goes to the launcher.
  JavaOptions::Request options = JavaOptions::javaRun(settings);
  options.classpathOption = false;
  for (std::string& option : JavaOptions::entries(settings, options)) list.push_back(std::move(option));
  list.push_back(SettingForms::entry("JUNIT_JAR", jar, "-jar "));
  list.push_back("--class-path " + SettingForms::word(SettingForms::Form::Path, request.classpath, "the tests' class path"));
  // An entry holds an option and its value together, so the value is quoted here; a selector such
  // as a.B#m(int, int) has a blank. Either list may be empty.
  for (const std::string& name : request.classes) list.push_back("--select-class " + CommandLine::quote(name));
  for (const std::string& method : request.methods) list.push_back("--select-method " + CommandLine::quote(method));
  list.push_back("--details=none");
  list.push_back("--disable-banner");
  list.push_back("--reports-dir " + CommandLine::quote(reportsFolder));
  // Without them the report holds nothing of what the tests printed.
  list.push_back("--config=junit.platform.output.capture.stdout=true");
  list.push_back("--config=junit.platform.output.capture.stderr=true");
  return list;
}

TestRun::Outcome TestRun::run(const std::string& java, const std::string& jar, const Request& request) {
  Outcome outcome;
  sys::TemporaryFolder reports("Orvane_tests");
  if (reports.path().empty()) {
    ui::messageBox("Can't make a folder for the test reports in the temporary folder.\n" +
                   sys::errorDescription(sys::lastError()));
    return outcome;
  }
  Subprocess launcher(java);
  for (const std::string& entry : entries(theSettings(), jar, request, reports.path())) launcher.addArgument(entry);
  // The launcher runs in the folder; the name only carries it.
  const FileForSubprocess where(request.folder, "tests");
  outcome.wroteOutput = launcher.run(&where, BatchLog::afresh);
  outcome.exitCode = launcher.exitCode();
  // Asked before the exit code, which tells nothing about the tests once the user has ended the
  // launcher.
  if (launcher.cancelled()) {
    outcome.ending = Ending::Cancelled;
    return outcome;
  }
  // A negative code keeps the default ending, NotStarted.
  if (outcome.exitCode < 0) return outcome;
  bool reported = false;
  if (outcome.exitCode == allPassed || outcome.exitCode == someFailed) {
    for (const char* name : reportNames) {
      // An engine that did not run leaves no file, and read then gives none. One readable report
      // is enough for results.
      if (std::optional<TestReport> report = TestReport::read(Filespec(reports.path(), name).path())) {
        outcome.report.append(*report);
        reported = true;
      }
    }
  }
  // Exit code 0 or 1 without a readable report also ends as Log.
  outcome.ending = reported ? Ending::Report : Ending::Log;
  return outcome;
}
