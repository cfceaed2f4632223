/*
 * Lets the user divide the files of the project folder between two list boxes, project files and
 * others. Filling the boxes reads the project's sources and walks the folder; moving entries then
 * changes the boxes alone, and OK builds a new source list from the entries it finds. Creating a
 * file is different: it appends to the project's own list at once, so Cancel has to rebuild that
 * list from the text taken at construction. Entries are plain paths relative to the project
 * folder, and OK joins them to that folder again to find the files.
 */
#include "project/ProjectFilesDlg.h"

#include <cstdio>
#include <memory>
#include <set>

#include "app/WinApp.h"
#include "authoring/GuideAnchors.h"
#include "authoring/NewSourcefileDlg.h"
#include "javasrc/JavaSourcefile.h"
#include "platform/sys/FileNamePattern.h"
#include "platform/sys/FileStatus.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Services.h"
#include "project/ProjectContext.h"
#include "project/ProjectFolderWalk.h"
#include "resources/templates/ProjectFilesIds.h"
#include "util/Filespec.h"
#include "util/TextCase.h"

namespace id = tpl::projectFiles;

namespace {

const ToolTip toolTips[] = {
    {id::projectList, "Files belonging to the current project"},
    {id::otherList, "Files found in the current project directory that do not belong to the project"},
    {id::addToProject, "Add selected files to project context"},
    {id::removeFromProject, "Remove selected files from project context"},
    {id::selectAll, "Select all files in both list boxes"},
    {id::selectNone, "Deselect all files in both list boxes"},
    {id::createFile, "Create a new source file in the project directory, add it to the project."},
    {id::multiMain,
     "[Checked: Manual] [Unchecked: Automatic] selection of class containing public static void main() method for "
     "execution."},
    {id::help, "Start HTML browser to display the Orvane user's guide"},
    {ui::IdOk, "Update project context to include the files from the current selection"},
    {ui::IdCancel, "Close without modifying the current project context"},
    {0, nullptr},
};

bool isJavaName(const std::string& name) { return equalsIgnoringCase(Filespec(name).extension(), ".java"); }

// A prefix test after lowering the case, so both usual endings match: "Index.HTML" gives ".html",
// which begins with ".htm".
bool isHtmlName(const std::string& name) { return toLower(Filespec(name).extension()).rfind(".htm", 0) == 0; }

// The project file keeps a name with a blank in double quotes.
std::string storedHtmlName(const std::string& name) {
  return name.find(' ') == std::string::npos ? name : '"' + name + '"';
}

}  // namespace

// The sources are kept as text because the list owns its files through unique pointers and cannot
// be copied; onCancel reads the text back.
ProjectFilesDlg::ProjectFilesDlg(ProjectContext& project, ui::Dialog* parent)
    : OptionDialog(id::templateId, toolTips, nullptr, parent),
      project_(project),
      sourcesAtStart_(project.sources().toString()) {}

bool ProjectFilesDlg::onInitDialog() {
  OptionDialog::onInitDialog();
  created_ = 0;
  // Everything after this point works on the two boxes, so the dialog ends as cancelled when
  // either is missing.
  if (!hasControl(id::projectList) || !hasControl(id::otherList)) {
    ui::messageBox("ProjectFilesDlg::OnInitDialog() listbox creation error");
    endDialog(ui::IdCancel);
    return true;
  }
  fillLists();
  setChecked(id::multiMain, project_.multiMain != 0);
  return true;
}

void ProjectFilesDlg::onCommand(int controlId, ui::Notify code) {
  // A double click moves every selected entry of that list, not just the one under the pointer.
  if (code == ui::Notify::DoubleClicked && (controlId == id::projectList || controlId == id::otherList))
    return moveSelected(controlId, controlId == id::projectList ? id::otherList : id::projectList);
  if (code == ui::Notify::Clicked) {
    switch (controlId) {
      case id::addToProject:
        return moveSelected(id::otherList, id::projectList);
      case id::removeFromProject:
        return moveSelected(id::projectList, id::otherList);
      case id::selectAll:
        return selectEverything(true);
      case id::selectNone:
        return selectEverything(false);
      case id::createFile:
        return createFile();
      case id::help:
        if (WinApp* app = WinApp::instance()) app->showUsersGuide(GuideAnchor::ProjectFiles);
        return;
    }
  }
  // Reached by whatever was not handled above, OK and Cancel among them; the cases above return so
  // that the base does not see their clicks.
  OptionDialog::onCommand(controlId, code);
}

void ProjectFilesDlg::fillLists() {
  resetContent(id::projectList);
  resetContent(id::otherList);
  int unreadable = 0;
  const auto& files = project_.sources().files();
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    // A source that cannot be opened is counted but not listed. OK opens each entry again and
    // would refuse this one; since OK keeps just what is listed, accepting the dialog drops the
    // source from the project.
    if (!Orvanefile::opensForReading((*file)->name().path())) {
      ++unreadable;
      continue;
    }
    if (addString(id::projectList, ProjectFolderWalk::relativePath(project_, (*file)->name().path())) < 0) {
      ui::messageBox("AddString error 1");
      break;
    }
  }
  if (!project_.htmlFile.empty() && addString(id::projectList, Filespec(project_.htmlFile).name()) < 0)
    ui::messageBox("AddString error 2");
  for (const std::string& name : otherFiles()) {
    if (addString(id::otherList, name) < 0) {
      ui::messageBox("AddString error 3");
      break;
    }
  }
  if (unreadable > 0)
    ui::messageBox(std::to_string(unreadable) + " files belonging to the project could not be opened.");
}

std::vector<std::string> ProjectFilesDlg::otherFiles() const {
  const std::string folder = project_.folder();
  const std::string html = Filespec(project_.htmlFile).name();
  std::set<std::string> sources;
  // Both sides use paths relative to the project folder, so the lookup below matches by string.
  // Unreadable sources are in this set too, and therefore appear in neither list box.
  for (const auto& file : project_.sources().files())
    sources.insert(ProjectFolderWalk::relativePath(project_, file->name().path()));
  bool truncated = false;
  std::vector<std::string> names;
  for (const std::string& path : ProjectFolderWalk::javaFiles(project_, truncated))
    if (!sources.contains(path)) names.push_back(path);
  if (truncated) ui::messageBox(ProjectFolderWalk::tooManyMessage);
  // The applet runs in the project folder: its HTML file lies there.
  for (const std::string& name : sys::FileNamePattern::expand(folder, "*"))
    if (isHtmlName(name) && name != html && sys::fileStatus(Filespec(folder, name).path()).regular)
      names.push_back(name);
  return names;
}

// An entry that the target list refuses stays where it was, still selected.
void ProjectFilesDlg::moveSelected(int from, int to) {
  int moved = 0;
  for (int index : selectedItems(from)) {
    // Each deletion shifts the later entries up by one, so the indices, taken in ascending order,
    // are corrected by the number moved so far. With 1, 3 and 4 selected, the positions used are
    // 1, 2 and 2; if the second is refused, moved stays 1 and the last is found at 3.
    int at = index - moved;
    if (addString(to, stringAt(from, at)) < 0) continue;
    deleteString(from, at);
    ++moved;
  }
  // Clears the target's whole selection, so that a move back does not take along what has just
  // arrived.
  for (int i = 0; i < count(to); ++i) setSel(to, i, false);
}

void ProjectFilesDlg::selectEverything(bool selected) {
  for (int list : {id::projectList, id::otherList})
    for (int i = 0; i < count(list); ++i) setSel(list, i, selected);
}

// Runs the new-file dialog and takes the result into the project before OK is pressed. The entry
// is shown even when the source was already known, which brings back a file that the user had
// moved to the other list.
void ProjectFilesDlg::createFile() {
  NewSourcefileDlg dialog(NewSourcefileDlg::InProjectFolder, nullptr, this);
  if (dialog.doModal() != ui::IdOk || dialog.resultPath().empty()) return;
  Filespec created(dialog.resultPath());
  const std::string listed = ProjectFolderWalk::relativePath(project_, created.path());
  bool known = false;
  // Compared by full path, so a file that the project already holds is neither appended twice nor
  // counted in created_.
  for (const auto& file : project_.sources().files()) known = known || file->name().path() == created.path();
  if (!known) {
    try {
      auto source = std::make_unique<JavaSourcefile>(created.path(), Orvanefile::Read);
      // Opening proved that the file can be read; it is closed again so that the list holds no
      // open files.
      source->close();
      project_.sources().append(std::move(source));
      ++created_;
    } catch (const Orvanefile::FileNotOpenE& e) {
      ui::messageBox(e.message() + "\nCan't open " + created.path());
      return;
    }
  }
  showInProject(listed);
}

void ProjectFilesDlg::showInProject(const std::string& name) {
  // Runs backwards because a deletion moves the following entries up, and a forward loop would
  // skip one.
  for (int i = count(id::otherList) - 1; i >= 0; --i)
    if (stringAt(id::otherList, i) == name) deleteString(id::otherList, i);
  // An entry already present is left alone, so the name is not listed twice.
  for (int i = 0; i < count(id::projectList); ++i)
    if (stringAt(id::projectList, i) == name) return;
  if (addString(id::projectList, name) < 0) ui::messageBox("AddString error 1");
}

void ProjectFilesDlg::onOK() {
  ui::WaitCursor wait;
  const int entries = count(id::projectList);
  if (entries < 0) {
    ui::messageBox("ProjectFilesDlg::OnOK() LB_ERR");
    endDialog(ui::IdCancel);
    return;
  }
  // Everything is checked before the project changes, so that a refused OK leaves it as it was.
  std::string html;
  // Collects the new sources apart from the project; a refusal returns early and discards them.
  std::vector<std::unique_ptr<JavaSourcefile>> sources;
  for (int i = 0; i < entries; ++i) {
    const std::string entry = stringAt(id::projectList, i);
    const std::string path = Filespec(project_.folder(), entry).path();
    try {
      if (isJavaName(entry)) {
        sources.push_back(std::make_unique<JavaSourcefile>(path, Orvanefile::Read));
        sources.back()->close();
        continue;
      }
      // Whatever is not a Java name counts as the HTML file, so a second such entry is refused.
      if (!html.empty()) return refuseEntry(i, "You can include only 1 html file in the project!");
      // Nothing is read through this object; it makes a file that cannot be opened throw here,
      // before its name is accepted.
      Orvanefile check(path, Orvanefile::Read);
      html = storedHtmlName(entry);
    } catch (const Orvanefile::FileNotOpenE& e) {
      return refuseEntry(i, e.message() + "\nCan't open " + path);
    }
  }
  // From here on nothing is refused. With no HTML entry listed, html is empty and clears the
  // project's HTML file.
  project_.htmlFile = html;
  // Destroys the previous JavaSourcefile objects, so pointers to them, such as those from
  // staleSources(), must not be used afterwards.
  project_.sources().replace(std::move(sources));
  project_.multiMain = isChecked(id::multiMain) ? 1 : 0;
  endDialog(ui::IdOk);
}

void ProjectFilesDlg::refuseEntry(int index, const std::string& message) {
  // Index -1 addresses all entries; clearing them first leaves the refused one as the sole
  // selection.
  setSel(id::projectList, -1, false);
  setSel(id::projectList, index, true);
  refuseInput(id::projectList, message);
}

void ProjectFilesDlg::onCancel() {
  // Without a created file there is nothing to undo, since moves touch just the boxes, and the
  // HTML file and the multi-main flag are written by OK alone.
  if (created_ > 0) {
    char text[200];
    // The last argument supplies the end of one sentence and the start of the next: 1 gives "file.
    // It will remain", 2 gives "files. They will remain", with a line break before the pronoun.
    std::snprintf(text, sizeof text,
                  "You have created %d new project file%s will remain in your project folder,\nalthough not as part of "
                  "your project.",
                  created_, created_ < 2 ? ". \nIt" : "s.\nThey");
    ui::messageBox(text);
    project_.sources().fromString(sourcesAtStart_);
  }
  endDialog(ui::IdCancel);
}
