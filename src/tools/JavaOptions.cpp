/*
 * Turns the settings and a Request into the list of options for java. Empty values add nothing,
 * and the request decides on the class path, the source path and whether the debugger's limits
 * apply. At the end the options that the configured JDK refuses are taken out, unless the request
 * wants the list as set.
 */
#include "tools/JavaOptions.h"

#include "platform/process/CommandLine.h"
#include "settings/OptionChoice.h"
#include "settings/SettingForms.h"
#include "settings/Settings.h"
#include "tools/JdkOptionFilter.h"

using proc::CommandLine;

namespace {

// The assertion options, one word each: an item may hold a quote.
std::string assertionWords(const std::string& options) {
  std::string text;
  // Each option, the last one included, has to end in a blank, since the loop continues one past
  // it. "-ea:a -ea:b " has blanks at 5 and 11, so the loop reads from 0 and 6 and stops at 12, the
  // length.
  for (std::size_t at = 0, end; at < options.size(); at = end + 1) {
    end = options.find(' ', at);
    text += CommandLine::quote(options.substr(at, end - at)) + " ";
  }
  return text;
}

}  // namespace

std::vector<std::string> JavaOptions::entries(const Settings& settings, const Request& request) {
  std::vector<std::string> list;
  auto addIf = [&list](bool condition, const std::string& entry) {
    if (condition) list.push_back(entry);
  };
  auto addValue = [&list](const char* tag, const std::string& value, const char* prefix) {
    if (!value.empty()) list.push_back(SettingForms::entry(tag, value, prefix));
  };
  addIf(settings.JAVA_XFUTURE, "-Xfuture");
  addIf(settings.JAVA_XPROF, "-Xprof");
  addIf(settings.JAVA_JNI_VALIDATE, "-Xcheck:jni");
  const std::string& hprof = settings.JAVA_XRUNHPROF;
  // The value may be stored with or without its leading colon; either way exactly one follows the
  // option's name.
  addValue("JAVA_XRUNHPROF", hprof, hprof.starts_with(':') ? "-Xrunhprof" : "-Xrunhprof:");
  // A class path in the request replaces that of the settings and is added even when empty, while
  // an empty one from the settings is left out. Without classpathOption neither appears.
  if (request.classpathOption && request.classpath)
    list.push_back(SettingForms::entry("CLASSPATH", *request.classpath, "-classpath "));
  else if (request.classpathOption)
    addValue("CLASSPATH", settings.effectiveClasspath(), "-classpath ");
  if (request.sourcepath) list.push_back(SettingForms::entry("SOURCEPATH", *request.sourcepath, "-sourcepath "));
  addValue("BOOTPATH", settings.BOOTPATH, "-Xbootclasspath:");
  addValue("JAVA_XMS", settings.JAVA_XMS, "-Xms");
  addValue("JAVA_XMX", settings.JAVA_XMX, "-Xmx");
  addValue("JAVA_XSS", settings.JAVA_XSS, "-Xss");
  addValue("JAVA_PROPERTY", settings.JAVA_PROPERTY, "");
  const std::string collector =
      OptionChoice(OptionChoice::garbageCollector, settings.JAVA_GARBAGECOLLECTOR).optionText();
  addIf(!collector.empty(), collector);
  // For a debugger run the assertion options are left out as well.
  if (!request.debug) {
    const std::string enabled = Settings::assertionOptions(settings.JAVA_ASSERTENABLE, "-ea:");
    const std::string disabled = Settings::assertionOptions(settings.JAVA_ASSERTDISABLE, "-da:");
    addIf(!enabled.empty(), assertionWords(enabled));
    addIf(!disabled.empty(), assertionWords(disabled));
    addIf(settings.JAVA_SYSTEMASSERTENABLE, "-enablesystemassertions");
    addIf(settings.JAVA_SYSTEMASSERTDISABLE, "-disablesystemassertions");
    // jdb refuses it; the program it launches gets it through the connector.
    addIf(settings.JAVA_ENABLE_PREVIEW, "--enable-preview");
  }
  addIf(!request.extraOption.empty(), request.extraOption);
  // No filtering takes place when the request asks for the list as set, or when no JDK is found
  // for JAVA_PATH.
  if (const std::shared_ptr<const Jdk> jdk = request.asSet ? nullptr : Jdk::of(settings.JAVA_PATH)) {
    JdkOptionFilter::leaveOutRefused(*jdk, JdkTool::Java, list);
    // Entries that are empty after the filter are removed, so none reaches java as an empty
    // argument.
    std::erase(list, std::string());
  }
  return list;
}

// Only the verbose option depends on the settings here; the other fields keep the defaults of
// Request.
JavaOptions::Request JavaOptions::javaRun(const Settings& settings) {
  Request request;
  if (settings.JAVA_VERBOSE) request.extraOption = "-verbose";
  return request;
}
