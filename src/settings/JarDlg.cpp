/*
 * Collects what a run of jar needs to create, update or index an archive and leaves it in result_
 * for the caller. After onInitDialog has set the controls, onCommand sends clicks and text changes
 * to handlers that keep "Add all files" and the named contents exclusive and work out whether the
 * run button is enabled. onOK copies the controls into result_ and, where needed, writes a
 * temporary manifest; createIndex ends the dialog by a shorter way. Testing a folder means
 * entering it, so many handlers change the process's current folder.
 */
#include "settings/JarDlg.h"

#include <filesystem>
#include <vector>

#include "app/RegisteredProgram.h"
#include "app/WinApp.h"
#include "authoring/GuideAnchors.h"
#include "javasrc/ClassFolder.h"
#include "platform/process/CommandLine.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/sys/Environment.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/Streams.h"
#include "platform/sys/Subfolders.h"
#include "platform/sys/SystemError.h"
#include "platform/ui/Interface.h"
#include "project/ProjectContext.h"
#include "project/SelectSubdirectoryDlg.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/JarDialogIds.h"
#include "settings/AddPathComponentsDlg.h"
#include "settings/DirDialog.h"
#include "settings/Settings.h"
#include "util/Filespec.h"
#include "util/Tempfile.h"
#include "util/TextCase.h"

namespace id = tpl::jarDialog;
namespace fs = std::filesystem;

namespace {

const ToolTip toolTips[] = {
    {id::createArchive, "Create a new archive from scratch"},
    {id::updateArchive, "Open an existing archive and update it with the files specified below"},
    {id::archive, wording::archiveTip},
    {id::baseFolder, "Folder from which files and subfolders are accessed"},
    {id::browseBaseFolder, "Locate folder from which files and subfolders are accessed"},
    {id::allFiles, "Recursively add all files and subfolders"},
    {id::inputFiles, "Files to be included in the archive"},
    {id::selectFiles, "Select one or more files and append them to the list of input files"},
    {id::clearFiles, "Clear the list of input files"},
    {id::inputSubfolders, "Subfolders to be added to the archive"},
    {id::addAllSubfolders, "Add all subfolders of the basefolder"},
    {id::selectSubfolders, "Select one or more subfolders and append them to the list of input subfolders"},
    {id::clearSubfolders, "Clear the list of input subfolders"},
    {id::manifestFile, wording::manifestFileTip},
    {id::browseManifest, "Locate a file containing a user-supplied manifest"},
    {id::mainClass, "Name of public static void main class for executable application packaged in a jar archive."},
    {id::classPath, "Class path for an executable application packaged in a jar archive."},
    {id::addClassPath, "Click to add a folder or another jar archive to the classpath for the archive."},
    {id::clearClassPath, "Click to erase the contents of the classpath control."},
    {id::verbose, "Display detail information about the jar execution"},
    {id::noCompression, "Do not use zip compression when creating archive"},
    {id::openAsZip, wording::openAsZipTip},
    // Class loaders pass over the index from JDK 18 on; jar still writes it, with a warning.
    {id::createIndex, "Create index in the archive (ignored at run time by JDK 18 and later)"},
    {ui::IdCancel, "Close without running jar"},
    {0, nullptr},
};

// The controls that name what goes into the archive, besides "Add all files".
constexpr int contentControls[] = {id::selectFiles,     id::clearFiles, id::addAllSubfolders, id::selectSubfolders,
                                   id::clearSubfolders, id::inputFiles, id::inputSubfolders};

constexpr const char* noBaseFolder = "Can't access basefolder";
constexpr const char* manifestPrefix = "Orvane_tempManifest";

// Names as jar's arguments: separated by blanks, a name with a blank in double quotes.
std::string joinedNames(const std::vector<std::string>& names) {
  std::string text;
  // The names a.txt and my file become a.txt "my file".
  for (const std::string& name : names) text += (text.empty() ? "" : " ") + proc::CommandLine::quote(name);
  return text;
}

// Success leaves the process in the folder, which addAllSubfolders relies on. An empty name is
// refused without an attempt to enter it.
bool canEnter(const std::string& folder) { return !folder.empty() && sys::changeFolder(folder); }

// A Class-Path entry is a relative URL: relative to the archive's folder when there is one, a
// folder ends in "/", and a blank (and "%" itself) is escaped, as blanks separate the entries.
std::string classPathEntry(const std::string& chosen, const std::string& archive) {
  // For the archive /home/u/dist/app.jar, the chosen folder /home/u/lib/my tools becomes ../lib/my
  // tools, then gets its "/" and ends as ../lib/my%20tools/.
  fs::path path = fs::path(chosen).lexically_normal();
  std::string archiveFolder = Filespec(archive).folderNoSep();
  if (!archive.empty() && !archiveFolder.empty()) path = path.lexically_relative(fs::path(archiveFolder));
  std::string text = path.empty() ? "." : path.generic_string();
  // The chosen path is tested and not text, which may by now be relative to the archive's folder
  // rather than to the current one.
  if (sys::fileStatus(chosen).folder && !text.ends_with('/')) text += '/';
  std::string escaped;
  // One pass over the characters keeps the "%" of an inserted "%20" from being escaped again.
  for (char c : text) escaped += c == ' ' ? "%20" : c == '%' ? "%25" : std::string(1, c);
  return escaped;
}

// Whether the stream opened; the error text when not.
bool opened(std::FILE* stream, std::string& error) {
  // Opening is the whole test, so the stream is closed at once.
  if (stream) {
    std::fclose(stream);
    return true;
  }
  error = sys::errorDescription(sys::lastError());
  return false;
}

// Whether a new archive can be written there, without changing a file that is there already: an
// existing file is opened for appending and left as it is, a new one is made and removed again.
bool canCreate(const std::string& path, std::string& error) {
  if (sys::fileStatus(path).exists) return opened(sys::openStream(path, sys::StreamMode::AppendRead), error);
  // Exclusive creation fails if a file has appeared since the test above, so the removal below
  // deals with a file made here and not with someone's archive.
  if (!opened(sys::createExclusiveStream(path, sys::StreamMode::Write), error)) return false;
  sys::removeFile(path);
  return true;
}

bool canRead(const std::string& path, std::string& error) {
  return opened(sys::openStream(path, sys::StreamMode::Read), error);
}

// With a project open, the archive is made from its class folder; unchanged when the folder
// cannot be entered.
std::string projectBaseFolder(const ProjectContext& project, std::string baseFolder) {
  std::string folder = ClassFolder::destination(project.folder());
  if (!canEnter(folder)) return baseFolder;
  // The folder is not empty here, since canEnter refuses an empty name, so back() is valid.
  if (folder.back() != '/') folder += '/';
  // Quoted like a folder from the picker; the code that enters the base folder takes the plain
  // path from Filespec.
  return proc::CommandLine::quote(folder);
}

}  // namespace

JarDlg::JarDlg(std::string archive, std::string baseFolder, bool openAsZip, bool verbose, bool noCompression,
               bool noManifest, ui::Dialog* parent)
    : OptionDialog(id::templateId, toolTips, nullptr, parent) {
  result_.archive = std::move(archive);
  const ProjectContext* project = theSettings().currentProject();
  result_.baseFolder = project ? projectBaseFolder(*project, std::move(baseFolder)) : std::move(baseFolder);
  result_.openAsZip = openAsZip;
  result_.verbose = verbose;
  result_.noCompression = noCompression;
  result_.noManifest = noManifest;
}

JarDlg::~JarDlg() = default;

std::string JarDlg::manifestArgument() const {
  // A temporary manifest is kept just after it was written and closed without error, so it can go
  // before the manifest file named in the dialog.
  return temporaryManifest_ ? temporaryManifest_->name().quoted() : result_.manifestFile;
}

bool JarDlg::onInitDialog() {
  OptionDialog::onInitDialog();
  // Even with an archive passed in, the run button stays disabled until the user has picked one
  // for creating or updating, which sets the operation.
  result_.operation = None;
  // A base folder that cannot be entered is dropped, and baseFolderChanged below then disables the
  // controls for the contents.
  if (!canEnter(Filespec(result_.baseFolder).path())) result_.baseFolder.clear();
  setControlText(id::archive, result_.archive);
  setControlText(id::baseFolder, result_.baseFolder);
  result_.manifestFile.clear();
  result_.filesFolder.clear();
  result_.inputFiles.clear();
  result_.inputSubfolders.clear();
  setChecked(id::allFiles, false);
  setChecked(id::verbose, result_.verbose);
  setChecked(id::noCompression, result_.noCompression);
  setChecked(id::noManifest, result_.noManifest);
  setChecked(id::openAsZip, result_.openAsZip);
  // Without a usable program for zip files the box is cleared as well as disabled, so onOK and
  // createIndex read it as off.
  if (!RegisteredProgram(".zip").usable()) {
    setChecked(id::openAsZip, false);
    enableControl(id::openAsZip, false);
  }
  if (const ProjectContext* project = theSettings().currentProject()) setControlText(id::mainClass, project->mainClass);
  // These two calls derive the enabled states from the texts and boxes set above, so they come
  // last.
  baseFolderChanged();
  updateManifestControls();
  return true;
}

void JarDlg::onCommand(int controlId, ui::Notify code) {
  if (code == ui::Notify::Changed) {
    switch (controlId) {
      case id::baseFolder:
        return baseFolderChanged();
      case id::inputFiles:
      case id::inputSubfolders:
        return contentChanged(controlId);
      case id::manifestFile:
      case id::mainClass:
      case id::classPath:
        return updateManifestControls();
    }
    return;
  }
  if (code != ui::Notify::Clicked) return;
  switch (controlId) {
    case id::createArchive:
      return chooseArchive(Create);
    case id::updateArchive:
      return chooseArchive(Update);
    case id::browseBaseFolder:
      return browseBaseFolder();
    case id::allFiles:
      return allFilesClicked();
    case id::selectFiles:
      return selectFiles();
    case id::clearFiles:
      return setControlText(id::inputFiles, "");
    case id::addAllSubfolders:
      return addAllSubfolders();
    case id::selectSubfolders:
      return selectSubfolders();
    case id::clearSubfolders:
      return setControlText(id::inputSubfolders, "");
    case id::noManifest:
      return updateManifestControls();
    case id::browseManifest:
      return browseManifest();
    case id::addClassPath:
      return addClassPath();
    case id::clearClassPath:
      return setControlText(id::classPath, "");
    case id::createIndex:
      return createIndex();
    case id::help:
      if (WinApp* app = WinApp::instance()) app->showUsersGuide(GuideAnchor::JarMenu);
      return;
  }
  // Reached just by clicks without a case above, as each case returns.
  OptionDialog::onCommand(controlId, code);
}

std::string JarDlg::startFolder(const std::string& path) const {
  std::string folder = Filespec(path).folderNoSep();
  // The candidates are tried in order: the folder of the given path, the base folder, the home
  // folder. The first that can be entered wins and also becomes the current folder.
  if (canEnter(folder)) return folder;
  folder = Filespec(itemText(id::baseFolder)).path();
  if (canEnter(folder)) return folder;
  return sys::homeFolder();
}

void JarDlg::chooseArchive(Operation operation) {
  ui::FileDialogOptions options;
  options.save = operation == Create;
  options.mustExist = operation == Update;
  options.defaultExtension = "jar";
  options.initialName = Filespec(itemText(id::archive)).name();
  options.initialFolder = startFolder(itemText(id::archive));
  options.filter = "jar archives (*.jar)|*.jar||";
  std::vector<std::string> chosen = ui::fileDialog(options);
  if (chosen.empty()) return;
  const std::string& path = chosen.front();
  std::string error;
  // The archive is tried out before anything is stored; on refusal the archive field and the
  // operation keep their former values.
  if (!(operation == Create ? canCreate(path, error) : canRead(path, error))) {
    refuseInput(operation == Create ? id::createArchive : id::updateArchive, error + "\nCan't open output file.");
    return;
  }
  setControlText(id::archive, path);
  result_.operation = operation;
  // The button's label and state depend on the operation, so this has to follow its assignment.
  updateRunButton();
}

void JarDlg::browseBaseFolder() {
  std::string folder = DirDialog(this).browse(DirDialog::NoRoot);
  if (folder.empty()) return;
  setControlText(id::baseFolder, folder);
}

void JarDlg::enableContentControls(bool on) {
  for (int ctrl : contentControls) enableControl(ctrl, on);
  // Switching the controls off also empties both lists, so names that no longer apply do not reach
  // result_. Switching them on leaves the texts alone.
  if (on) return;
  setControlText(id::inputFiles, "");
  setControlText(id::inputSubfolders, "");
}

bool JarDlg::contentEmpty() const {
  return trimmedWhiteSpace(itemText(id::inputFiles)).empty() &&
         trimmedWhiteSpace(itemText(id::inputSubfolders)).empty();
}

// With a base folder, "Add all files" and the named contents still exclude each other.
void JarDlg::baseFolderChanged() {
  bool given = !trimmedWhiteSpace(itemText(id::baseFolder)).empty();
  if (!given) setChecked(id::allFiles, false);
  // With a base folder and nothing chosen, both ways are open. Checking "Add all files" closes the
  // named contents, and any text there closes "Add all files". Without a base folder both are
  // closed.
  enableContentControls(given && !isChecked(id::allFiles));
  enableControl(id::allFiles, given && contentEmpty());
  updateRunButton();
}

void JarDlg::allFilesClicked() {
  if (!isItemEnabled(id::allFiles)) return;
  enableContentControls(!isChecked(id::allFiles));
  updateRunButton();
}

void JarDlg::contentChanged(int field) {
  // enableContentControls disables the fields before it empties them, so a change notice caused by
  // the emptying stops here and does not enable "Add all files" again.
  if (!isItemEnabled(field)) return;
  bool empty = contentEmpty();
  enableControl(id::allFiles, empty);
  // Text in either field wins over the box; blanks alone count as empty.
  if (!empty) setChecked(id::allFiles, false);
  updateRunButton();
}

bool JarDlg::enterBaseFolder() {
  // On success the base folder is the current folder, and the callers go on from there.
  if (canEnter(Filespec(itemText(id::baseFolder)).path())) return true;
  refuseInput(id::baseFolder, noBaseFolder);
  return false;
}

void JarDlg::selectFiles() {
  if (!enterBaseFolder()) return;
  ui::FileDialogOptions options;
  options.multiple = true;
  options.mustExist = true;
  options.filter = "All files|*||";
  options.initialFolder = Filespec(itemText(id::baseFolder)).path();
  std::vector<std::string> chosen = ui::fileDialog(options);
  if (chosen.empty()) return;
  // The field gets bare names, so their folder is kept apart, taken from the first file.
  // /home/u/in/a.txt and /home/u/in/b c.txt give the folder /home/u/in and the text a.txt "b
  // c.txt". Folder and names are replaced together and so come from the same pick.
  result_.filesFolder = Filespec(chosen.front()).quotedFolderNoSep();
  std::vector<std::string> names;
  for (const std::string& path : chosen) names.push_back(Filespec(path).name());
  setControlText(id::inputFiles, joinedNames(names));
}

void JarDlg::addAllSubfolders() {
  if (!enterBaseFolder()) return;
  // The current folder is the base folder here because enterBaseFolder has just entered it.
  setControlText(id::inputSubfolders, joinedNames(sys::subfolderNames(sys::currentFolder())));
}

void JarDlg::selectSubfolders() {
  std::string baseFolder = Filespec(itemText(id::baseFolder)).path();
  try {
    // The constructor throws if the base folder cannot be entered, which takes the place of the
    // enterBaseFolder check in the other handlers.
    SelectSubdirectoryDlg dialog(baseFolder, this);
    if (dialog.doModal() == ui::IdOk) setControlText(id::inputSubfolders, dialog.result());
  } catch (const SelectSubdirectoryDlg::NoSuchBasedirE&) {
    refuseInput(id::baseFolder, std::string(noBaseFolder) + " " + baseFolder);
  }
}

void JarDlg::browseManifest() {
  ui::FileDialogOptions options;
  options.mustExist = true;
  options.defaultExtension = "mf";
  options.initialName = "*.mf";
  options.initialFolder = startFolder(itemText(id::manifestFile));
  options.filter = "Manifest files (*.mf)|*.mf|Text files (*.txt)|*.txt|All files (*)|*||";
  std::vector<std::string> chosen = ui::fileDialog(options);
  // Quoted, because manifestArgument hands the field's text on as it stands.
  if (!chosen.empty()) setControlText(id::manifestFile, proc::CommandLine::quote(chosen.front()));
}

void JarDlg::addClassPath() {
  AddPathComponentsDlg dialog("jar Classpath", itemText(id::classPath), this);
  dialog.doModal();
  // The dialog's return value is not needed: cancelling leaves an empty result.
  if (dialog.result().empty()) return;
  // The entry is made relative to the archive now in the field; with that field blank it stays the
  // normalised chosen path.
  std::string entry = classPathEntry(dialog.result(), trimmedWhiteSpace(itemText(id::archive)));
  std::string old = trimmedWhiteSpace(itemText(id::classPath));
  // Blanks separate the entries, so lib/a.jar followed by lib/b.jar gives "lib/a.jar lib/b.jar".
  setControlText(id::classPath, old.empty() ? entry : old + " " + entry);
}

void JarDlg::createIndex() {
  result_.archive = itemText(id::archive);
  result_.baseFolder = itemText(id::baseFolder);
  result_.openAsZip = isChecked(id::openAsZip);
  // Indexing works on an existing archive, so no contents or manifest are gathered and onOK is not
  // involved; the caller tells this case by the operation.
  result_.operation = CreateIndex;
  endDialog(ui::IdOk);
}

void JarDlg::updateManifestControls() {
  bool manifest = !isChecked(id::noManifest);
  enableControl(id::manifestFile, manifest);
  enableControl(id::browseManifest, manifest);
  // The main class and class path count just while no manifest file is named. The controls are
  // disabled but keep their texts, which come back into use when the file field is emptied.
  bool fromFields = manifest && itemText(id::manifestFile).empty();
  for (int ctrl : {id::mainClass, id::classPath, id::addClassPath, id::clearClassPath}) enableControl(ctrl, fromFields);
}

void JarDlg::updateRunButton() {
  // Three things are needed: contents, an archive name that is not blank, and an operation chosen
  // by one of the archive buttons.
  bool runnable = (isChecked(id::allFiles) || !contentEmpty()) && !trimmedWhiteSpace(itemText(id::archive)).empty() &&
                  result_.operation != None;
  enableControl(id::runJar, runnable);
  const char* label = "Run jar";
  if (result_.operation == Update) label = "Update archive";
  if (result_.operation == Create) label = "Create archive";
  setItemText(id::runJar, label);
  // An index needs an archive that exists, so choosing to create one disables the button and
  // choosing to update enables it. While the operation is None the button is left as it is.
  if (result_.operation == Update || result_.operation == Create)
    enableControl(id::createIndex, result_.operation == Update);
}

void JarDlg::onOK() {
  result_.archive = itemText(id::archive);
  result_.baseFolder = itemText(id::baseFolder);
  result_.manifestFile = itemText(id::manifestFile);
  result_.inputFiles = itemText(id::inputFiles);
  result_.inputSubfolders = itemText(id::inputSubfolders);
  result_.allFiles = isChecked(id::allFiles);
  result_.verbose = isChecked(id::verbose);
  result_.noCompression = isChecked(id::noCompression);
  result_.noManifest = isChecked(id::noManifest);
  result_.openAsZip = isChecked(id::openAsZip);
  std::string mainClass = itemText(id::mainClass);
  std::string classPath = itemText(id::classPath);
  // Texts left in disabled fields are passed over: "no manifest" or a named manifest file rules
  // out the temporary one. Otherwise a main class or a class path alone is enough to need it.
  if (!result_.noManifest && result_.manifestFile.empty() && !(mainClass.empty() && classPath.empty()) &&
      !writeTemporaryManifest(mainClass, classPath)) {
    ui::messageBox("Unable to create temporary file for saving manifest input.\nRequest aborted");
    // The dialog stays open with its input, so the user can try again or name a manifest file.
    return;
  }
  endDialog(ui::IdOk);
}

// Every line ends with a line end: jar ignores a last line without one.
bool JarDlg::writeTemporaryManifest(const std::string& mainClass, const std::string& classPath) {
  // Held locally until it is complete, so a failure on the way leaves temporaryManifest_ as it
  // was.
  auto manifest = std::make_unique<Tempfile>(manifestPrefix);
  try {
    manifest->create(Orvanefile::Write);
  } catch (const Orvanefile::FileNotOpenE&) {
    return false;
  }
  bool written = true;
  if (!mainClass.empty()) written = std::fprintf(manifest->stream(), "Main-Class: %s\n", mainClass.c_str()) >= 0;
  // The && comes after the call, so this line is attempted even if the first failed, and the
  // earlier failure is still remembered.
  if (!classPath.empty())
    written = std::fprintf(manifest->stream(), "Class-Path: %s\n", classPath.c_str()) >= 0 && written;
  // close() is called first so that it runs after a failed write too; its own result matters
  // because buffered text may reach the disk just then.
  if (!manifest->close() || !written) return false;
  temporaryManifest_ = std::move(manifest);
  return true;
}
