#include "tools/ToolPanel.h"

#include "platform/sys/Executable.h"
#include "platform/ui/Interface.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/SettingsDialogIds.h"
#include "settings/Settings.h"
#include "tools/DetachedSubprocess.h"
#include "tools/FileForSubprocess.h"
#include "tools/JavaOptions.h"
#include "tools/Subprocess.h"

namespace {

constexpr int logStartsAfresh = 1;

// A launcher token: the marker, the keyword and its value, and the closing marker.
std::string token(const std::string& keyword, const std::string& value) {
  return "\\/" + keyword + "=" + value + "\\/";
}

// The launcher's entries up to "\/RUN=": the console runs the tool in the file's folder under
// the title, with the configuration in use (the project's while one is open).
std::vector<std::string> launcherHead(const Filespec& file, const std::string& tool, const std::string& title,
                                      bool debug) {
  const Settings& settings = theSettings();
  const std::string project = settings.projectFile();
  std::vector<std::string> entries{"Orvane",
                                   token("DEFAULTDIR", file.folder()),
                                   token("EXEFILE", tool),
                                   token("TITLE", title),
                                   token("CFG", project.empty() ? settings.configurationFile() : project)};
  if (debug) entries.push_back("\\/JDEBUG\\/");
  entries.push_back("\\/RUN=");
  return entries;
}

// Starts the launcher with the entries, then the entry's program arguments, in its folder.
void startLauncher(const std::vector<std::string>& entries, const FileForSubprocess& entry) {
  DetachedSubprocess launcher(sys::launcherPath());
  for (const std::string& argument : entries) launcher.addArgument(argument);
  launcher.run(&entry, logStartsAfresh);
}

}  // namespace

void ToolPanel::runJava(const FileForSubprocess& entry, const std::optional<std::string>& classpath) {
  launchJavaTool(entry, JdkTool::Java, false, JavaOptions::javaRun(theSettings()).extraOption, classpath,
                 std::nullopt);
}

void ToolPanel::runJdb(const FileForSubprocess& entry, const std::optional<std::string>& classpath,
                       const std::optional<std::string>& sourcepath) {
  launchJavaTool(entry, JdkTool::Jdb, true, theSettings().JDB_LAUNCH ? "-launch" : "", classpath, sourcepath);
}

void ToolPanel::launchJavaTool(const FileForSubprocess& entry, JdkTool::Kind tool, bool debug,
                               const std::string& extraOption, const std::optional<std::string>& classpath,
                               const std::optional<std::string>& sourcepath) {
  if (!checkedTool(tool)) return;
  startLauncher(javaLauncherEntries(entry, tool, debug, extraOption, classpath, sourcepath), entry);
}

void ToolPanel::runAppletviewer(const FileForSubprocess& html, bool debug) {
  const std::optional<std::string> tool = checkedTool(JdkTool::Appletviewer);
  if (!tool) return;
  const std::vector<std::string> entries = appletviewerEntries(html, debug);
  if (debug) {
    startLauncher(entries, html);
    return;
  }
  // A plain view needs no console: its output goes to the log, shown when there is any.
  Subprocess viewer(*tool);
  for (const std::string& argument : entries) viewer.addArgument(argument);
  if (viewer.run(&html, logStartsAfresh)) Subprocess::showLog();
}

std::vector<std::string> ToolPanel::javaLauncherEntries(const FileForSubprocess& entry, JdkTool::Kind tool,
                                                        bool debug, const std::string& extraOption,
                                                        const std::optional<std::string>& classpath,
                                                        const std::optional<std::string>& sourcepath) {
  const Settings& settings = theSettings();
  const std::string className = entry.name().base();
  std::vector<std::string> entries =
      launcherHead(entry.name(), JdkTool::path(settings.JAVA_PATH, tool), className, debug);
  for (std::string& option : JavaOptions::entries(settings, {debug, extraOption, classpath, sourcepath}))
    entries.push_back(std::move(option));
  entries.push_back(className);
  return entries;
}

std::vector<std::string> ToolPanel::appletviewerEntries(const FileForSubprocess& html, bool debug) {
  const Settings& settings = theSettings();
  std::vector<std::string> entries{"appletviewer"};
  if (debug) {
    entries = launcherHead(html.name(), JdkTool::path(settings.JAVA_PATH, JdkTool::Appletviewer), html.name().base(),
                           true);
    entries.push_back("-debug");
  }
  if (!settings.APPLETV_ENCODING.empty()) entries.push_back("-encoding " + settings.APPLETV_ENCODING);
  if (!settings.APPLETV_J_OPTION.empty()) entries.push_back(settings.APPLETV_J_OPTION);
  entries.push_back(html.name().quotedName());
  return entries;
}

std::optional<std::string> ToolPanel::checkedTool(JdkTool::Kind tool) {
  Settings& settings = theSettings();
  if (settings.JAVA_PATH.empty()) settings.runDialog(tpl::settingsDialog::jdkToolsPageIndex);
  if (settings.JAVA_PATH.empty()) {
    ui::messageBox(wording::noToolsFolder);
    return std::nullopt;
  }
  const std::string path = JdkTool::path(settings.JAVA_PATH, tool);
  try {
    Orvanefile check(path, Orvanefile::Read);
  } catch (const Orvanefile::FileNotOpenE& error) {
    ui::messageBox("Can't access the JDK tool " + path + "\n" + error.message() + JdkTool::accessHint);
    return std::nullopt;
  }
  return path;
}
