/*
 * Turns the dialog's controls into desktop entry files that start a Java program, and can also
 * write an entry for a given program itself. onOK drives one round: composeFields reads the
 * controls into target_, arguments_, workingFolder_, name_ and description_, checkName tests the
 * name, and createPlacements calls createShortcut for each ticked place. createShortcut works from
 * those members and not from the controls, so composeFields or the constructor that takes a target
 * must have filled them first. The helpers at the top work out the folder and the words that java
 * needs for an archive, a class file or a qualified class name.
 */
#include "authoring/ShortcutDlg.h"

#include "app/LauncherArguments.h"
#include "app/StatusLine.h"
#include "app/WinApp.h"
#include "authoring/GuideAnchors.h"
#include "javasrc/ClassFolder.h"
#include "javasrc/PackageRoot.h"
#include "platform/process/CommandLine.h"
#include "platform/shell/DesktopEntry.h"
#include "platform/sys/Environment.h"
#include "platform/sys/Executable.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/Streams.h"
#include "platform/ui/Interface.h"
#include "project/ProjectContext.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/SettingsDialogIds.h"
#include "resources/templates/ShortcutIds.h"
#include "settings/DirDialog.h"
#include "settings/Settings.h"
#include "tools/FileForSubprocess.h"
#include "tools/JavaOptions.h"
#include "tools/JdkTool.h"
#include "util/Filespec.h"
#include "util/Orvaneexception.h"
#include "util/ProgramIdentity.h"
#include "util/TextCase.h"

namespace id = tpl::shortcut;
using proc::CommandLine;

namespace {

// OptionDialog gets this table without a length, so the row of 0 and nullptr has to stay last.
const ToolTip toolTips[] = {
    {id::application, wording::shortcutApplicationTip},
    {id::browseApplication, wording::shortcutBrowseTip},
    {id::name, "Name to be used for shortcut to java application"},
    {id::description, "Description of shortcut (will appear in tooltip)"},
    {id::onDesktop, "Create an icon on the desktop that can be used to start your java application"},
    {id::inStartmenu, wording::shortcutStartmenuTip},
    {id::startmenuFolder, wording::shortcutStartmenuFolderTip},
    {id::browseStartmenu, wording::shortcutBrowseStartmenuTip},
    {id::inLocation, wording::shortcutLocationCheckTip},
    {id::location, "Folder location where a shortcut to your java application will be placed"},
    {id::browseLocation, "Find the folder location where a shortcut to your java application will be placed"},
    {id::underOrvane, "Execute java application under Orvane's control (with a text window for system streams)"},
    {id::withoutOrvane, "Execute java application without Orvane (no text window for system streams)"},
    {id::settings, "Set java execution options"},
    {id::create, "Create shortcut to java application"},
    {id::close, "Close this window without further action"},
    {0, nullptr},
};

constexpr const char* entryExtension = ".desktop";
// What the desktop files Orvane's own entry under, so that its menus show it once.
constexpr const char* programCategories = "Development;IDE;";

// The extension includes its dot and is compared in lower case, so "Demo.JAR" counts as an archive
// too.
bool isArchive(const Filespec& file) { return toLower(file.extension()) == ".jar"; }
bool isClassFile(const Filespec& file) { return toLower(file.extension()) == ".class"; }

// A class or archive file is named by its base name; any other name is a qualified class name
// (the open project's main class, "demo.Hello"), named by its last part.
std::string titleOf(const Filespec& file) {
  if (isArchive(file) || isClassFile(file)) return file.base();
  const std::string name = file.name();
  // Without a dot rfind gives npos, and npos + 1 wraps to 0: "Hello" stays whole, while
  // "demo.Hello" gives "Hello".
  return name.substr(name.rfind('.') + 1);
}

// What java runs of the application file, and the folder it runs in.
struct JavaProgram {
  std::string folder;  // with a trailing "/"
  std::string words;   // a class's name, unquoted until programOf
};

// A class in a package starts by its qualified name from its package root; a class file that
// lies elsewhere starts by its base name in its folder.
JavaProgram classFileProgram(const Filespec& file) {
  // For /work/demo/Hello.class in package demo this gives the folder "/work/" and the word
  // "demo.Hello". The empty file name makes path() end in the "/" that JavaProgram::folder
  // promises.
  const PackageRoot::ClassFile classFile = PackageRoot::ofClassFile(file);
  return {Filespec(classFile.folder, "").path(), classFile.qualifiedName};
}

// A qualified class name starts from its package root: the project's class output folder while a
// project is open, else the folder that the field names.
JavaProgram qualifiedNameProgram(const Filespec& file) {
  // With a project open, the folder in front of the class name is ignored. onInitDialog puts the
  // project's folder there, which need not be where the classes are.
  if (theSettings().currentProject()) return {Filespec(ClassFolder::forPackage(""), "").path(), file.name()};
  return {file.folder(), file.name()};
}

// The words are split again as a command line, so a class name with a blank stays one word.
JavaProgram programOf(const Filespec& file) {
  // Only the file name is quoted, and the early return skips the quoting below. Otherwise "-jar"
  // and the name would become a single word.
  if (isArchive(file)) return {file.folder(), "-jar " + CommandLine::quote(file.name())};
  JavaProgram program = isClassFile(file) ? classFileProgram(file) : qualifiedNameProgram(file);
  program.words = CommandLine::quote(program.words);
  return program;
}

// The field may hold program arguments after the file. parseField leaves them out, so a field of
// "/work/Hello.class a b" gives the title "Hello".
std::string applicationTitle(const std::string& fieldText) {
  return titleOf(Filespec(FileForSubprocess::parseField(fieldText).path));
}

// A launcher token of the shortcut; a value that would end the token early is refused, since the
// rest of it would read as tokens that change what the console runs.
std::string launcherToken(const std::string& keyword, const std::string& value) {
  if (!LauncherArguments::canCarry(value))
    throw Orvaneexception("Can't create a shortcut that runs under Orvane's control: \"" + value +
                          "\" holds \"\\/\", which ends a launcher argument.");
  return LauncherArguments::token(keyword, value);
}

std::string withoutTrailingBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

ShortcutDlg::ShortcutDlg(ui::Dialog* parent) : OptionDialog(id::templateId, toolTips, nullptr, parent) {}

// Fills what createShortcut needs without composeFields. arguments_ and workingFolder_ stay empty,
// and ownProgram_ makes entryFile and command take their own branches.
ShortcutDlg::ShortcutDlg(std::string target, std::string name, std::string description, ui::Dialog* parent)
    : OptionDialog(id::templateId, toolTips, nullptr, parent),
      target_(std::move(target)),
      name_(std::move(name)),
      description_(std::move(description)),
      ownProgram_(true) {}

bool ShortcutDlg::onInitDialog() {
  OptionDialog::onInitDialog();
  // Neither way of running is preset, so updateControls keeps Create disabled until the user picks
  // one.
  setChecked(id::underOrvane, false);
  setChecked(id::withoutOrvane, false);
  updateControls();
  const ProjectContext* project = theSettings().currentProject();
  if (project && !project->mainClass.empty()) {
    // The main class is a qualified name, not a file, so this gives a text such as
    // "/work/demo.Hello", which programOf later hands to qualifiedNameProgram. Quoting keeps a
    // folder with blanks in one piece.
    setItemText(id::application, CommandLine::quote(Filespec(project->folder(), project->mainClass).path()));
    applicationChanged();
  }
  return true;
}

void ShortcutDlg::onCommand(int controlId, ui::Notify code) {
  if (code == ui::Notify::Changed) {
    if (controlId == id::application) return applicationChanged();
    if (controlId == id::name) {
      // applicationChanged writes to this field as well. A text equal to the derived title
      // therefore doesn't count as the user's own; any other text sets the flag, and nothing here
      // clears it again.
      if (itemText(id::name) != applicationTitle(itemText(id::application))) nameEdited_ = true;
      return updateControls();
    }
    if (controlId == id::location) return updateControls();
  }
  if (code == ui::Notify::Clicked) {
    switch (controlId) {
      case id::browseApplication:
        return browseApplication();
      case id::browseStartmenu:
        return showFolderIn(id::startmenuFolder, pickStartmenuFolder(this));
      case id::browseLocation: {
        DirDialog picker(this);
        picker.browse(DirDialog::NoRoot);
        return showFolderIn(id::location, picker.folder());
      }
      case id::underOrvane:
      case id::withoutOrvane: {
        // The two check boxes work as a pair: after a click on either one, the other gets the
        // opposite state. Clearing one therefore ticks the other, and once one was clicked exactly
        // one is ticked.
        const int other = controlId == id::underOrvane ? id::withoutOrvane : id::underOrvane;
        setChecked(other, !isChecked(controlId));
        return updateControls();
      }
      case id::onDesktop:
      case id::inStartmenu:
      case id::inLocation:
        return updateControls();
      case id::settings:
        theSettings().runDialog(tpl::settingsDialog::javaPageIndex);
        return;
      case id::help:
        if (WinApp* app = WinApp::instance()) app->showUsersGuide(GuideAnchor::Shortcut);
        return;
    }
  }
  // Reached by what did not return above, such as clicks on Create and Close, which the base class
  // handles.
  OptionDialog::onCommand(controlId, code);
}

void ShortcutDlg::applicationChanged() {
  // The name follows the application only until the user has typed a name of their own.
  if (!nameEdited_) setItemText(id::name, applicationTitle(itemText(id::application)));
  updateControls();
}

// Create needs at least one place, an application, a name, a way of running, and a location if
// that place is ticked. An empty start menu folder doesn't block it, since startmenuFolder then
// takes the applications folder itself. onOK relies on the state set here, so a new condition
// belongs in this expression.
void ShortcutDlg::updateControls() {
  const bool inStartmenu = isChecked(id::inStartmenu), inLocation = isChecked(id::inLocation);
  const int count = int(isChecked(id::onDesktop)) + int(inStartmenu) + int(inLocation);
  enableItem(id::startmenuFolder, inStartmenu);
  enableItem(id::browseStartmenu, inStartmenu);
  enableItem(id::location, inLocation);
  enableItem(id::browseLocation, inLocation);
  enableItem(id::create, count >= 1 && !itemText(id::application).empty() && !itemText(id::name).empty() &&
                             (!inLocation || !itemText(id::location).empty()) &&
                             (isChecked(id::underOrvane) || isChecked(id::withoutOrvane)));
  setItemText(id::create, count < 2 ? "Create Shortcut" : "Create Shortcuts");
}

void ShortcutDlg::browseApplication() {
  const Settings& settings = theSettings();
  ui::FileDialogOptions options;
  options.initialName = "*.class;*.jar";
  options.filter = "java class files and archives|*.class;*.jar||";
  options.mustExist = true;
  // The first known folder wins: the open project's, then that of the class view setting, then
  // that of the source view setting, then the home folder.
  if (const ProjectContext* project = settings.currentProject())
    options.initialFolder = project->folder();
  else if (!settings.FILEVIEW_CLASS.isEmpty())
    options.initialFolder = settings.FILEVIEW_CLASS.name().folderNoSep();
  else if (!settings.FILEVIEW_SOURCE.isEmpty())
    options.initialFolder = settings.FILEVIEW_SOURCE.name().folderNoSep();
  else
    options.initialFolder = sys::homeFolder();
  const std::vector<std::string> chosen = ui::fileDialog(options);
  if (chosen.empty()) return;
  // The field is read as a file followed by arguments, so a path with blanks must be quoted. The
  // choice replaces the whole field, including arguments typed before.
  setItemText(id::application, CommandLine::quote(chosen.front()));
  caretToEnd(id::application);
}

std::string ShortcutDlg::pickStartmenuFolder(ui::Dialog* owner) {
  try {
    // Called for its effect only: it makes the folder, so that the picker has somewhere to start.
    // The returned path isn't needed.
    specialFolder(shell::SpecialFolder::StartMenu);
  } catch (const Orvaneexception& e) {
    ui::messageBox(e.message());
    return "";
  }
  DirDialog picker(owner);
  picker.browse(DirDialog::StartMenu);
  return picker.folder();
}

void ShortcutDlg::showFolderIn(int ctrl, const std::string& folder) {
  // A cancelled picker gives an empty folder, and the text already in the field then stays.
  if (folder.empty()) return;
  setItemText(ctrl, folder);
  caretToEnd(ctrl);
}

void ShortcutDlg::onOK() {
  if (!isItemEnabled(id::create)) return;
  int field = id::application;  // the control a failure is about
  try {
    composeFields();
    // Moved on before the check, so that a bad name is reported at the name field, while failures
    // of composeFields are reported at the application field.
    field = id::name;
    checkName();
    createPlacements(field);
  } catch (const Orvaneexception& e) {
    refuseInput(field, e.message());
  }
}

// Reads all controls before anything is written, so that each place ticked in one round gets the
// same entry. Every press composes anew, because the dialog stays open and the fields may have
// changed.
void ShortcutDlg::composeFields() {
  const FileForSubprocess application(*this, id::application);
  std::string appArgs;
  for (int i = 0; i < application.argumentCount(); ++i) appArgs += " " + application.argument(i);
  name_ = itemText(id::name);
  description_ = itemText(id::description);

  const Settings& settings = theSettings();
  const Filespec& file = application.name();
  const JavaProgram program = programOf(file);
  underOrvane_ = isChecked(id::underOrvane);
  if (underOrvane_) {
    const std::string project = settings.projectFile();
    target_ = sys::launcherPath();
    // The launcher gets its settings as tokens, and what follows RUN= is the java command text
    // appended below. DEFAULTDIR carries the program's folder, because the entry's own working
    // folder is Orvane's here. CFG names the open project's file, or the configuration file when
    // no project is open.
    arguments_ = " " + launcherToken("EXEFILE", JdkTool::path(settings.JAVA_PATH, JdkTool::Java)) + " " +
                 launcherToken("TITLE", titleOf(file)) + " " +
                 launcherToken("CFG", project.empty() ? settings.configurationFile() : project) + " " +
                 launcherToken("DEFAULTDIR", program.folder) + "\\/RUN= ";
    workingFolder_ = ProgramIdentity::programFolder();
  } else {
    target_ = JdkTool::path(settings.JAVA_PATH, JdkTool::Javaw);
    workingFolder_ = program.folder;
    // The options below are appended, so the text of an earlier press must go first.
    arguments_.clear();
  }
  for (const std::string& option : JavaOptions::entries(settings, JavaOptions::javaRun(settings)))
    arguments_ += option + " ";
  // Options come before the program's words and its arguments after them, since java passes
  // whatever follows the class or archive to the program: "-Xmx64m", demo.Hello and the argument
  // "a" give "-Xmx64m demo.Hello a".
  arguments_ = withoutTrailingBlanks(arguments_ + program.words + appArgs);
}

// Sets field before each placement, so that onOK can point at the right control when one throws.
// Entries written before the failure stay, but the status line is then not shown. A place where
// the user kept the existing shortcut is left out of the message.
void ShortcutDlg::createPlacements(int& field) {
  std::vector<std::string> places;
  field = id::onDesktop;
  if (isChecked(id::onDesktop) && createShortcut(specialFolder(shell::SpecialFolder::Desktop)))
    places.push_back("on the desktop");
  field = id::startmenuFolder;
  if (isChecked(id::inStartmenu) && createShortcut(startmenuFolder())) places.push_back("in the applications menu");
  field = id::location;
  const std::string location = Filespec(itemText(id::location)).path();
  if (isChecked(id::inLocation) && createShortcut(location)) places.push_back("in " + location);
  if (places.empty()) return;
  std::string where = places.front();
  // Joins with commas and a final "and": three places read "on the desktop, in the applications
  // menu and in /work/", two have just the "and".
  for (std::size_t i = 1; i < places.size(); ++i) where += (i + 1 == places.size() ? " and " : ", ") + places[i];
  StatusLine::show("Shortcut " + name_ + " created " + where);
}

// The name becomes a file name in entryFile, where a "/" would lead into another folder. onOK
// calls this early to report at the name field; createShortcut repeats it for callers that don't
// come through onOK.
void ShortcutDlg::checkName() const {
  if (name_.empty() || name_.find('/') != std::string::npos)
    throw Orvaneexception("The shortcut name \"" + name_ +
                          "\" makes no file name: it must not be empty or hold \"/\".");
}

std::string ShortcutDlg::startmenuFolder() const {
  const std::string field = Filespec(itemText(id::startmenuFolder)).path();
  if (field.empty()) return specialFolder(shell::SpecialFolder::StartMenu);
  // A relative folder lies below the applications folder, where the picker starts.
  if (field.front() != '/') return Filespec(specialFolder(shell::SpecialFolder::StartMenu), field).path();
  return field;
}

std::string ShortcutDlg::specialFolder(shell::SpecialFolder folder) {
  const std::string path = shell::specialFolderPath(folder);
  if (path.empty())
    throw Orvaneexception(wording::specialFolderLookupFailed + std::to_string(static_cast<int>(folder)) + ") error ");
  sys::makeFolders(path);
  return path;
}

std::string ShortcutDlg::entryFile(const std::string& folder) const {
  // Orvane's own entry has a fixed file name, so a different name_ still meets the same file and
  // leads to the overwrite question.
  return Filespec(folder, ownProgram_ ? std::string(ProgramIdentity::desktopId) : name_ + entryExtension).path();
}

// Launcher text stays one word, however many blanks it holds. Java's arguments are split, so that
// "-jar" and a quoted "my app.jar" become two words. target_ replaces the placeholder "java" only
// after the split, so blanks in its path can't break it up.
std::vector<std::string> ShortcutDlg::command() const {
  if (ownProgram_) return {target_};
  if (underOrvane_) return {target_, arguments_};
  // The argument-0 slot of the split is java itself.
  std::vector<std::string> words = CommandLine::split("java " + arguments_);
  words.front() = target_;
  return words;
}

bool ShortcutDlg::createShortcut(const std::string& folder) {
  checkName();
  const std::string link = entryFile(folder);
  // Declining returns before anything is written, and createPlacements then doesn't report this
  // place.
  if (sys::fileStatus(link).exists && !ui::askYesNo("Shortcut " + name_ + " already exists. Overwrite?")) return false;
  // Drops the blank that composeFields puts before the launcher tokens. It has to happen before
  // command() builds the words, and arguments() returns the trimmed text from then on.
  arguments_ = trimmedWhiteSpace(arguments_);

  shell::DesktopEntry entry;
  entry.name = name_;
  entry.comment = description_;
  entry.command = command();
  entry.workingFolder = workingFolder_;
  entry.icon = ProgramIdentity::iconName;
  if (ownProgram_) {
    entry.takesFile = true;
    entry.categories = programCategories;
    // List values in a desktop entry end each item with ";", as programCategories does.
    entry.mimeTypes = std::string(ProgramIdentity::projectMimeType) + ";";
  }
  std::string error;
  if (!shell::writeDesktopEntry(link, entry, error))
    throw Orvaneexception("Can't create shortcut to " + target_ + " in " + Filespec(link).quoted() + "\n" + error);
  // Real paths are compared because the location field may name the desktop folder too, in another
  // spelling or through a link.
  if (sys::realPath(folder) == sys::realPath(shell::specialFolderPath(shell::SpecialFolder::Desktop)))
    shell::markTrusted(link);

  // The file is already written here, so a difference only brings a warning and the shortcut still
  // counts as created.
  if (shell::readCommand(link) != entry.command) ui::messageBox(wording::shortcutTruncatedWarning);
  return true;
}

void ShortcutDlg::createShortcutIn(const std::string& folder) {
  try {
    createShortcut(folder);
  } catch (const Orvaneexception& e) {
    ui::messageBox(e.message());
  }
}

// specialFolder runs before createShortcutIn enters its try block, so its exception reaches the
// caller instead of a message box.
void ShortcutDlg::createShortcutInSpecialFolder(shell::SpecialFolder folder) {
  createShortcutIn(specialFolder(folder));
}
