/*
 * Finds out whether javac and java take the options of the settings dialog, and asks the user when
 * they do not. The constructor notes one option list per tool; accepted builds the lists again,
 * runs a tool only if its list differs from the noted one, and collects the refusals, the
 * conflicts with --release and the options the JDK is known not to support into one report. The
 * lists are noted anew only when there is nothing to report or the user chose OK, so a cancelled
 * attempt is tried again next time.
 */
#include "settings/OptionTrial.h"

#include <optional>

#include "javasrc/Compiler.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/TemporaryFolder.h"
#include "platform/ui/Interface.h"
#include "settings/Settings.h"
#include "tools/BatchLog.h"
#include "tools/FileForSubprocess.h"
#include "tools/JavaOptions.h"
#include "tools/Jdk.h"
#include "tools/JdkOptionFilter.h"
#include "tools/JdkTool.h"
#include "tools/Subprocess.h"
#include "util/Orvanefile.h"

namespace {

// A source without a type, so that javac writes no class file into the destination folder.
constexpr const char* trialSourceName = "OrvaneOptionTrial.java";
constexpr const char* trialSource = "// The options of the settings dialog, tried by Orvane.\n";

// The options; a value that a tool would read as its own option is not tried, and its
// message goes into `unsafe`.
std::vector<std::string> javacOptions(const Settings& settings, std::string& unsafe) {
  try {
    return Compiler::argumentListAsSet(settings);
  } catch (const Orvaneexception& error) {
    unsafe = error.message();
    // The empty list stands for nothing to try; accepted checks the message before it would run
    // the tool.
    return {};
  }
}

std::vector<std::string> javaOptions(const Settings& settings, std::string& unsafe) {
  try {
    JavaOptions::Request request = JavaOptions::javaRun(settings);
    request.asSet = true;
    return JavaOptions::entries(settings, request);
  } catch (const Orvaneexception& error) {
    unsafe = error.message();
    return {};
  }
}

// Runs the tool; its refusal line, empty when it took the options, did not run or was cancelled.
std::string refusal(Subprocess& runner, const FileForSubprocess* source) {
  runner.run(source, BatchLog::afresh);
  // Only a positive code counts as a refusal: 0 means the tool took the options, and a negative
  // one gives no verdict on them.
  if (runner.exitCode() <= 0) return {};
  std::string line = OptionTrial::refusalLine(runner.loggedOutput());
  return line.empty() ? "exit code " + std::to_string(runner.exitCode()) : line;
}

std::string javacRefusal(const std::string& javac, const std::vector<std::string>& options) {
  sys::TemporaryFolder folder("orvane-options-");
  // Without a folder or a written source there is nothing to try, and the empty result counts as
  // no refusal.
  if (folder.path().empty()) return {};
  const std::string sourcePath = folder.path() + "/" + trialSourceName;
  try {
    Orvanefile source(sourcePath, Orvanefile::Write);
    std::fputs(trialSource, source.stream());
    // Closed before the run, so that the whole text is in the file when javac reads it.
    if (!source.close()) return {};
  } catch (const Orvanefile::FileNotOpenE&) {
    return {};
  }
  Subprocess runner(javac);
  for (const std::string& option : options) runner.addArgument(option);
  FileForSubprocess target(sourcePath);
  target.appendArgument(trialSourceName);
  return refusal(runner, &target);
}

std::string javaRefusal(const std::string& java, const std::vector<std::string>& options) {
  Subprocess runner(java);
  runner.addArgument(JdkTool::fileName(JdkTool::Java));
  for (const std::string& option : options) runner.addArgument(option);
  // With -version java starts its virtual machine with the options, prints the version and exits,
  // so no class is needed.
  runner.addArgument("-version");
  return refusal(runner, nullptr);
}

bool present(const std::string& tool) { return sys::fileStatus(tool).regular; }

// javac takes no -source, -target, -bootclasspath or -extdirs with --release.
std::string releaseConflict(const Settings& settings) {
  const std::string release = Compiler::release(settings, Jdk::of(settings.JAVA_PATH).get());
  if (release.empty()) return {};
  std::vector<std::string> set;
  // These look at the stored settings, not at the option lists. With release 17 and both a source
  // option and a boot path set, the message names "-source, -bootclasspath".
  if (!settings.JAVAC_SOURCEOPTION.empty()) set.push_back("-source");
  if (!settings.JAVAC_TARGET_SPEC.empty()) set.push_back("-target");
  if (!settings.BOOTPATH.empty()) set.push_back("-bootclasspath");
  if (!settings.EXTDIRS.empty()) set.push_back("-extdirs");
  if (set.empty()) return {};
  std::string named;
  for (const std::string& option : set) named += (named.empty() ? "" : ", ") + option;
  return "With --release " + release + ", javac takes no " + named +
         ": they are kept in the settings and left out of javac's command line.";
}

// What the JDK is known to refuse of the options; they stay stored and off its command lines.
std::string knownRefusals(const Settings& settings, const std::vector<std::string>& javac,
                          const std::vector<std::string>& java) {
  const std::shared_ptr<const Jdk> jdk = Jdk::of(settings.JAVA_PATH);
  if (!jdk) return {};
  std::vector<std::string> refused = JdkOptionFilter::refused(*jdk, JdkTool::Javac, javac);
  for (const std::string& option : JdkOptionFilter::refused(*jdk, JdkTool::Java, java)) refused.push_back(option);
  if (refused.empty()) return {};
  std::string named;
  for (const std::string& option : refused) named += "\n" + option;
  return jdk->name() + " does not support these options; they are kept in the settings and left out of its " +
         "command lines:" + named;
}

}  // namespace

OptionTrial::OptionTrial(const Settings& opened) {
  // The message is dropped here, since accepted builds the lists afresh and reports an unsafe
  // value itself.
  std::string unsafe;
  javac_ = javacOptions(opened, unsafe);
  java_ = javaOptions(opened, unsafe);
}

bool OptionTrial::accepted(const Settings& shown) {
  if (shown.JAVA_PATH.empty()) return true;
  std::string javacUnsafe, javaUnsafe;
  const std::vector<std::string> javac = javacOptions(shown, javacUnsafe);
  const std::vector<std::string> java = javaOptions(shown, javaUnsafe);
  const std::string javacTool = JdkTool::path(shown.JAVA_PATH, JdkTool::Javac);
  const std::string javaTool = JdkTool::path(shown.JAVA_PATH, JdkTool::Java);
  std::string report;
  auto add = [&report](const char* heading, const std::string& text) {
    if (!report.empty()) report += "\n\n";
    report += std::string(heading) + " settings:\n\n" + text;
  };
  auto note = [&add](const char* heading, const char* tool, const std::string& line) {
    if (!line.empty())
      add(heading, std::string("The ") + tool + " in the tools directory refuses these options:\n" + line);
  };
  // An unsafe value is reported at each call, even if the settings have not changed, and takes the
  // place of the run.
  if (!javacUnsafe.empty())
    add("Javac", javacUnsafe);
  else if (javac != javac_ && present(javacTool))
    note("Javac", "javac", javacRefusal(javacTool, javac));
  if (!javaUnsafe.empty())
    add("Java", javaUnsafe);
  else if (java != java_ && present(javaTool))
    note("Java", "java", javaRefusal(javaTool, java));
  if (javac != javac_ || java != java_)
    for (const std::string& line : {releaseConflict(shown), knownRefusals(shown, javac, java)})
      if (!line.empty()) report += (report.empty() ? "" : "\n\n") + line;
  if (!report.empty() && !ui::askOkCancel(report + "\n\nOK keeps these options, Cancel returns to the settings."))
    return false;
  // Refused options that the user keeps are noted too, so the next call does not ask about them
  // until one of the lists changes.
  javac_ = javac;
  java_ = java;
  return true;
}

std::string OptionTrial::refusalLine(const std::string& output) {
  std::string first;
  for (std::string::size_type start = 0; start < output.size();) {
    std::string::size_type end = output.find('\n', start);
    // A last line without a line break ends at the end of the output; `start` then passes the size
    // and the loop stops.
    if (end == std::string::npos) end = output.size();
    std::string line = output.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    start = end + 1;
    if (line.empty()) continue;
    // For the lines "warning: a" and "error: b" the result is "error: b"; with warnings alone it
    // is the first of them.
    if (!line.starts_with("warning:")) return line;
    if (first.empty()) first = line;
  }
  return first;
}
