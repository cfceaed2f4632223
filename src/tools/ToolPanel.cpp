#include "tools/ToolPanel.h"

#include "app/LauncherArguments.h"
#include "app/RegisteredProgram.h"
#include "authoring/ShortcutDlg.h"
#include "platform/process/CommandLine.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/sys/Executable.h"
#include "platform/ui/Interface.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/SettingsDialogIds.h"
#include "settings/JarDlg.h"
#include "settings/JavadocDlg.h"
#include "settings/OptionChoice.h"
#include "settings/Settings.h"
#include "tools/DetachedSubprocess.h"
#include "tools/FileForSubprocess.h"
#include "tools/JarArguments.h"
#include "tools/JarEditor.h"
#include "tools/JavaOptions.h"
#include "tools/Subprocess.h"
#include "util/Filespec.h"
#include "util/TextCase.h"

namespace {

constexpr int logStartsAfresh = 1;

constexpr auto token = &LauncherArguments::token;

// The launcher's entries up to "\/RUN=": the console runs the tool in the file's folder under
// the title, with the configuration in use (the project's while one is open).
std::vector<std::string> launcherHead(const Filespec& file, const std::string& tool, const std::string& title,
                                      bool debug) {
  const Settings& settings = theSettings();
  const std::string project = settings.projectFile();
  std::vector<std::string> entries{"Orvane", token("DEFAULTDIR", file.folder()), token("EXEFILE", tool),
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
  launchJavaTool(entry, JdkTool::Java, false, JavaOptions::javaRun(theSettings()).extraOption, classpath, std::nullopt);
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

std::vector<std::string> ToolPanel::javaLauncherEntries(const FileForSubprocess& entry, JdkTool::Kind tool, bool debug,
                                                        const std::string& extraOption,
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
    entries =
        launcherHead(html.name(), JdkTool::path(settings.JAVA_PATH, JdkTool::Appletviewer), html.name().base(), true);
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

namespace {

// Saves the settings a dialog changed; a user who declines another configuration folder keeps
// them for this run.
void saveSettings() {
  try {
    theSettings().save();
  } catch (const Orvanefile::FileNotOpenE&) {
  }
}

void openArchive(const std::string& archive) {
  RegisteredProgram archiveManager(".zip");
  if (archiveManager.usable())
    archiveManager.runApp(archive);
  else
    ui::messageBox(std::string("Can't open the archive ") + archive + "\nNo " + wording::archiveManager +
                   " is registered for zip archives.");
}

}  // namespace

void ToolPanel::runJar() {
  const std::optional<std::string> tool = checkedTool(JdkTool::Jar);
  if (!tool) return;
  Settings& settings = theSettings();
  JarDlg dialog(settings.LAST_JAR_ARCHIVE, settings.LAST_JAR_BASEFOLDER, settings.JAR_OPEN_AS_ZIP, jarVerbose_,
                jarNoCompression_, jarNoManifest_);
  if (dialog.doModal() != ui::IdOk) return;
  const JarDlg::Result& result = dialog.result();
  if (trimmedWhiteSpace(result.archive).empty() || result.operation == JarDlg::None) {
    ui::messageBox("No valid jar archive file specification available.");
    return;
  }
  // jar reads the names relative to the base folder, and the patterns expand in it.
  if (!sys::changeFolder(Filespec(result.baseFolder).path())) {
    ui::messageBox("Invalid basefolder specification.");
    return;
  }
  Subprocess jar(*tool);
  for (const std::string& entry : JarArguments::entries(result, dialog.manifestArgument())) jar.addArgument(entry);

  settings.LAST_JAR_ARCHIVE = result.archive;
  settings.LAST_JAR_BASEFOLDER = trimmedWhiteSpace(result.baseFolder);
  settings.JAR_OPEN_AS_ZIP = result.openAsZip;
  saveSettings();
  jarVerbose_ = result.verbose;
  jarNoCompression_ = result.noCompression;
  jarNoManifest_ = result.noManifest;

  if (jar.run(nullptr, logStartsAfresh)) Subprocess::showLog();
  if (result.openAsZip && !jar.cancelled()) openArchive(result.archive);
  settings.saveIfMoved();
}

void ToolPanel::runJavadoc() {
  const std::optional<std::string> tool = checkedTool(JdkTool::Javadoc);
  if (!tool) return;
  JavadocDlg dialog(javadocFiles_);
  if (dialog.doModal() == ui::IdOk) {
    javadocFiles_ = dialog.inputFiles();
    Subprocess javadoc(*tool);
    for (const std::string& entry : javadocEntries(dialog)) javadoc.addArgument(entry);
    if (javadoc.run(nullptr, logStartsAfresh)) Subprocess::showLog();
  }
  theSettings().saveIfMoved();
}

std::vector<std::string> ToolPanel::javadocEntries(const JavadocDlg& dialog) {
  using proc::CommandLine;
  const Settings& s = theSettings();
  std::vector<std::string> list{"javadoc"};
  auto flag = [&list](std::int32_t on, const char* option) {
    if (on) list.push_back(option);
  };
  // A text the user types may hold several options and stands as it is; a path is one word.
  auto text = [&list](const char* prefix, const std::string& value) {
    if (!value.empty()) list.push_back(prefix + value);
  };
  auto path = [&list](const char* prefix, const std::string& value) {
    if (!value.empty()) list.push_back(prefix + CommandLine::settingWord(value));
  };
  flag(s.JDOC_VERBOSE, "-verbose");
  flag(s.JDOC_QUIET, "-quiet");
  flag(s.JDOC_PUBLIC, "-public");
  flag(s.JDOC_PROTECTED, "-protected");
  flag(s.JDOC_PRIVATE, "-private");
  flag(s.JDOC_PACKAGE, "-package");
  path("-overview ", s.JDOC_OVERVIEW);
  text("-locale ", s.JDOC_LOCALE);
  text("-encoding ", s.JDOC_ENCODING);
  text("", s.JDOC_JOPTION);
  path("-sourcepath ", dialog.sourcepath());
  path("-classpath ", dialog.classpath());
  path("-bootclasspath ", dialog.bootclasspath());
  path("-extdirs ", dialog.extdirs());
  path("-docletpath ", s.JDOC_DOCLETPATH);
  text("-doclet ", s.JDOC_DOCLETFILE);
  text("", s.JDOC_DOCLETOPTIONS);
  flag(s.JDOC_USE, "-use");
  flag(s.JDOC_VERSION, "-version");
  flag(s.JDOC_AUTHOR, "-author");
  flag(s.JDOC_BREAKITERATOR, "-breakiterator");
  flag(s.JDOC_DOCFILESSUBDIRS, "-docfilessubdirs");
  flag(s.JDOC_LINKSOURCE, "-linksource");
  flag(s.JDOC_SPLITINDEX, "-splitindex");
  flag(s.JDOC_NODEPRECATED, "-nodeprecated");
  flag(s.JDOC_NODEPRECATEDLIST, "-nodeprecatedlist");
  flag(s.JDOC_NOTREE, "-notree");
  flag(s.JDOC_NOCOMMENT, "-nocomment");
  flag(s.JDOC_NOSINCE, "-nosince");
  flag(s.JDOC_NOINDEX, "-noindex");
  flag(s.JDOC_NOHELP, "-nohelp");
  flag(s.JDOC_NONAVBAR, "-nonavbar");
  flag(s.JDOC_SERIALWARN, "-serialwarn");
  path("-d ", s.JDOC_DESTINATION);
  path("-helpfile ", s.JDOC_HELPFILE);
  path("-stylesheetfile ", s.JDOC_STYLESHEET);
  text("-subpackages ", s.JDOC_SUBPACKAGES);
  text("-exclude ", s.JDOC_EXCLUDE);
  text("-excludedocfilessubdir ", s.JDOC_EXCLUDESUBDIR);
  text("-windowtitle ", s.JDOC_WINDOWTITLE);
  text("-doctitle ", s.JDOC_DOCTITLE);
  text("-header ", s.JDOC_HEADER);
  text("-footer ", s.JDOC_FOOTER);
  text("-bottom ", s.JDOC_BOTTOM);
  text("-link ", s.JDOC_LINK);
  text("-linkoffline ", s.JDOC_LINKOFFLINE);
  text("-group ", s.JDOC_GROUP);
  text("-docencoding ", s.JDOC_DOCENCODING);
  text("-charset ", s.JDOC_CHARSET);
  text("-noqualifier ", s.JDOC_NOQUALIFIER);
  list.push_back(OptionChoice(OptionChoice::sourceVersion, s.JAVAC_SOURCEOPTION).optionText());
  for (int i = 0; i < s.JDOC_TAGLET.count(); ++i) list.push_back("-taglet " + s.JDOC_TAGLET.get(i));
  for (int i = 0; i < s.JDOC_TAG.count(); ++i) list.push_back("-tag " + s.JDOC_TAG.get(i));
  path("-tagletpath ", s.JDOC_TAGLETPATH);
  list.push_back(s.JDOC_PACKAGELIST);
  list.push_back(dialog.inputArgument());
  return list;
}

void ToolPanel::openShortcutDialog() { ShortcutDlg().doModal(); }

bool ToolPanel::editFile(const Filespec& path) {
  Settings& settings = theSettings();
  if (!settings.EDITOR_NOTEPAD && settings.EDITOR_TARGET.empty() &&
      settings.runDialog(tpl::settingsDialog::editorPageIndex) != ui::IdOk)
    return false;
  const bool textEditor = settings.EDITOR_NOTEPAD;
  const std::string editor = Filespec::normalise(settings.EDITOR_TARGET);
  if (!textEditor && editor.empty()) {
    ui::messageBox("No editor definition available from settings.");
    return false;
  }
  const FileForSubprocess target(path.path());
  if (textEditor) {
    RegisteredProgram registered(".txt");
    if (!registered.usable())
      ui::messageBox(std::string("Unable to start ") + wording::textEditor +
                     ".\n\nNo program is registered for .txt files.");
    else
      registered.runApp(path.path());
    return true;
  }
  if (settings.editorIsJar()) {
    if (!JarEditor::start(editor, path.path(), target.name().folder()))
      ui::messageBox("Unable to activate " + proc::CommandLine::quote(editor) + " " + path.quoted());
    return true;
  }
  DetachedSubprocess start(editor);
  start.addArgument(Filespec(editor).quotedName());
  start.addArgument(path.quoted());
  start.run(&target, logStartsAfresh);
  return true;
}
