/*
 * Handles the browse, add and clear buttons of the page's file and path fields; the base page
 * binds the fields to the settings. Each handler reads and writes the controls' text, not the
 * settings, which serve just as a hint for where a file dialog starts. A cancelled picker leaves
 * its field as it was. Adding a taglet may change two fields, the list of classes and the path on
 * which they are found.
 */
#include "settings/DocletFilesPage.h"

#include <string>

#include "platform/process/CommandLine.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/DocletFilesPageIds.h"
#include "settings/DirDialog.h"
#include "settings/Settings.h"
#include "util/Filespec.h"
#include "util/PathItems.h"
#include "util/TokenString.h"

namespace id = tpl::docletFilesPage;

namespace {

const ToolTip toolTips[] = {
    {id::jdocDestination, "Folder where javadoc will store the output files"},
    {id::browseDestination, "Locate folder where you want javadoc to store the output files"},
    {id::jdocHelpfile, wording::helpFileTip},
    {id::browseHelpfile,
     "Locate an alternate help file that the HELP link in the top and bottom navigation bars link to."},
    {id::jdocStylesheet, wording::stylesheetTip},
    {id::browseStylesheet, "Locate an alternate HTML stylesheet file"},
    {id::jdocSubpackages,
     "Usage \"package1:package2:...\" to generate documentation from source files in the specified packages and "
     "recursively in their subpackages"},
    {id::jdocExclude,
     "Usage \"package1:package2:...\" to unconditionally exclude the specified packages and their subpackages from "
     "the list formed by the Subpackages option"},
    {id::jdocExcludesubdir,
     "Excludes any \"doc-files\" subfolders with the given names. This prevents the copying of SCCS and other "
     "source-code-control subfolders"},
    {id::jdocTag,
     "List of tags separated by ';' Specify a tag as tagname:Xaoptcmf:\"taghead\" to enable javadoc to interpret a "
     "simple, one-argument custom standalone tag @tagname in doc comments"},
    {id::jdocTaglet,
     "List of class files that start a taglet used in generating the documentation for a tag. Use the "
     "fully-qualified name for class."},
    {id::addTaglet, "Add a class file to the taglet list"},
    {id::clearTaglets, "Clear the list of taglet class files"},
    {id::jdocTagletpath, wording::tagletPathTip},
    {id::addTagletpath, "Add a folder to the taglet path"},
    {id::clearTagletpath, "Clear the taglet path"},
    {0, nullptr},
};

}  // namespace

DocletFilesPage::DocletFilesPage(ui::Dialog* parent) : CataloguePage(id::templateId, toolTips, parent) {}

void DocletFilesPage::onCommand(int controlId, ui::Notify code) {
  if (code != ui::Notify::Clicked) return CataloguePage::onCommand(controlId, code);
  switch (controlId) {
    case id::browseDestination:
      // The picker returns the folder already quoted, so it goes into the field unchanged.
      if (std::string folder = DirDialog(this).browse(DirDialog::NoRoot); !folder.empty())
        setText(id::jdocDestination, folder);
      return;
    case id::browseHelpfile:
      // An empty help file field makes the dialog start near the style sheet in the field, whereas
      // the style sheet falls back on its stored setting.
      return browseFileInto(id::jdocHelpfile, "*.htm*", "html files|*.htm*||", itemText(id::jdocStylesheet));
    case id::browseStylesheet:
      return browseFileInto(id::jdocStylesheet, "*.css", "css style sheet file|*.css||", theSettings().JDOC_STYLESHEET);
    case id::addTaglet:
      return addTaglet();
    case id::clearTaglets:
      return setText(id::jdocTaglet, "");
    case id::addTagletpath:
      return browseFolderInto(id::jdocTagletpath);
    case id::clearTagletpath:
      return setText(id::jdocTagletpath, "");
    default:
      CataloguePage::onCommand(controlId, code);
  }
}

void DocletFilesPage::browseFileInto(int ctrl, const char* pattern, const char* filter, const std::string& fallback) {
  std::string near = itemText(ctrl);
  if (near.empty()) near = fallback;
  // If the field and the fallback are both empty, folderOf gives an empty folder and chooseFile
  // starts in the home folder.
  std::string file = chooseFile(pattern, filter, folderOf(near));
  if (!file.empty()) setText(ctrl, proc::CommandLine::quote(file));
}

void DocletFilesPage::addTaglet() {
  std::string path = itemText(id::jdocTagletpath);
  // The stored path stands in for an empty field here, but just to find a starting folder; it is
  // not written into the field.
  if (path.empty()) path = theSettings().JDOC_TAGLETPATH;
  // The dialog starts in the last folder of the path, which is where addTaglet appends a new one.
  std::string last = pathItems(path).back();
  std::string file = chooseFile("*.class", "taglet class file|*.class||", last.empty() ? last : Filespec(last).path());
  if (file.empty()) return;
  Filespec chosen(file);
  TokenString taglets(itemText(id::jdocTaglet), ';', ']');
  taglets.append(chosen.base());
  setText(id::jdocTaglet, taglets.toString());
  std::string folder = chosen.quotedFolderNoSep();
  // The field is read again because path may hold the stored setting instead. Items are compared
  // as text with the quoted folder without its end separator, so the same folder in another
  // spelling does not match and is appended.
  for (const std::string& item : pathItems(itemText(id::jdocTagletpath)))
    if (item == folder) return;
  appendToList(id::jdocTagletpath, folder);
}
