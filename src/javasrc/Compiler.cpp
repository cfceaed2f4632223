#include "javasrc/Compiler.h"

#include "javasrc/SourceCheck.h"
#include "resources/strings/PlatformWording.h"
#include "settings/OptionChoice.h"
#include "settings/Settings.h"
#include "tools/FileForSubprocess.h"
#include "tools/JdkTool.h"
#include "util/Orvanefile.h"

namespace {

void requireToolsFolder(const Settings& settings) {
  if (settings.JAVA_PATH.empty()) throw Compiler::CannotCompileE(wording::noToolsFolder);
}

}  // namespace

Compiler::Compiler(std::optional<std::string> classpath) {
  Settings& settings = theSettings();
  classpath_ = settings.effectiveClasspath();
  if (settings.JAVA_PATH.empty()) settings.runDialog(0);
  requireToolsFolder(settings);
  program_ = JdkTool::path(settings.JAVA_PATH, JdkTool::Javac);
  try {
    Orvanefile javac(program_, Orvanefile::Read);
  } catch (const Orvanefile::FileNotOpenE& error) {
    throw Orvanefile::FileNotOpenE("Can't access compiler " + program_ + "\n" + error.message() +
                                       "\nIs the JDK installed? Is the tools directory (Settings!) set correctly?",
                                   program_);
  }
  addArguments(settings, classpath);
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

void Compiler::addArguments(const Settings& settings, const std::optional<std::string>& classpath) {
  arguments_ = {
      JdkTool::fileName(JdkTool::Javac),
      warningOptions(settings),
      OptionChoice(OptionChoice::sourceVersion, settings.JAVAC_SOURCEOPTION).optionText(),
      OptionChoice(OptionChoice::targetVersion, settings.JAVAC_TARGET_SPEC).optionText(),
      "-d",
      settings.JAVAC_DESTINATION.empty() ? "." : settings.JAVAC_DESTINATION,
  };
  auto addIf = [&](bool condition, const std::string& entry) {
    if (condition) arguments_.push_back(entry);
  };
  addIf(settings.JAVAC_DEBUG, "-g");
  addIf(settings.JAVAC_FASTCODE, "-O");
  addIf(settings.JAVAC_VERBOSE, "-verbose");
  addIf(!settings.JAVAC_JOPTION.empty(), settings.JAVAC_JOPTION);
  addIf(settings.JAVAC_DEPRECATION, "-deprecation");
  addIf(!settings.SOURCEPATH.empty(), "-sourcepath");
  addIf(!settings.SOURCEPATH.empty(), settings.SOURCEPATH);
  if (classpath)
    arguments_.push_back("-classpath " + *classpath);
  else
    addIf(!classpath_.empty(), "-classpath " + classpath_);
  addIf(!settings.BOOTPATH.empty(), "-bootclasspath " + settings.BOOTPATH);
  addIf(!settings.EXTDIRS.empty(), "-extdirs " + settings.EXTDIRS);
}

bool Compiler::compile(FileForSubprocess& source, int logMode) {
  Settings& settings = theSettings();
  requireToolsFolder(settings);
  settings.save();
  SourceCheck check(source);
  check.run();
  if (source.argumentCount() == 0) source.appendArgument(source.name().quoted());
  bool wroteOutput = runJavac(source, logMode);
  check.cleanUp();
  return wroteOutput;
}

// Until batch runs exist, javac cannot run.
bool Compiler::runJavac(FileForSubprocess&, int) { throw CannotCompileE("javac cannot be started yet"); }
