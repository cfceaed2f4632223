#include "tools/JavaOptions.h"

#include "platform/process/CommandLine.h"
#include "settings/OptionChoice.h"
#include "settings/Settings.h"
#include "tools/JdkOptionFilter.h"

using proc::CommandLine;

std::vector<std::string> JavaOptions::entries(const Settings& settings, const Request& request) {
  std::vector<std::string> list;
  auto addIf = [&list](bool condition, const std::string& entry) {
    if (condition) list.push_back(entry);
  };
  addIf(settings.JAVA_XFUTURE, "-Xfuture");
  addIf(settings.JAVA_XPROF, "-Xprof");
  addIf(settings.JAVA_JNI_VALIDATE, "-Xcheck:jni");
  const std::string& hprof = settings.JAVA_XRUNHPROF;
  addIf(!hprof.empty(), "-Xrunhprof" + std::string(hprof.starts_with(':') ? "" : ":") + hprof);
  const std::string effective = settings.effectiveClasspath();
  if (request.classpath)
    list.push_back("-classpath " + CommandLine::settingWord(*request.classpath));
  else
    addIf(!effective.empty(), "-classpath " + CommandLine::settingWord(effective));
  if (request.sourcepath) list.push_back("-sourcepath " + CommandLine::settingWord(*request.sourcepath));
  addIf(!settings.BOOTPATH.empty(), "-Xbootclasspath:" + CommandLine::settingWord(settings.BOOTPATH));
  addIf(!settings.JAVA_XMS.empty(), "-Xms" + settings.JAVA_XMS);
  addIf(!settings.JAVA_XMX.empty(), "-Xmx" + settings.JAVA_XMX);
  addIf(!settings.JAVA_XSS.empty(), "-Xss" + settings.JAVA_XSS);
  addIf(!settings.JAVA_PROPERTY.empty(), settings.JAVA_PROPERTY);
  const std::string collector =
      OptionChoice(OptionChoice::garbageCollector, settings.JAVA_GARBAGECOLLECTOR).optionText();
  addIf(!collector.empty(), collector);
  if (!request.debug) {
    const std::string enabled = Settings::assertionOptions(settings.JAVA_ASSERTENABLE, "-ea:");
    const std::string disabled = Settings::assertionOptions(settings.JAVA_ASSERTDISABLE, "-da:");
    addIf(!enabled.empty(), enabled);
    addIf(!disabled.empty(), disabled);
    addIf(settings.JAVA_SYSTEMASSERTENABLE, "-enablesystemassertions");
    addIf(settings.JAVA_SYSTEMASSERTDISABLE, "-disablesystemassertions");
    // jdb refuses it; the program it launches would need it through the connector.
    addIf(settings.JAVA_ENABLE_PREVIEW, "--enable-preview");
  }
  addIf(!request.extraOption.empty(), request.extraOption);
  if (const std::shared_ptr<const Jdk> jdk = request.asSet ? nullptr : Jdk::of(settings.JAVA_PATH)) {
    JdkOptionFilter::leaveOutRefused(*jdk, JdkTool::Java, list);
    std::erase(list, std::string());
  }
  return list;
}

JavaOptions::Request JavaOptions::javaRun(const Settings& settings) {
  Request request;
  if (settings.JAVA_VERBOSE) request.extraOption = "-verbose";
  return request;
}
