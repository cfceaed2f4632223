/*
 * Turns the buttons, keys and tabs of the panel into file choices, compiles, test runs and program
 * starts. The three targets are references into theSettings(), so reading a field or choosing a
 * file changes the settings themselves. A run or compile first makes sure of its file through
 * ensureFile, which falls back to the file dialog; Browse goes to the dialog directly. After a
 * source is opened, chosen, edited or compiled, followSource moves the start folders along and
 * gets javac ready. onInitDialog must bind the targets and place the controls before it shows or
 * arranges them.
 */
#include "tools/FileView.h"

#include <algorithm>

#include "authoring/NewSourcefileDlg.h"
#include "javasrc/ClassFolder.h"
#include "javasrc/CompileReport.h"
#include "javasrc/Compiler.h"
#include "javasrc/JavaSourcefile.h"
#include "javasrc/PackageRoot.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/sys/Environment.h"
#include "platform/sys/FileStatus.h"
#include "platform/ui/Interface.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/FileViewIds.h"
#include "settings/Settings.h"
#include "tools/BatchLog.h"
#include "tools/ControlArrangement.h"
#include "tools/FileForSubprocess.h"
#include "tools/JUnit.h"
#include "tools/JavacRunner.h"
#include "util/TextCase.h"

namespace {

namespace id = tpl::fileView;
namespace pageId = tpl::toolPage;

const ToolTip fileViewTips[] = {
    {id::newFile, "Create a new source file from a set of templates (Ctrl+N)"},
    {id::browse, "Select a java source file (Ctrl+O)"},
    {id::edit, "Start editor (for java source file editing). For creating a new file, clear the edit control below"},
    {id::javac, "Compile java source file (F9)"},
    {id::source, wording::sourceFieldTip},
    {tpl::toolPanel::tabs, ToolPanel::tabsToolTip},
    {0, nullptr},
};

// Both pages use the same control ids, so each page has its own table and the tips are set page by
// page.
const ToolTip applicationTips[] = {
    {pageId::left, "Select executable class file"},
    {pageId::middle, "Execute class file under debugger control"},
    {pageId::right, "Execute class file (Ctrl+R)"},
    {pageId::field, wording::classFieldTip},
    {pageId::test, ToolPanel::testToolTip},
    {0, nullptr},
};

const ToolTip appletTips[] = {
    {pageId::left, "Select HTML file"},
    {pageId::middle, "Start appletviewer under debugger control"},
    {pageId::right, "Start appletviewer (Ctrl+R)"},
    {pageId::field, wording::htmlFieldTip},
    {0, nullptr},
};

// The open-file dialog in the start folder, listing the filter's first pattern; on OK the entry
// takes the chosen file and shows it.
int chooseFile(FileForSubprocess& entry, const char* filter, const std::string& startFolder) {
  // The filter reads as a description, a bar, the pattern and two closing bars.
  const std::string text = filter;
  const std::string::size_type first = text.find('|');
  const std::string::size_type second = text.find('|', first + 1);
  ui::FileDialogOptions options;
  options.filter = text;
  options.initialFolder = startFolder;
  // In "Java source files|*.JAVA||" the bars stand at 17 and 24, so the six characters from 18 on,
  // "*.JAVA", become the initial name.
  options.initialName = text.substr(first + 1, second - first - 1);
  options.mustExist = true;
  const std::vector<std::string> chosen = ui::fileDialog(options);
  // An empty result means Cancel, and the entry keeps the path it had.
  if (chosen.empty()) return ui::IdCancel;
  entry.setPath(chosen.front());
  entry.showInField();
  return ui::IdOk;
}

}  // namespace

// The members refer to the entries inside theSettings() and are no copies, so a changed target
// needs no writing back before the settings are saved.
FileView::FileView(ui::Dialog* parent)
    : ToolPanel(id::templateId, fileViewTips, parent),
      source_(theSettings().FILEVIEW_SOURCE),
      class_(theSettings().FILEVIEW_CLASS),
      html_(theSettings().FILEVIEW_HTML) {}

// The order matters: initPanel comes before the pages are used, bind before showInField, and the
// placements before addFlatSourceRow, which looks them up and dereferences what find returns.
bool FileView::onInitDialog() {
  initPanel();
  ToolPage& application = page(pageId::applicationIndex);
  ToolPage& applet = page(pageId::appletIndex);
  source_.bind(*this, id::source);
  class_.bind(application, pageId::field);
  html_.bind(applet, pageId::field);
  // The class and HTML fields start empty: their first reading keeps the stored files as the
  // previous paths.
  showRecentSources();
  source_.showInField();
  // Without a stored source there is no folder to prepare for; followSource does it once a source
  // is known.
  if (!source_.isEmpty()) JavacRunner::prepareFor(source_.name().folder());
  for (ToolPage* shown : {&application, &applet}) shown->setItemText(pageId::left, "Browse");
  application.setToolTips(applicationTips);
  applet.setToolTips(appletTips);

  addPagePlacements(applet, Placement::Show);
  for (int control : {id::source, id::newFile, id::browse, id::edit, id::javac})
    addEverywhere(Placement::current(*this, control, Placement::Keep));
  addFlatSourceRow();
  selectPage(theSettings().FILEVIEW_TAB);
  return true;
}

// FLAT: the source row left of the tab control, level with the page buttons, then the tab
// control, the bar and the main window beside it.
void FileView::addFlatSourceRow() {
  ToolPage& application = page(pageId::applicationIndex);
  ControlArrangement& flat = arrangement(PanelLayout::Flat);
  const Placement& flatPage = *flat.find(application);
  const ui::Rect pageButton = application.itemRect(pageId::left);
  // The page's rectangle counts from the tab control and the button's from the page, so both are
  // added to the top margin. With a page at 24 and a button at 6 the row starts at 2 + 24 + 6 =
  // 32.
  const int top = 2, rowTop = top + flatPage.rect.top + pageButton.top;
  Placement& field = *flat.find(*this, id::source);
  // The source field takes the width of the class field, so its own width in the other layouts
  // does not matter here.
  field.setSize(flat.find(application, pageId::field)->rect.width(), field.rect.height());
  // Centres the field on the buttons: a field 20 high beside buttons 24 high starts 2 below the
  // row's top.
  field.moveTo(8, rowTop + (pageButton.height() - field.rect.height()) / 2);
  int right = field.rect.right + 4, bottom = field.rect.bottom;
  // The buttons stand edge to edge, each starting where the one before ended; bottom grows to the
  // lowest edge, as a button may reach below the field.
  for (int button : {id::newFile, id::browse, id::edit, id::javac}) {
    Placement& placed = *flat.find(*this, button);
    placed.moveTo(right, rowTop);
    right = placed.rect.right;
    bottom = std::max(bottom, placed.rect.bottom);
  }
  Placement& group = *flat.find(*this, tpl::toolPanel::sourceGroup);
  // The frame is computed last because it needs the final right and bottom edges, to which it adds
  // a margin of 4.
  group.rect = {4, top, right + 4, bottom + 4};
  Placement& tabs = *flat.find(*this, tpl::toolPanel::tabs);
  tabs.moveTo(group.rect.right + 4, top);
  // The page lies inside the tab control and counts from its corner, so the page's right and
  // bottom edges plus a margin are the control's size, wherever it has been moved.
  tabs.setSize(flatPage.rect.right + 4, flatPage.rect.bottom + 2);
  Placement& bar = *flat.find(this->bar(PanelLayout::Flat));
  bar.moveTo(tabs.rect.right + 4, top);
  // The window has to hold the tallest of the three columns; the bar is the rightmost one, so it
  // alone decides the width.
  flat.find(*parent())->setSize(bar.rect.right + 8,
                                std::max({tabs.rect.bottom, bar.rect.bottom, group.rect.bottom}) + 4);
}

void FileView::setTitle() { parent()->setCaption(title()); }

// Each key other than Open and New ends at the compile button.
int FileView::keyButton(Key key) const {
  return key == Key::Open ? id::browse : key == Key::New ? id::newFile : id::javac;
}

void FileView::onPanelCommand(int controlId, ui::Notify code) {
  if (controlId == tpl::toolPanel::tabs) {
    if (code != ui::Notify::SelChange) return;
    showSelectedPage();
    // pageButton goes by this stored index and not by the visible page, so it has to be updated
    // with each tab change, after the new page is shown.
    theSettings().FILEVIEW_TAB = shownIndex();
    return;
  }
  if (code != ui::Notify::Clicked) return;
  switch (controlId) {
    case id::newFile:
      return newFile();
    case id::browse:
      if (browse(source_, sourceFilter) != ui::IdOk) return;
      // The choice is recorded before the list is refilled, since showRecentSources reads the
      // stored configuration and not theSettings(). Cancel has already returned and leaves list
      // and folders alone.
      Settings::recordRecent(&Settings::FILEVIEW_RECENT, source_.name().path(), recentSourceCount);
      showRecentSources();
      followSource();
      return;
    case id::edit:
      return edit();
    case id::javac:
      return compile();
    case pageId::left:
    case pageId::middle:
    case pageId::right:
      return pageButton(controlId);
    case pageId::test:
      return test();
    default:
      return ToolPanel::onPanelCommand(controlId, code);
  }
}

// The path is not checked here; a file that cannot be read leads to the file dialog when
// ensureFile next needs it. The source is not added to the recent ones either.
void FileView::openSource(const std::string& path) {
  source_.setPath(path);
  source_.showInField();
  followSource();
}

void FileView::keepFields() {
  // An empty class or HTML field, which never showed the stored file, keeps it.
  source_.readField();
  if (!page(pageId::applicationIndex).itemText(pageId::field).empty()) class_.readField();
  if (!page(pageId::appletIndex).itemText(pageId::field).empty()) html_.readField();
}

// Succeeding has a side effect: the whole process has then moved to the folder. On failure both
// the start folder and the current folder stay as they were, so calls can be chained until one
// succeeds.
bool FileView::tryFolder(std::string& startFolder, const std::string& folder) {
  if (folder.empty() || !sys::changeFolder(folder)) return false;
  startFolder = folder;
  return true;
}

// Reads the field first, so what the user typed counts and not the path of an earlier run.
int FileView::ensureFile(FileForSubprocess& entry, const char* filter) {
  entry.readField();
  if (!entry.isEmpty() && Orvanefile::opensForReading(entry.name().path())) return ui::IdOk;
  std::string start = sys::homeFolder();
  // The chain stops at the first folder that can be entered. The field's text is tried as a folder
  // itself, so typing a folder's name opens the dialog there. When all three fail, the start stays
  // the home folder.
  tryFolder(start, entry.name().path()) || tryFolder(start, entry.defaultFolder()) ||
      tryFolder(start, entry.previousPath());
  return chooseFile(entry, filter, start);
}

// The default folder wins when it can be entered. Otherwise a readable file gives its own folder,
// then the file's folder is tried even though the file cannot be read, then the folder of the
// previous path; the home folder is what remains.
int FileView::browse(FileForSubprocess& entry, const char* filter) {
  std::string start = sys::homeFolder();
  if (!tryFolder(start, entry.defaultFolder()) && !entry.isEmpty()) {
    if (Orvanefile::opensForReading(entry.name().path()))
      start = entry.name().folder();
    else if (!tryFolder(start, entry.name().folder()))
      tryFolder(start, Filespec(entry.previousPath()).folder());
  }
  const int result = chooseFile(entry, filter, start);
  // This runs after Cancel too.
  theSettings().saveIfMoved();
  return result;
}

void FileView::showRecentSources() {
  // A separate Settings object is read from the configuration, so the targets in theSettings()
  // that are not yet saved stay untouched.
  Settings stored;
  stored.readConfiguration();
  // The text is kept aside and put back because the list is emptied and refilled below, and the
  // user may have typed a path that is not in it.
  const std::string typed = itemText(id::source);
  resetContent(id::source);
  for (int i = 0; i < stored.FILEVIEW_RECENT.count(); ++i) addString(id::source, stored.FILEVIEW_RECENT.get(i));
  setItemText(id::source, typed);
}

void FileView::followSource() {
  const std::string folder = source_.name().folder();
  // The HTML target is left out: its default folder follows the class that was last run.
  source_.setDefaultFolder(folder);
  class_.setDefaultFolder(folder);
  theSettings().saveOrKeep();
  // The next compile runs there; javac gets ready while the user edits.
  JavacRunner::prepareFor(folder);
}

void FileView::compile() {
  // ensureFile has read the field, so compileSource can rely on source_ and does not look at the
  // field again. test() calls compileSource on the same terms.
  if (ensureFile(source_, sourceFilter) != ui::IdOk) return ui::messageBox("No .java file known.");
  compileSource();
  followSource();
}

void FileView::compileSource() {
  CompileReport::run([this] {
    // A test class compiles against JUnit.
    const std::optional<std::string> classpath =
        JUnit::isTestFile(source_.name().path())
            ? JUnit::javacClasspath(theSettings().effectiveClasspath(), theSettings())
            : std::nullopt;
    // A source in its package's folder compiles into its package root, beside itself.
    Compiler compiler(classpath, PackageRoot::ofSource(source_.name()).value_or(""));
    const bool wroteOutput = compiler.compile(source_, BatchLog::afresh);
    return CompileReport::of(compiler, wroteOutput, source_.name().name());
  });
}

namespace {

// Compares the times of the two files; test() uses it both to decide on a compile and to see
// whether that compile brought a new class.
bool newerThan(const std::string& classFile, const std::string& source) {
  return sys::fileStatus(classFile).isNewerThan(sys::fileStatus(source));
}

std::string withClasspath(const std::string& folder) {
  const std::string classpath = theSettings().effectiveClasspath();
  // The folder comes first, so its classes are found before those of the user's class path:
  // "/p/out" and "lib.jar" give "/p/out:lib.jar". With an empty class path no colon is added,
  // which would leave an empty entry.
  return classpath.empty() ? folder : folder + ":" + classpath;
}

}  // namespace

// The class of the class field, or of the source when the field is empty; compiled first when
// the source is newer. The tests run in the class's package root.
void FileView::test() {
  // A field of blanks counts as empty, so the source decides then.
  const bool byClassField = !trimmedWhiteSpace(page(pageId::applicationIndex).itemText(pageId::field)).empty();
  std::string source, classFile;
  PackageRoot::ClassFile tested;
  if (byClassField) {
    if (!classKnown()) return;
    classFile = class_.name().path();
    tested = PackageRoot::ofClassFile(class_.name());
    if (!tested.problem.empty()) return ui::messageBox(tested.problem);
    // The source of the source field is the class's when their names agree.
    if (!source_.isEmpty() && source_.name().base() == class_.name().base()) source = source_.name().path();
  } else {
    if (ensureFile(source_, sourceFilter) != ui::IdOk) return ui::messageBox("No .java file known.");
    source = source_.name().path();
    if (!JUnit::isTestFile(source)) return ui::messageBox(JUnit::noTestClassMessage);
    // The source is analysed for its package, from which the root, the class's folder and its full
    // name follow. Package a.b and base name T give a.b.T.
    JavaSourcefile analysed(source_.name(), Orvanefile::NoMode);
    analysed.analyse();
    const std::string root = PackageRoot::of(source_.name().folder(), analysed.package()).value_or("");
    tested.package = analysed.package();
    tested.qualifiedName = tested.package.empty() ? source_.name().base() : tested.package + "." + source_.name().base();
    tested.folder = ClassFolder::destination(source_.name().folderNoSep(), root);
    classFile = ClassFolder::forSource(source_.name().folder(), tested.package, source_.name().base());
  }
  // Checked before the compile, so that a missing JUnit ends the test without compiling anything.
  if (!checkedJunit()) return;
  if (!source.empty() && !newerThan(classFile, source)) {
    compileSource();
    followSource();
    // A class that is still not newer than its source shows that the compile brought no new one;
    // running the tests would then run old code.
    if (!newerThan(classFile, source)) return;
  }
  TestRun::Request request;
  request.classpath = withClasspath(tested.folder);
  request.classes = {tested.qualifiedName};
  request.folder = tested.folder;
  // The sources come from the class's folder when no source belongs to it, else from the source's
  // folder.
  runTests(request, sourcesIn(source.empty() ? class_.name().folder() : source_.name().folder()));
}

std::optional<std::string> FileView::debuggerSourcepath() const {
  const PackageRoot::ClassFile classFile = PackageRoot::ofClassFile(class_.name());
  if (classFile.package.empty()) return std::nullopt;
  // The class's root comes first and the source's is added only when it differs: roots /p/out and
  // /p/src give "/p/out:/p/src", while equal roots appear once.
  std::string roots = classFile.folder;
  if (!source_.isEmpty()) {
    const std::optional<std::string> sourceRoot = PackageRoot::ofSource(source_.name());
    if (sourceRoot && *sourceRoot != roots) roots += ":" + *sourceRoot;
  }
  return PackageRoot::sourcepath(roots, theSettings().SOURCEPATH);
}

void FileView::edit() {
  std::string text = itemText(id::source);
  // A field of blanks only becomes empty here too, because find_first_not_of then returns npos and
  // erase removes the whole text.
  text.erase(0, text.find_first_not_of(' '));
  if (text.empty()) {
    if (NewSourcefileDlg(NewSourcefileDlg::NoFileNamed, &source_, this).doModal() != ui::IdOk) return;
    source_.showInField();
  }
  // Without a file the editor starts on its own.
  const Filespec file = ensureFile(source_, sourceFilter) == ui::IdOk ? source_.name() : Filespec();
  editFile(file);
  followSource();
}

void FileView::newFile() {
  if (NewSourcefileDlg(NewSourcefileDlg::NewFile, &source_, this).doModal() != ui::IdOk) return;
  source_.showInField();
  // The field now shows the new file, so edit() finds a name there and goes on to the editor.
  edit();
}

// Only the class field is read here; the source is taken as it was last read or chosen. The class
// path is the same folder, and the answer is true in every case.
bool FileView::jshellPlace(std::string& folder, std::string& classpath) {
  class_.readField();
  // A class of a package is found from its package root, as java runs it.
  if (!class_.isEmpty())
    folder = PackageRoot::ofClassFile(class_.name()).folder;
  else
    folder = source_.isEmpty() ? sys::currentFolder() : Filespec(source_.name().folderNoSep()).path();
  classpath = folder;
  return true;
}

// On success class_ holds what the field shows or what was chosen in the dialog, so callers use it
// without reading the field again.
bool FileView::classKnown() {
  if (ensureFile(class_, classFilter) == ui::IdOk) return true;
  ui::messageBox("No known .class file");
  return false;
}

bool FileView::htmlKnown() {
  if (ensureFile(html_, htmlFilter) == ui::IdOk) return true;
  ui::messageBox("no htm* file known");
  return false;
}

// The buttons act on the stored tab, which a tab outside the pages leaves without a page.
void FileView::pageButton(int button) {
  Settings& settings = theSettings();
  switch (settings.FILEVIEW_TAB) {
    case pageId::applicationIndex:
      // Browse returns before the check for a known file, as choosing one is its purpose.
      if (button == pageId::left) {
        browse(class_, classFilter);
        return;
      }
      if (!classKnown()) return;
      // A run makes the class's folder the default for the next dialog; a start under the debugger
      // leaves the default as it was.
      if (button == pageId::right) class_.setDefaultFolder(class_.name().folder());
      theSettings().saveOrKeep();
      if (button == pageId::middle)
        runJdb(class_, std::nullopt, debuggerSourcepath());
      else if (equalsIgnoringCase(class_.name().extension(), ".java"))
        runSource(class_);
      else
        runJava(class_);
      // An HTML file for the class is likely to be beside it, and browse tries the default folder
      // first.
      html_.setDefaultFolder(class_.name().folder());
      return;
    case pageId::appletIndex:
      if (button == pageId::left) {
        browse(html_, htmlFilter);
        return;
      }
      if (!htmlKnown()) return;
      if (button == pageId::right) html_.setDefaultFolder(html_.name().folder());
      theSettings().saveOrKeep();
      runAppletviewer(html_, button == pageId::middle);
      return;
    case pageId::utilitiesIndex:
      return utilitiesButton(button);
    default:
      return;
  }
}
