/*
 * Starts a compile either in the running compile service or as a javac process of its own. run()
 * tries the service first and hands over to runAsChild() when the settings, the arguments or a
 * failed answer rule it out. The child path speeds up javac's start with a class data archive kept
 * per JDK, and asks for one to be made when it is missing. prepareFor() may start the service
 * ahead of a compile, naming the folder by the same rule as run().
 */
#include "tools/JavacRunner.h"

#include "app/WinApp.h"
#include "platform/process/CommandLine.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/sys/Streams.h"
#include "platform/ui/Services.h"
#include "settings/Settings.h"
#include "tools/ClassDataArchive.h"
#include "tools/CompileService.h"
#include "tools/Jdk.h"
#include "util/Filespec.h"
#include "util/ProgramIdentity.h"

namespace {

// Relative folders are ours below the current one, as the child's start takes them; one
// folder has one name, without a trailing "/".
std::string absoluteFolder(const std::string& folder) {
  const std::string current = sys::currentFolder();
  // An empty folder means the current one. "/tmp/src//" becomes "/tmp/src", while "/" stays, since
  // the loop stops at one character.
  std::string absolute = folder.starts_with('/') ? folder : folder.empty() ? current : Filespec(current, folder).path();
  while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
  return absolute;
}

constexpr char archiveKind[] = "javac";

// Options for javac's own JVM: the archive's, as quiet about it as the service's.
std::vector<std::string> archiveTuning(int feature, const std::string& archiveOption) {
  // javac hands what follows "-J" to its JVM, so "-Xshare:auto" would go as "-J-Xshare:auto".
  std::vector<std::string> words{"-J" + archiveOption};
  for (const std::string& option : ClassDataArchive::quietOptions(feature)) words.push_back("-J" + option);
  return words;
}

// A javac that compiles one small source in the cache folder and writes the archive at its end.
ClassDataArchive::Making archiveMaking(const std::string& javac, int feature) {
  // The feature number is captured by value because the function is called after archiveMaking()
  // has returned.
  return {javac, [feature](const std::string& part) {
            const std::string folder = ProgramIdentity::cacheFolder() + "javac-warm-up";
            const std::string source = folder + "/Warm.java";
            if (sys::makeFolders(folder))
              if (std::FILE* file = sys::openStream(source, sys::StreamMode::Write)) {
                std::fputs("class Warm { java.util.List<String> names = new java.util.ArrayList<String>(); }\n", file);
                std::fclose(file);
              }
            std::string line = "javac";
            for (const std::string& word : archiveTuning(feature, ClassDataArchive::makeOption(feature, part)))
              line += ' ' + proc::CommandLine::quote(word);
            return line + " -proc:none -d " + proc::CommandLine::quote(folder) + ' ' + proc::CommandLine::quote(source);
          }};
}

}  // namespace

bool JavacRunner::runAsChild(const FileForSubprocess* extra, int logMode) {
  compiledBy_ = "javac";
  const std::shared_ptr<const Jdk> jdk = Jdk::of(Filespec(program()).folder());
  const int feature = jdk ? jdk->featureVersion() : 0;
  // Without a JDK the path is empty and the feature number 0, and the run below still goes ahead.
  const std::string archive =
      jdk ? ClassDataArchive::pathFor(jdk->identity(), feature, archiveKind, "") : std::string();
  ClassDataArchive& archives = WinApp::instance()->javacArchive();
  const bool archived = archives.made(archive);
  // Set in both cases, so that a run without an archive does not keep the options of an earlier
  // run of this object.
  setJvmTuning(archived ? archiveTuning(feature, ClassDataArchive::useOption(feature, archive))
                        : std::vector<std::string>());
  const bool result = Subprocess::run(extra, logMode);
  // Asked for only after the run, so this compile does not wait for the archive; a later one can
  // use it.
  if (!archived) archives.makeWhenIdle(archive, archiveMaking(program(), feature));
  return result;
}

bool JavacRunner::run(const FileForSubprocess* extra, int logMode) {
  CompileService& service = WinApp::instance()->compileService();
  if (!theSettings().JAVAC_KEEP_READY || service.givenUp()) return runAsChild(extra, logMode);
  ui::WaitCursor waitCursor;
  std::string text, folder;
  if (!beginRun(extra, text, folder)) return false;
  // The words the child would get after its argument 0.
  std::vector<std::string> arguments = proc::CommandLine::split(childCommandLine(text));
  arguments.erase(arguments.begin());
  // Judged on the split words, before the service is asked for anything.
  if (!CompileService::serves(arguments)) return runAsChild(extra, logMode);

  CompileService::Answer answer;
  const std::string toolsFolder = Filespec(program()).folder();
  switch (service.compile(toolsFolder, absoluteFolder(folder), arguments, text, answer)) {
    case CompileService::Outcome::Failed:
      return runAsChild(extra, logMode);
    case CompileService::Outcome::Cancelled:
      // A cancelled compile must not start again as a child, unlike a failed one.
      compiledBy_ = "service";
      noteCancelled();
      return false;
    case CompileService::Outcome::Answered:
      break;
  }
  compiledBy_ = "service";
  return logOutput(text, logMode, answer.output, answer.exitCode);
}

void JavacRunner::prepareFor(const std::string& folder) {
  const Settings& settings = theSettings();
  // Only the extra javac options are known this early; run() checks the whole argument list again.
  if (!settings.JAVAC_KEEP_READY || settings.JAVA_PATH.empty() ||
      !CompileService::serves(proc::CommandLine::argumentWords(settings.JAVAC_JOPTION)))
    return;
  WinApp::instance()->compileService().prepare(settings.JAVA_PATH, absoluteFolder(folder));
}
