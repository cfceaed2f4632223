/*
 * Runs the tabbed settings dialog, using the process-wide settings object as the exchange buffer
 * between the page controls and configuration files. showValues moves settings out to the pages,
 * and collectValues moves them back, adding option prefixes on the way. OK collects, checks and
 * saves. The two file commands instead copy the active values, let the shared object carry the
 * pages' or the file's values for a while, then put the copy back, so code reading theSettings()
 * in between sees temporary values.
 */
#include "settings/SettingsDlg.h"

#include <iterator>
#include <string>
#include <vector>

#include "app/AboutDlg.h"
#include "app/WinApp.h"
#include "authoring/GuideAnchors.h"
#include "platform/ui/Interface.h"
#include "resources/templates/AppletviewerPageIds.h"
#include "resources/templates/EditorPageIds.h"
#include "resources/templates/JavaPageIds.h"
#include "resources/templates/JavacPageIds.h"
#include "resources/templates/JdbPageIds.h"
#include "resources/templates/JdkToolsPageIds.h"
#include "resources/templates/PathsPageIds.h"
#include "resources/templates/SettingsDialogIds.h"
#include "settings/Settings.h"
#include "util/AtomicFile.h"
#include "util/Filespec.h"
#include "util/ConfigurationFile.h"
#include "util/Orvanefile.h"
#include "util/ProgramIdentity.h"

namespace id = tpl::settingsDialog;

namespace {

const ToolTip toolTips[] = {
    {ui::IdOk, "Apply new settings and close this window"},
    {ui::IdCancel, "Continue with the previously active settings"},
    {id::saveAs, "Save settings in a separate file"},
    {id::load, "Load settings from a separate file"},
    {id::help, "Start HTML browser to display the Orvane user's guide"},
    {0, nullptr},
};

// The user's guide's section of each page, by page index.
constexpr GuideAnchor helpAnchors[] = {
    GuideAnchor::JdkToolsPage,     GuideAnchor::JavacPage,  GuideAnchor::JavaPage, GuideAnchor::JdbParams,
    GuideAnchor::AppletviewerPage, GuideAnchor::EditorPage, GuideAnchor::PathsPage};

constexpr const char* configurationFilter = "cfg file|*.cfg||";

// Whether the class path names the current folder: ".", a leading ".:", a ":.:" after the first
// character, or a trailing ":.".
bool namesCurrentFolder(const std::string& path) {
  // rfind at position 0 is a prefix test: ".:/lib" counts as naming the current folder, "./lib"
  // does not.
  if (path == "." || path.rfind(".:", 0) == 0) return true;
  std::string::size_type inner = path.find(":.:", 1);
  if (inner != std::string::npos) return true;
  std::string::size_type last = path.find(":.");
  return last != std::string::npos && last + 2 == path.size();
}

// Asks OK/Cancel about -g with -O; true to go on.
bool debugWithFastCodeAccepted(bool debug, bool fastCode) {
  return !(debug && fastCode) || ui::askOkCancel(Settings::debugWithFastCodeWarning);
}

ui::FileDialogOptions configurationFileDialog() {
  ui::FileDialogOptions options;
  options.filter = configurationFilter;
  options.initialName = "*.cfg";
  options.initialFolder = Filespec(theSettings().configurationFile()).folderNoSep();
  return options;
}

}  // namespace

SettingsDlg::SettingsDlg(int initialPage, ui::Dialog* parent)
    : TabbedDialog(id::templateId, id::tabs, toolTips, nullptr, initialPage, parent), trial_(theSettings()) {
  // addPages copies these records up to the one with the null label, so the array can be local.
  // The page pointers lead to members of this dialog.
  const PageRecord records[] = {
      {id::jdkToolsPageIndex, "JDK tools", tpl::jdkToolsPage::templateId, &tools_},
      {id::javacPageIndex, "javac", tpl::javacPage::templateId, &javac_},
      {id::javaPageIndex, "java", tpl::javaPage::templateId, &java_},
      {id::jdbPageIndex, "jdb", tpl::jdbPage::templateId, &jdb_},
      {id::appletviewerPageIndex, "appletviewer", tpl::appletviewerPage::templateId, &appletviewer_},
      {id::editorPageIndex, "Sourcecode editor", tpl::editorPage::templateId, &editor_},
      {id::pathsPageIndex, "Paths", tpl::pathsPage::templateId, &paths_},
      {0, nullptr, 0, nullptr},
  };
  addPages(records);
}

bool SettingsDlg::onInitDialog() {
  TabbedDialog::onInitDialog();
  std::string project = theSettings().projectFile();
  if (!project.empty()) setCaption(caption() + " for project " + Filespec(project).base());
  return true;
}

void SettingsDlg::onCommand(int controlId, ui::Notify code) {
  // Notifications of the tab control end here: a change of selection swaps the page, other codes
  // are dropped.
  if (controlId == id::tabs) {
    if (code == ui::Notify::SelChange) showSelectedPage();
    return;
  }
  if (code != ui::Notify::Clicked) return;
  switch (controlId) {
    case id::saveAs:
      return saveToFile();
    case id::load:
      return loadFromFile();
    case id::copyright:
      AboutDlg(this).doModal();
      return;
    case id::help:
      return showHelp();
    default:
      TabbedDialog::onCommand(controlId, code);
  }
}

// The pages in the order of their records: tools, javac, java, jdb, appletviewer, editor, paths.
void SettingsDlg::showValues() {
  for (const PageRecord& record : pageRecords()) record.page->showSettings();
}

void SettingsDlg::collectValues() {
  Settings& settings = theSettings();
  tools_.storeSettings();
  javac_.storeSettings();
  // Each prefix step has to follow its page's storeSettings, which would otherwise overwrite the
  // prefixed value with the control's text.
  prefixOption(settings.JAVAC_JOPTION, "-J");
  java_.storeSettings();
  prefixOption(settings.JAVA_PROPERTY, "-D");
  jdb_.storeSettings();
  appletviewer_.storeSettings();
  prefixOption(settings.APPLETV_J_OPTION, "-J");
  editor_.storeSettings();
  paths_.storeSettings();
  // "/lib/a.jar" becomes ".:/lib/a.jar", while an empty class path stays empty instead of turning
  // into ".:".
  if (!settings.CLASSPATH.empty() && !namesCurrentFolder(settings.CLASSPATH)) settings.CLASSPATH.insert(0, ".:");
}

void SettingsDlg::onOK() {
  Settings& settings = theSettings();
  collectValues();
  if (!tools_.toolsFolderAccepted()) {
    // The page is brought to the front before one of its fields takes the focus. The dialog stays
    // open for a correction.
    selectPage(id::jdkToolsPageIndex);
    tools_.setFocusTo(tpl::jdkToolsPage::javaPath);
    return;
  }
  // Evaluated left to right: the options are tried only once the question about -g with -O is
  // settled, and a refusal of either keeps the dialog open with nothing saved.
  if (!debugWithFastCodeAccepted(settings.JAVAC_DEBUG, settings.JAVAC_FASTCODE) || !optionsAccepted()) return;
  settings.saveOrKeep();
  endDialog(ui::IdOk);
}

bool SettingsDlg::optionsAccepted() { return trial_.accepted(theSettings()); }

void SettingsDlg::saveToFile() {
  // Asks the controls directly, because the settings do not hold the pages' values until
  // collectValues runs further down.
  if (!debugWithFastCodeAccepted(javac_.isChecked(tpl::javacPage::javacDebug),
                                 javac_.isChecked(tpl::javacPage::javacFastcode)))
    return;
  ui::FileDialogOptions options = configurationFileDialog();
  options.save = true;
  options.defaultExtension = "cfg";
  options.overwritePrompt = true;
  std::vector<std::string> chosen = ui::fileDialog(options);
  if (chosen.empty()) return;

  Settings& settings = theSettings();
  // Must be taken before collectValues overwrites the shared settings. The collecting in turn has
  // to precede optionsAccepted, which examines theSettings() and not the controls.
  const Settings::Values active = settings.values();
  collectValues();
  if (optionsAccepted()) {
    settings.ORVANE_VERSION = ProgramIdentity::versionText;
    try {
      AtomicFile file(chosen.front());
      settings.table().write(file);
      file.commit();
    } catch (const Orvanefile::FileNotOpenE& e) {
      ui::messageBox(e.message() + "\nCan't save configuration data.");
    }
  }
  // Also reached when the options were refused or the file could not be opened, and it takes back
  // the version set above.
  settings.setValues(active);
}

void SettingsDlg::loadFromFile() {
  ui::FileDialogOptions options = configurationFileDialog();
  options.mustExist = true;
  std::vector<std::string> chosen = ui::fileDialog(options);
  if (chosen.empty()) return;

  Settings& settings = theSettings();
  const Settings::Values active = settings.values();
  try {
    ConfigurationFile file{Filespec(chosen.front())};
    // Defaults go in first, so a tag absent from the file shows its default and not the active
    // value.
    settings.resetAll();
    settings.table().read(file);
    showValues();
  } catch (const Orvanefile::FileNotOpenE& e) {
    ui::messageBox(e.message() + "\nCan't load configuration data.");
  }
  // The loaded values now remain in the pages alone; pressing OK collects them into the settings
  // again.
  settings.setValues(active);
}

void SettingsDlg::showHelp() {
  int page = shownIndex();
  // The shown index is -1 until a page has been selected, and the upper bound keeps the lookup
  // inside the array.
  if (page < 0 || page >= static_cast<int>(std::size(helpAnchors))) return;
  if (WinApp* app = WinApp::instance()) app->showUsersGuide(helpAnchors[page]);
}
