/*
 * Lets the user choose the JDK's tools folder and the place for diagnostics, and creates shortcuts
 * to Orvane. The folder comes from typing, the drop-down or the file dialog, and each way ends in
 * the same field. toolsFolderOf() gives its text one form before it is tested or stored. The javac
 * warning, the question in toolsFolderAccepted() and shownJdk() all work on that form.
 */
#include "settings/JdkToolsPage.h"

#include "authoring/ShortcutDlg.h"
#include "platform/sys/Environment.h"
#include "platform/sys/Executable.h"
#include "platform/sys/FileStatus.h"
#include "platform/ui/Interface.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/JdkToolsPageIds.h"
#include "tools/Jdk.h"
#include "tools/JdkTool.h"
#include "util/Filespec.h"
#include "util/Orvaneexception.h"
#include "util/TextCase.h"

namespace id = tpl::jdkToolsPage;

namespace {

const ToolTip toolTips[] = {
    {id::javaPath, wording::javaPathTip},
    {id::browse, wording::locateJavacTip},
    {id::displayNotepad, wording::displayTextEditorTip},
    {id::displayEditor,
     "Display compiler (and other) diagnostics with the editor you defined for editing source files"},
    {id::onDesktop, wording::onDesktopTip},
    {id::inStartmenu, wording::inStartmenuTip},
    {0, nullptr},
};

// The field's text as a tools folder: trailing blanks removed, "/" appended unless empty.
std::string toolsFolderOf(std::string fieldText) {
  while (!fieldText.empty() && isWhiteSpace(fieldText.back())) fieldText.pop_back();
  // Example: "/opt/jdk/bin " becomes "/opt/jdk/bin/", and a text that already ends in "/" stays.
  // An empty text stays empty, since a "/" added there would name the root folder.
  if (!fieldText.empty() && fieldText.back() != '/') fieldText += '/';
  return fieldText;
}

// Where the search for javac starts: the folder the field names, else where Debian installs
// JDKs, else the home folder.
std::string javacSearchStart(const std::string& field) {
  // The text may name a folder that does not exist, so it is tested before the dialog starts
  // there.
  if (!field.empty() && sys::fileStatus(field).folder) return field;
  const char* jvmFolder = "/usr/lib/jvm";
  if (sys::fileStatus(jvmFolder).folder) return jvmFolder;
  return sys::homeFolder();
}

// The shortcut to Orvane itself, named and described "Orvane".
ShortcutDlg shortcutToOrvane(ui::Dialog* owner) { return ShortcutDlg(sys::launcherPath(), "Orvane", "Orvane", owner); }

void shortcutToOrvaneOnDesktop(ui::Dialog* owner) {
  try {
    shortcutToOrvane(owner).createShortcutInSpecialFolder(shell::SpecialFolder::Desktop);
  } catch (const Orvaneexception& e) {
    // A failure to create the shortcut is reported here and does not leave the page's command
    // handler.
    ui::messageBox(e.message());
  }
}

void shortcutToOrvaneInStartmenu(ui::Dialog* owner) {
  const std::string folder = ShortcutDlg::pickStartmenuFolder(owner);
  // No shortcut is made when no folder was picked.
  if (!folder.empty()) shortcutToOrvane(owner).createShortcutIn(folder);
}

}  // namespace

JdkToolsPage::JdkToolsPage(ui::Dialog* parent)
    : OptionPage(id::templateId, toolTips, nullptr, parent),
      bindings_{ControlBinding::textOf(id::javaPath, &javaPath_),
                ControlBinding::onOff(id::displayNotepad, &displayNotepad_), ControlBinding::end()} {
  setBindings(bindings_);
}

std::string JdkToolsPage::offeredToolsFolder(const std::string& javaPath) {
  return javaPath.empty() ? JdkTool::preferredToolsFolder() : std::string();
}

bool JdkToolsPage::onInitDialog() {
  // offeredFolders_ runs parallel to the drop-down's items: the label at position n belongs to the
  // folder at position n. onCommand() relies on this, so both are filled in the same loop.
  offeredFolders_.clear();
  for (const JdkTool::Installed& jdk : JdkTool::installedJdks()) {
    addString(id::javaPath, jdk.label());
    offeredFolders_.push_back(jdk.toolsFolder);
  }
  OptionPage::onInitDialog();
  std::string offered = offeredToolsFolder(javaPath_);
  // The offer is only entered in the field; it takes the place of nothing, since it is empty
  // whenever a folder is set.
  if (!offered.empty()) setText(id::javaPath, offered);
  showJavacWarning();
  return true;
}

void JdkToolsPage::onCommand(int controlId, ui::Notify code) {
  if (controlId == id::javaPath && code == ui::Notify::SelChange) {
    const int chosen = curSel(id::javaPath);
    // The selection may be negative when no item is chosen. Otherwise the item's label is replaced
    // by its folder, because the field's text is read as a path.
    if (chosen >= 0 && chosen < static_cast<int>(offeredFolders_.size()))
      setText(id::javaPath, offeredFolders_[chosen]);
  }
  // A selection also comes through here after its folder was entered, so the warning is judged by
  // the new folder and not by the label.
  if (controlId == id::javaPath && (code == ui::Notify::Changed || code == ui::Notify::SelChange)) {
    showJavacWarning();
    return;
  }
  if (code != ui::Notify::Clicked) return;
  switch (controlId) {
    case id::browse:
      browseForJavac();
      break;
    case id::displayNotepad:
      // The two boxes act as a pair: a click checks its own box, even if it was checked before,
      // and clears the other.
      setChecked(id::displayNotepad, true);
      setChecked(id::displayEditor, false);
      break;
    case id::displayEditor:
      setChecked(id::displayEditor, true);
      setChecked(id::displayNotepad, false);
      break;
    case id::onDesktop:
      shortcutToOrvaneOnDesktop(this);
      break;
    case id::inStartmenu:
      shortcutToOrvaneInStartmenu(this);
      break;
    default:
      OptionPage::onCommand(controlId, code);
  }
}

void JdkToolsPage::showBindings() {
  OptionPage::showBindings();
  // Only displayNotepad has a binding; the editor's box is derived from it and shows the opposite.
  setChecked(id::displayEditor, displayNotepad_ == 0);
}

// Reading the folder also stores it: javaPath_ takes the cleaned text, so shownJdk() finds the
// same folder once the window is gone.
void JdkToolsPage::getText(int ctrl, std::string& text) {
  OptionPage::getText(ctrl, text);
  if (ctrl != id::javaPath) return;
  text = toolsFolderOf(text);
  javaPath_ = text;
}

std::shared_ptr<const Jdk> JdkToolsPage::shownJdk() {
  std::string folder = javaPath_;
  // While the window exists, text not yet confirmed with OK counts as well.
  if (hasWindow()) getText(id::javaPath, folder);
  return Jdk::of(folder);
}

void JdkToolsPage::browseForJavac() {
  ui::FileDialogOptions options;
  options.filter = "javac|javac|all files|*||";
  options.initialName = JdkTool::fileName(JdkTool::Javac);
  options.initialFolder = javacSearchStart(toolsFolderOf(itemText(id::javaPath)));
  options.mustExist = true;
  std::vector<std::string> chosen = ui::fileDialog(options);
  if (chosen.empty()) return;
  // The field takes the folder of the chosen file, not the file itself.
  setText(id::javaPath, Filespec(chosen.front()).folder());
}

// Reads the field with itemText() and not getText(), which would change javaPath_. An empty result
// covers two cases: no folder is named, or the folder has its javac.
std::string JdkToolsPage::folderWithoutJavac() const {
  std::string folder = toolsFolderOf(itemText(id::javaPath));
  return !folder.empty() && !JdkTool::holdsJavac(folder) ? folder : std::string();
}

bool JdkToolsPage::toolsFolderAccepted() {
  std::string folder = folderWithoutJavac();
  // The question is asked only for a folder without javac, since || skips it when the string is
  // empty.
  return folder.empty() || ui::askYesNo("The folder " + folder + " has no javac. Keep it anyway?");
}

void JdkToolsPage::showJavacWarning() { showItem(id::noJavacWarning, !folderWithoutJavac().empty()); }
