#include "javasrc/Compiler.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>

#include "app/WinApp.h"
#include "javasrc/ClassFolder.h"
#include "javasrc/PackageRoot.h"
#include "javasrc/SourceCheck.h"
#include "platform/process/CommandLine.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/sys/FileNameText.h"
#include "platform/sys/FileStatus.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/SettingsDialogIds.h"
#include "settings/OptionChoice.h"
#include "settings/SettingForms.h"
#include "settings/Settings.h"
#include "tools/BatchLog.h"
#include "tools/FileForSubprocess.h"
#include "tools/Jdk.h"
#include "tools/JdkOptionFilter.h"
#include "tools/JdkTool.h"
#include "util/Orvanefile.h"
#include "util/Tempfile.h"
#include "util/TextCase.h"

namespace {

using proc::CommandLine;

// javac runs in the source's folder, where a relative path would name another file.
Filespec fullPath(const Filespec& file) {
  if (file.path().starts_with('/')) return file;
  return Filespec(sys::currentFolder(), file.path());
}

// The source's folder as javac in the run folder reads it: "" for that folder, "app/" below it.
std::string folderFrom(const std::string& runFolder, const Filespec& source) {
  std::string folder = source.folderNoSep(), run = runFolder;
  while (run.size() > 1 && run.back() == '/') run.pop_back();
  if (folder == run) return "";
  return Filespec(Filespec::relative(folder, run), "").path();
}

// javac reads a list file's words as a command line of its own: in double quotes, a backslash
// escapes the next character.
std::string listFileWord(const std::string& word) {
  std::string written = "\"";
  for (char c : word) {
    if (c == '"' || c == '\\') written += '\\';
    written += c;
  }
  return written + '"';
}

// javac opens only files whose names are UTF-8, as the names of its arguments are.
void requireUtf8Name(const Filespec& source) {
  if (sys::isUtf8(source.path())) return;
  throw Compiler::CannotCompileE(sys::displayName(source.path()) +
                                 "\nThe name of this file is not UTF-8 text, so javac cannot open it."
                                 "\nRename the file to compile it.");
}

constexpr int procFullSince = 21;

// The log's size now: where the output of a run that appends to it begins.
std::size_t logSize() {
  BatchLog& log = WinApp::instance()->batchLog();
  const std::string path = log.path();
  std::lock_guard<std::mutex> locked(log.lock());
  return path.empty() ? 0 : static_cast<std::size_t>(std::max<std::int64_t>(0, sys::fileStatus(path).size));
}

// The log's diagnostic lines after `from` name the sources in place of their split files.
void nameTheSources(const SplitOrigins& origins, std::size_t from) {
  if (origins.empty()) return;
  BatchLog& log = WinApp::instance()->batchLog();
  const std::string path = log.path();
  if (path.empty()) return;
  std::lock_guard<std::mutex> locked(log.lock());
  try {
    std::string text;
    {
      Orvanefile in(path, Orvanefile::Read);
      char buffer[8192];
      for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in.stream())) > 0;) text.append(buffer, got);
    }
    if (from > text.size()) return;
    const std::string mapped = text.substr(0, from) + origins.mapText(std::string_view(text).substr(from));
    if (mapped == text) return;
    Orvanefile out(path, Orvanefile::Write);
    std::fwrite(mapped.data(), 1, mapped.size(), out.stream());
  } catch (const Orvanefile::FileNotOpenE&) {
    // The log stays as javac wrote it.
  }
}

void requireToolsFolder(const Settings& settings) {
  if (settings.JAVA_PATH.empty()) throw Compiler::CannotCompileE(wording::noToolsFolder);
}

// Whether the user's options name annotation processors or say which run.
bool namesProcessors(const std::vector<std::string>& optionTexts) {
  for (const std::string& text : optionTexts)
    for (const std::string& word : CommandLine::argumentWords(text))
      if (word == "-processor" || word == "-processorpath" || word.starts_with("-proc:") ||
          word.starts_with("--processor-path") || word.starts_with("--processor-module-path"))
        return true;
  return false;
}

// javac runs the processors that it finds on the class path, code from wherever that points,
// unless told otherwise; they run only when the user asks for them. -proc:full is known from
// JDK 21 on, and from JDK 23 on nothing else runs them.
std::string processorOption(const Settings& settings, const Jdk* jdk, const std::vector<std::string>& optionTexts) {
  if (namesProcessors(optionTexts)) return "";
  if (!settings.JAVAC_IMPLICIT_PROCESSORS) return "-proc:none";
  return jdk && jdk->featureVersion() >= procFullSince ? "-proc:full" : "";
}

// The entries of the argument list; values of one meaning are one word each (SettingForms).
// What the JDK is known to refuse is left out when asked.
std::vector<std::string> javacEntries(const Settings& settings, const std::optional<std::string>& classpath,
                                      const std::string& packageRoot, bool leaveOutRefused) {
  const std::shared_ptr<const Jdk> jdk = Jdk::of(settings.JAVA_PATH);
  // javac refuses --release together with -source, -target, -bootclasspath and -extdirs.
  const std::string release = Compiler::release(settings, jdk.get());
  const bool released = !release.empty();
  std::vector<std::string> list{
      JdkTool::fileName(JdkTool::Javac),
      Compiler::warningOptions(settings),
      released ? SettingForms::entry("JAVAC_RELEASE", release, "--release ")
               : OptionChoice(OptionChoice::sourceVersion, settings.JAVAC_SOURCEOPTION).optionText(),
      released ? std::string(settings.JAVA_ENABLE_PREVIEW ? "--enable-preview" : "")
               : OptionChoice(OptionChoice::targetVersion, settings.JAVAC_TARGET_SPEC).optionText(),
      "-d",
      SettingForms::entry("JAVAC_DESTINATION", ClassFolder::destinationSetting(settings, packageRoot))};
  auto addIf = [&list](bool condition, const std::string& entry) {
    if (condition) list.push_back(entry);
  };
  std::vector<std::string> optionTexts;
  auto addValue = [&list, &optionTexts](const char* tag, const std::string& value, const char* prefix) {
    if (value.empty()) return;
    list.push_back(SettingForms::entry(tag, value, prefix));
    if (SettingForms::form(tag) == SettingForms::Form::OptionText) optionTexts.push_back(value);
  };
  addIf(settings.JAVAC_DEBUG, "-g");
  addIf(settings.JAVAC_FASTCODE, "-O");
  addIf(settings.JAVAC_VERBOSE, "-verbose");
  addValue("JAVAC_JOPTION", settings.JAVAC_JOPTION, "");
  addIf(settings.JAVAC_DEPRECATION, "-deprecation");
  const std::string sourcepath = PackageRoot::sourcepath(packageRoot, settings.SOURCEPATH);
  addIf(!sourcepath.empty(), "-sourcepath");
  addValue("SOURCEPATH", sourcepath, "");
  if (classpath)
    list.push_back(SettingForms::entry("CLASSPATH", *classpath, "-classpath "));
  else
    addValue("CLASSPATH", settings.effectiveClasspath(), "-classpath ");
  if (!released) {
    addValue("BOOTPATH", settings.BOOTPATH, "-bootclasspath ");
    addValue("EXTDIRS", settings.EXTDIRS, "-extdirs ");
  }
  addValue("JAVAC_ENCODING", settings.JAVAC_ENCODING, "-encoding ");
  addValue("JAVAC_OTHER_OPTIONS", settings.JAVAC_OTHER_OPTIONS, "");
  const std::string processors = processorOption(settings, jdk.get(), optionTexts);
  addIf(!processors.empty(), processors);
  if (jdk && leaveOutRefused) JdkOptionFilter::leaveOutRefused(*jdk, JdkTool::Javac, list);
  return list;
}

}  // namespace

Compiler::Compiler(std::optional<std::string> classpath, const std::string& packageRoot)
    : runner_(JdkTool::path(theSettings().JAVA_PATH, JdkTool::Javac)) {
  Settings& settings = theSettings();
  if (settings.JAVA_PATH.empty()) settings.runDialog(tpl::settingsDialog::jdkToolsPageIndex);
  requireToolsFolder(settings);
  // The dialog may have changed the tools folder.
  const std::string javac = JdkTool::path(settings.JAVA_PATH, JdkTool::Javac);
  runner_.reset(javac);
  try {
    Orvanefile check(javac, Orvanefile::Read);
  } catch (const Orvanefile::FileNotOpenE& error) {
    throw Orvanefile::FileNotOpenE("Can't access compiler " + javac + "\n" + error.message() + JdkTool::accessHint,
                                   javac);
  }
  for (const std::string& entry : argumentList(settings, classpath, packageRoot)) runner_.addArgument(entry);
}

Compiler::~Compiler() = default;

std::string Compiler::warningOptions(const Settings& settings) {
  std::string w;
  switch (OptionChoice(OptionChoice::jdkVersion, settings.JAVAC_MY_JDKVERSION).currentId()) {
    case 0:
      if (settings.JAVAC_NOWARN) w += "-nowarn ";
      break;
    case 1:
      if (settings.JAVAC_XSWITCHCHECK) w += "-Xswitchcheck ";
      if (settings.JAVAC_NOWARN) w += "-nowarn ";
      break;
    case 2:
      if (!settings.JAVAC_WARN_CONVERSION && !settings.JAVAC_WARN_PATH && !settings.JAVAC_WARN_SERIALIZE &&
          !settings.JAVAC_WARN_FINALLY && !settings.JAVAC_WARN_SWITCH)
        w += "-Xlint:none ";
      if (settings.JAVAC_WARN_CONVERSION) w += "-Xlint:unchecked ";
      if (settings.JAVAC_WARN_PATH) w += "-Xlint:path ";
      if (settings.JAVAC_WARN_SERIALIZE) w += "-Xlint:serial ";
      if (settings.JAVAC_WARN_FINALLY) w += "-Xlint:finally ";
      if (settings.JAVAC_WARN_SWITCH) w += "-Xlint:fallthrough ";
      break;
    default:
      break;
  }
  return w;
}

std::string Compiler::release(const Settings& settings, const Jdk* jdk) {
  std::string release = trimmedWhiteSpace(settings.JAVAC_RELEASE);
  // Preview features exist only for the release that javac itself is.
  if (release.empty() && settings.JAVA_ENABLE_PREVIEW && jdk && jdk->featureVersion())
    release = std::to_string(jdk->featureVersion());
  return release;
}

std::vector<std::string> Compiler::argumentList(const Settings& settings, const std::optional<std::string>& classpath,
                                                const std::string& packageRoot) {
  try {
    return javacEntries(settings, classpath, packageRoot, true);
  } catch (const SettingForms::UnsafeValueE& error) {
    throw CannotCompileE(error.message());
  }
}

std::vector<std::string> Compiler::argumentListAsSet(const Settings& settings) {
  try {
    return javacEntries(settings, std::nullopt, {}, false);
  } catch (const SettingForms::UnsafeValueE& error) {
    throw CannotCompileE(error.message());
  }
}

bool Compiler::compile(FileForSubprocess& source, int logMode) { return compile({&source}, logMode); }

bool Compiler::compile(const std::vector<FileForSubprocess*>& sources, int logMode, const std::string& runFolder) {
  Settings& settings = theSettings();
  requireToolsFolder(settings);
  if (sources.empty()) return false;
  // A configuration that cannot be saved is no reason not to compile with it.
  settings.saveOrKeep();
  // The checks keep their split files until javac has read them; a check that throws leaves
  // the others to remove theirs.
  std::vector<std::unique_ptr<SourceCheck>> checks;
  FileForSubprocess run = runFolder.empty() ? FileForSubprocess(sources.front()->name().path())
                                            : FileForSubprocess(runFolder, sources.front()->name().name());
  splitOrigins_ = {};
  workingFolder_ = fullPath(run.name()).folder();
  for (FileForSubprocess* source : sources) {
    requireUtf8Name(source->name());
    checks.push_back(std::make_unique<SourceCheck>(*source));
    checks.back()->run();
    // The check names the files in the source's folder; javac reads them from its own.
    std::vector<std::string> names;
    for (int i = 0; i < source->argumentCount(); ++i) names.push_back(source->argument(i));
    if (names.empty()) {
      if (runFolder.empty())
        source->appendArgument(fullPath(source->name()).quoted());
      else
        names.push_back(source->name().name());
    }
    const std::string prefix = runFolder.empty() ? "" : folderFrom(runFolder, source->name());
    if (!runFolder.empty()) {
      source->clearArguments();
      for (const std::string& name : names) source->appendArgument(CommandLine::quote(prefix + name));
    }
    for (int i = 0; i < source->argumentCount(); ++i) run.appendArgument(source->argument(i));
    if (checks.back()->splits())
      for (const std::string& name : names) splitOrigins_.add(prefix + name, prefix + source->name().name());
  }
  // Names that would not fit into the argument vector reach javac through a list file.
  const bool tooMany = arguments().size() + run.argumentCount() + 1 > Subprocess::maxArgumentVector;
  FileForSubprocess listed(run.name().path());
  if (tooMany) listed.appendArgument(listFileArgument(run));
  const std::size_t logStart = logMode == BatchLog::appended && !splitOrigins_.empty() ? logSize() : 0;
  const bool wroteOutput = runner_.run(tooMany ? &listed : &run, logMode);
  for (auto& check : checks) check->cleanUp();
  if (wroteOutput) nameTheSources(splitOrigins_, logStart);
  return wroteOutput;
}

std::string Compiler::listFileArgument(const FileForSubprocess& names) {
  // The names as the javac child's command line would give them, after its argument 0.
  std::string text;
  for (int i = 0; i < names.argumentCount(); ++i) text += ' ' + names.argument(i);
  const std::vector<std::string> words = CommandLine::split(text);
  listFile_ = std::make_unique<Tempfile>("Orvane_javac_list");
  listFile_->create(Orvanefile::Write);
  for (std::size_t i = 1; i < words.size(); ++i)
    std::fprintf(listFile_->stream(), "%s\n", listFileWord(words[i]).c_str());
  listFile_->close();
  return "@" + CommandLine::quote(listFile_->name().path());
}
