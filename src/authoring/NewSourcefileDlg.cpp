/*
 * Creates a new source file from a template, or lets the user go on to an existing file. The mode
 * decides which controls onInitDialog leaves visible and whether onOK takes the target from the
 * name field or from a save-file dialog. onOK then settles overwriting, loads the template text,
 * fills in the name and writes, so the disk is not touched before the whole text is ready.
 * Templates added through AddTemplateDlg go into the same TemplateList that readTemplate selects
 * from.
 */
#include "authoring/NewSourcefileDlg.h"

#include <cstdio>
#include <vector>

#include "app/WinApp.h"
#include "authoring/AddTemplateDlg.h"
#include "authoring/GuideAnchors.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/Streams.h"
#include "platform/sys/SystemError.h"
#include "platform/ui/Interface.h"
#include "project/ProjectContext.h"
#include "resources/templates/NewSourcefileIds.h"
#include "settings/Settings.h"
#include "tools/FileForSubprocess.h"
#include "util/AtomicFile.h"
#include "util/Filespec.h"
#include "util/TextCase.h"

namespace id = tpl::newSourcefile;

namespace {

const ToolTip toolTips[] = {
    {id::templates, "Select a template to initialize the new sourcefile"},
    {id::fileName, "Enter the name for the new source file. Must be a .java, .htm or .html file"},
    {id::browseExisting, "Locate an existing .java file to be opened in the editor"},
    {id::create, "Create a new source file"},
    {ui::IdCancel, "Close this window without creating a new sourcefile"},
    {id::addTemplate, "Add your own template to the list of filetypes. A template must be supplied as a file."},
    {id::help, "Start HTML browser to display the Orvane user's guide"},
    {0, nullptr},
};

// Must stay the same as the marker spelled out in the texts of FileTemplate.cpp.
constexpr const char* placeholder = "%FILENAME%";
// Source files are as readable as the user's other files (the umask decides).
constexpr unsigned sourceFilePermissions = 0666;

// Call this right after the failing operation, because a later system call may replace the last
// error.
std::string lastErrorText() { return sys::errorDescription(sys::lastError()); }

// Case does not matter, so ".JAVA" passes, while ".class" or a missing extension does not.
bool isSourceExtension(const std::string& extension) {
  for (const char* accepted : {".java", ".htm", ".html"})
    if (equalsIgnoringCase(extension, accepted)) return true;
  return false;
}

// Goes on after each inserted name, so that a name holding the placeholder ends the scan.
void replacePlaceholder(std::string& text, const std::string& name) {
  const std::string key = placeholder;
  // In "class %FILENAME% {" the key is found at 6; with the name "Hello" the search resumes at 6 +
  // 5 = 11.
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + name.size()))
    text.replace(at, key.size(), name);
}

// A short count means failure; an empty text succeeds with 0 == 0. The stream buffers, so a full
// count does not yet prove that the data reached the disk.
bool writeAll(std::FILE* stream, const std::string& text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

}  // namespace

// The run target is borrowed and may be null; when given, it must outlive the dialog.
NewSourcefileDlg::NewSourcefileDlg(int mode, FileForSubprocess* runTarget, ui::Dialog* parent)
    : OptionDialog(id::templateId, toolTips, nullptr, parent), mode_(mode), runTarget_(runTarget) {}

bool NewSourcefileDlg::onInitDialog() {
  OptionDialog::onInitDialog();
  // The list needs its dialog before rebuild() can fill the control.
  templates_.attach(this);
  templates_.rebuild();
  if (mode_ != InProjectFolder) setCaption("Create new .java/.html file");
  if (mode_ != NoFileNamed) hideExplanation();
  // These two modes take the name from the save-file dialog, so the field would have no use.
  if (mode_ == NoFileNamed || mode_ == NewFile) {
    showControl(id::fileNameLabel, false);
    showControl(id::fileName, false);
  }
  if (mode_ != NoFileNamed) showControl(id::browseExisting, false);
  updateCreateButton();
  return true;
}

void NewSourcefileDlg::onCommand(int controlId, ui::Notify code) {
  if (controlId == id::fileName && code == ui::Notify::Changed) return updateCreateButton();
  if (controlId == id::templates && code == ui::Notify::SelChange) return templates_.onListChanged();
  if (code == ui::Notify::Clicked) {
    switch (controlId) {
      case id::browseExisting:
        return browseExisting();
      case id::addTemplate:
        return addTemplate();
      case id::help:
        if (WinApp* app = WinApp::instance()) app->showUsersGuide(GuideAnchor::NewFile);
        return;
    }
  }
  // A click on id::create is not handled above and goes on to the base class too.
  OptionDialog::onCommand(controlId, code);
}

void NewSourcefileDlg::hideExplanation() {
  showControl(id::explanation, false);
  // The rest moves up into the explanation's place, so no empty band stays above it.
  const int shift = itemRect(id::newFileGroup).top - itemRect(id::explanation).top;
  // Each control below the explanation has to be listed, or it stays behind when the others move.
  // With the explanation at top 10 and the group at 60, all move up by 50 and the window loses 50
  // in height.
  for (int control : {id::newFileGroup, id::fileTypeLabel, id::templates, id::fileNameLabel, id::fileName, id::create,
                      id::addTemplate, id::browseExisting, id::help, ui::IdCancel}) {
    ui::Rect rect = itemRect(control);
    rect.top -= shift;
    rect.bottom -= shift;
    moveItem(control, rect);
  }
  resizeWindow(clientWidth(), clientHeight() - shift);
}

void NewSourcefileDlg::updateCreateButton() {
  enableControl(id::create, mode_ != InProjectFolder || !itemText(id::fileName).empty());
}

void NewSourcefileDlg::onOK() {
  std::string target = mode_ == InProjectFolder ? targetInProject() : chosenTarget();
  if (target.empty()) {
    // A cancelled save-file dialog closes this dialog as well, whereas a bad name in the project
    // mode leaves it open for correction.
    if (mode_ != InProjectFolder) endDialog(ui::IdCancel);
    return;
  }
  // The answer is kept and handed to writeTarget, which picks its way of writing by it.
  bool replacing = sys::fileStatus(target).exists;
  if (replacing && !ui::askYesNo("The file " + Filespec(target).quoted() + " already exists. Overwrite?")) return;
  std::string text;
  if (!readTemplate(text)) return endDialog(ui::IdCancel);
  replacePlaceholder(text, Filespec(target).base());
  // After a failed write the dialog stays open, and neither resultPath_ nor the run target has
  // changed.
  if (!writeTarget(target, text, replacing)) return;
  resultPath_ = target;
  if (runTarget_) runTarget_->setPath(Filespec(target).quoted());
  endDialog(ui::IdOk);
}

std::string NewSourcefileDlg::targetInProject() const {
  Filespec name(itemText(id::fileName));
  if (!isSourceExtension(name.extension())) {
    ui::messageBox("Filename has invalid extension");
    return "";
  }
  const ProjectContext* project = theSettings().currentProject();
  if (!project) {
    ui::messageBox("No project is open.");
    return "";
  }
  return Filespec(project->folder(), name.name()).path();
}

std::string NewSourcefileDlg::chosenTarget() const {
  ui::FileDialogOptions options;
  options.save = true;
  options.defaultExtension = "java";
  options.initialName = "*.java";
  options.filter = "java source files (*.java)|*.java||";
  if (runTarget_) {
    // An emptied run target still offers its previous path as the starting folder.
    const std::string& start = runTarget_->isEmpty() ? runTarget_->previousPath() : runTarget_->name().path();
    options.initialFolder = Filespec(start).folderNoSep();
  }
  std::vector<std::string> chosen = ui::fileDialog(options);
  return chosen.empty() ? "" : Filespec(chosen.front()).path();
}

bool NewSourcefileDlg::readTemplate(std::string& text) const {
  FileTemplate chosen = templates_.selection();
  text = chosen.text;
  // Only a user template needs reading: its text is a path, while a built-in's text is already the
  // content.
  if (chosen.kind != FileTemplate::UserFile) return true;
  std::FILE* in = sys::openStream(chosen.text, sys::StreamMode::Read);
  if (!in) {
    ui::messageBox("Can't copy user-defined file template " + chosen.text + "\n" + lastErrorText());
    return false;
  }
  // Drops the path copied above, which would otherwise head the new file.
  text.clear();
  char buffer[8192];
  // A file of 20000 bytes arrives as 8192, 8192 and 3616. A count of 0 means end or error, which
  // ferror tells apart.
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, got);
  bool failed = std::ferror(in);
  // Fetched before fclose, which could change the last error.
  std::string error = failed ? lastErrorText() : "";
  std::fclose(in);
  if (failed) ui::messageBox("Error copying user-defined file template\n" + error);
  return !failed;
}

bool NewSourcefileDlg::writeTarget(const std::string& target, const std::string& text, bool replacing) const {
  std::string writeError = "Error writing to " + Filespec(target).quoted() + "\n";
  if (replacing) {
    try {
      AtomicFile file(target);
      // Throwing the type caught below gives a short write the same message path as a failure of
      // AtomicFile. commit() is reached only with the full text written.
      if (!writeAll(file.stream(), text)) throw Orvanefile::FileNotOpenE(lastErrorText(), target);
      file.commit();
      return true;
    } catch (const Orvanefile::FileNotOpenE& e) {
      ui::messageBox(writeError + e.message());
      return false;
    }
  }
  // Exclusive creation fails if the file has appeared since onOK looked, so nobody's file is
  // overwritten unasked. With a umask of 022 the permissions 0666 become 0644.
  std::FILE* out = sys::createExclusiveStream(target, sys::StreamMode::Write, sourceFilePermissions);
  if (!out) {
    ui::messageBox("Can't open " + target + "\n" + lastErrorText());
    return false;
  }
  bool written = writeAll(out, text);
  std::string error = written ? "" : lastErrorText();
  // Closing flushes the buffer and can be the first step to fail. An earlier write error keeps its
  // own text.
  if (std::fclose(out) != 0 && written) {
    written = false;
    error = lastErrorText();
  }
  if (written) return true;
  sys::removeFile(target);
  ui::messageBox(writeError + error);
  return false;
}

void NewSourcefileDlg::browseExisting() {
  // resultPath_ stays empty, which lets the caller tell this IdOk from that of a created file.
  if (runTarget_) runTarget_->clear(false);
  endDialog(ui::IdOk);
}

void NewSourcefileDlg::addTemplate() {
  AddTemplateDlg dialog(this);
  if (dialog.doModal() != ui::IdOk) return;
  // Store first, since rebuild() is what brings the new entry into the visible list.
  templates_.store(dialog.description(), dialog.file());
  templates_.rebuild();
}
