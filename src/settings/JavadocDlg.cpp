/*
 * Runs the javadoc dialog from its opening values to the input that javadoc is given. The
 * constructor copies the configured paths and registers five pages, and onInitDialog() fills those
 * pages. onOK() takes their values back through collectValues(), saves the settings, splits the
 * input text into names and writes these to a temporary list file. When a name cannot go into that
 * file, directList_ holds the quoted names instead. inputArgument() looks at directList_ first, so
 * it is meaningful only after an OK that ended the dialog.
 */
#include "settings/JavadocDlg.h"

#include <cstdio>

#include "app/WinApp.h"
#include "authoring/GuideAnchors.h"
#include "platform/process/CommandLine.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/ui/Interface.h"
#include "resources/templates/DocletFilesPageIds.h"
#include "resources/templates/DocletOptionsPageIds.h"
#include "resources/templates/JavadocDialogIds.h"
#include "resources/templates/JavadocFilesPageIds.h"
#include "resources/templates/JavadocOptionsPageIds.h"
#include "resources/templates/SourceFilesPageIds.h"
#include "settings/Settings.h"
#include "util/Filespec.h"
#include "util/Orvanefile.h"

namespace id = tpl::javadocDialog;
namespace filesId = tpl::javadocFilesPage;

namespace {

// For a text that is empty or all blanks find_first_not_of gives npos, and erase(0, npos) then
// empties the string, so such a text counts as no input.
void dropLeadingBlanks(std::string& text) { text.erase(0, text.find_first_not_of(' ')); }

}  // namespace

// Pointers to members let onInitDialog() and collectValues() walk the same table, so a path that
// is shown in a field is also read back from that field.
const JavadocDlg::RunPath JavadocDlg::runPaths[] = {
    {filesId::sourcepath, &JavadocDlg::sourcepath_},
    {filesId::bootclasspath, &JavadocDlg::bootclasspath_},
    {filesId::classpath, &JavadocDlg::classpath_},
    {filesId::extdirs, &JavadocDlg::extdirs_},
};

// The four paths are copies: what the user enters for this run changes these members and not the
// configured paths they came from. The classpath starts from the effective value, the other three
// from the settings as stored.
JavadocDlg::JavadocDlg(std::string inputFiles, ui::Dialog* parent)
    : TabbedDialog(id::templateId, id::tabs, nullptr, nullptr, id::sourceFilesPageIndex, parent),
      inputFiles_(std::move(inputFiles)),
      classpath_(theSettings().effectiveClasspath()),
      sourcepath_(theSettings().SOURCEPATH),
      bootclasspath_(theSettings().BOOTPATH),
      extdirs_(theSettings().EXTDIRS) {
  const PageRecord records[] = {
      {id::sourceFilesPageIndex, "source files", tpl::sourceFilesPage::templateId, &source_},
      {id::javadocFilesPageIndex, "javadoc files and paths", filesId::templateId, &files_},
      {id::javadocOptionsPageIndex, "javadoc options", tpl::javadocOptionsPage::templateId, &options_},
      {id::docletFilesPageIndex, "doclet files and paths", tpl::docletFilesPage::templateId, &docletFiles_},
      {id::docletOptionsPageIndex, "doclet options", tpl::docletOptionsPage::templateId, &docletOptions_},
      {0, nullptr, 0, nullptr},
  };
  // The record with the null title ends the table.
  addPages(records);
}

bool JavadocDlg::onInitDialog() {
  TabbedDialog::onInitDialog();
  options_.showSettings();
  // The run's paths and the input files are no settings of the configuration, so they are entered
  // by hand beside each page's showSettings(); collectValues() reads them back the same way.
  for (const RunPath& run : runPaths) files_.setText(run.field, this->*run.path);
  files_.showSettings();
  source_.setText(tpl::sourceFilesPage::inputFiles, inputFiles_);
  source_.showSettings();
  docletFiles_.showSettings();
  docletOptions_.showSettings();
  return true;
}

void JavadocDlg::onCommand(int controlId, ui::Notify code) {
  // Every notification of the tab control ends here, and only a changed selection has an effect.
  if (controlId == id::tabs) {
    if (code == ui::Notify::SelChange) showSelectedPage();
    return;
  }
  if (controlId == id::help && code == ui::Notify::Clicked) {
    if (WinApp* app = WinApp::instance()) app->showUsersGuide(GuideAnchor::JavadocMenu);
    return;
  }
  TabbedDialog::onCommand(controlId, code);
}

void JavadocDlg::collectValues() {
  Settings& settings = theSettings();
  options_.storeSettings();
  // Leading blanks go first, so that prefixOption() sees the option's own first character when it
  // deals with "-J".
  dropLeadingBlanks(settings.JDOC_JOPTION);
  prefixOption(settings.JDOC_JOPTION, "-J");
  files_.storeSettings();
  for (const RunPath& run : runPaths) files_.getText(run.field, this->*run.path);
  source_.storeSettings();
  source_.getText(tpl::sourceFilesPage::inputFiles, inputFiles_);
  docletFiles_.storeSettings();
  docletOptions_.storeSettings();
}

void JavadocDlg::onOK() {
  // Values are taken and saved before the input is checked, so the settings are kept even when the
  // dialog stays open for want of input files.
  collectValues();
  // With a project open its values go to the project file, never into the user's configuration.
  theSettings().saveOrKeep();
  std::string input = inputFiles_;
  dropLeadingBlanks(input);
  if (input.empty()) {
    selectPage(id::sourceFilesPageIndex);
    source_.refuseInput(tpl::sourceFilesPage::inputFiles, "No input files for javadoc selected.");
    return;
  }
  std::vector<std::string> names = splitNames(input);
  std::string candidate;
  // Each name is quoted on its own and followed by a tab, which makes the whole usable as a piece
  // of a command line.
  for (const std::string& name : names) candidate += proc::CommandLine::quote(name) + '\t';
  // A direct list left from an earlier OK would otherwise win over the new list file in
  // inputArgument().
  directList_.clear();
  try {
    listFile_.create(Orvanefile::Write);
  } catch (const Orvanefile::FileNotOpenE&) {
    // Without a list file the files go directly, yet only a new try of the user's runs javadoc.
    directList_ = candidate;
    return;
  }
  // The list file may be partly written at this point; that does no harm to the result because a
  // filled directList_ takes precedence.
  if (!writeListFile(names)) directList_ = candidate;
  listFile_.close();
  endDialog(ui::IdOk);
}

// Stops at the first name that the list file cannot carry, so false may leave earlier names
// already written.
bool JavadocDlg::writeListFile(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // javadoc reads a blank in a list file as the end of a name.
    if (name.find(' ', 1) != std::string::npos) return false;
    // A name that does not open from the current folder is tried below the sourcepath. If it opens
    // there, the process changes to that folder, so that the name can be written unchanged and
    // still be found by javadoc. The change outlasts this call, and later names are tested from
    // the new folder.
    if (!Orvanefile::opensForReading(name)) {
      if (!Orvanefile::opensForReading(Filespec(sourcepath_, name).path())) return false;
      sys::changeFolder(Filespec(sourcepath_).path());
    }
    std::fprintf(listFile_.stream(), "%s\n", name.c_str());
  }
  return true;
}

std::string JavadocDlg::inputArgument() const {
  if (!directList_.empty()) return directList_;
  // The "@" stays outside the quoting, which covers the path alone.
  return "@" + proc::CommandLine::quote(listFile_.name().path());
}

// Example: for a.java "b c.java" the first name ends at the blank at 6. The quote at 7 closes at
// 16, so substr(8, 8) gives b c.java, and the scan goes on at 17, the end of the text.
std::vector<std::string> JavadocDlg::splitNames(const std::string& text) {
  std::vector<std::string> names;
  std::string::size_type at = 0;
  while ((at = text.find_first_not_of(' ', at)) != std::string::npos) {
    std::string::size_type end;
    if (text[at] == '"') {
      end = text.find('"', at + 1);
      // Without a closing quote the name takes the rest of the text.
      names.push_back(text.substr(at + 1, end == std::string::npos ? end : end - at - 1));
      if (end != std::string::npos) ++end;
    } else {
      end = text.find(' ', at);
      names.push_back(text.substr(at, end == std::string::npos ? end : end - at));
    }
    std::string& name = names.back();
    // Blanks inside the quotes but around the name are dropped. For a name of blanks alone npos +
    // 1 is 0, so the whole name is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    name.erase(0, name.find_first_not_of(' '));
    if (end == std::string::npos) break;
    at = end;
  }
  return names;
}
