/*
 * Lets the user build a list of Java source files in one text field, by typing or through a file
 * dialog that allows several picks. The field's text is the list itself: adding reads it, appends
 * the new names and writes it back, and clearing empties it.
 */
#include "settings/SourceFilesPage.h"

#include <vector>

#include "platform/sys/Environment.h"
#include "platform/ui/Interface.h"
#include "resources/templates/SourceFilesPageIds.h"
#include "settings/Settings.h"
#include "util/Filespec.h"

namespace id = tpl::sourceFilesPage;

namespace {

const ToolTip toolTips[] = {
    {id::addFile, "Select a single file and append it to the list of input files"},
    {id::clearFiles, "Clear the list of input files"},
    {0, nullptr},
};

// The open project's folder, else the home folder.
std::string firstFolder() {
  std::string project = theSettings().projectFile();
  if (!project.empty()) return Filespec(project).folder();
  return sys::homeFolder();
}

}  // namespace

SourceFilesPage::SourceFilesPage(ui::Dialog* parent) : CataloguePage(id::templateId, toolTips, parent) {
  bindText(id::inputFiles, &inputFiles_);
}

void SourceFilesPage::onCommand(int controlId, ui::Notify code) {
  if (code != ui::Notify::Clicked) return CataloguePage::onCommand(controlId, code);
  if (controlId == id::clearFiles) return setText(id::inputFiles, "");
  if (controlId == id::addFile) return addFiles();
  CataloguePage::onCommand(controlId, code);
}

void SourceFilesPage::addFiles() {
  ui::FileDialogOptions options;
  options.initialName = "*.java";
  options.filter = "Java source files|*.java||";
  options.mustExist = true;
  options.multiple = true;
  // The project's or home folder serves until files have been picked once; later dialogs start
  // where the last pick ended.
  options.initialFolder = lastFolder_.empty() ? firstFolder() : lastFolder_;
  std::vector<std::string> chosen = ui::fileDialog(options);
  if (chosen.empty()) return;
  std::string text = itemText(id::inputFiles);
  // Picking /p/A.java appends "/p/A.java" in quotes plus a blank, which keeps names containing
  // blanks whole and separates the next one.
  for (const std::string& file : chosen) text += '"' + file + "\" ";
  lastFolder_ = Filespec(chosen.back()).folder();
  setText(id::inputFiles, text);
}
