/*
 * Carries out the commands of the project panel on the current project, which is looked up in
 * theSettings() again for each command because New and Open replace it. Clicks arrive in
 * onPanelCommand, which passes each one to its own method or, for the buttons on the tab pages, to
 * pageButton. Much rests on the project's analysis: it is run before stale sources are compiled
 * and before a program is started, and the up-to-date flag it leaves decides in updateButtons what
 * is enabled. The compile buttons and test share compile, while editor starts wait in a queue that
 * editTimer_ works off one file at a time.
 */
#include "project/ProjectView.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "javasrc/ClassFolder.h"
#include "javasrc/CompileReport.h"
#include "javasrc/Compiler.h"
#include "javasrc/JavaSourcefile.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/ui/Interface.h"
#include "project/ProjMainClassDlg.h"
#include "project/ProjectContext.h"
#include "project/ProjectFilesDlg.h"
#include "project/SelectProjectDlg.h"
#include "resources/templates/ProjectViewIds.h"
#include "settings/Settings.h"
#include "tools/BatchLog.h"
#include "tools/ControlArrangement.h"
#include "tools/FileForSubprocess.h"
#include "tools/JUnit.h"
#include "tools/JavacRunner.h"

namespace {

namespace id = tpl::projectView;
namespace pageId = tpl::toolPage;
namespace panelId = tpl::toolPanel;
namespace barId = tpl::commandPanel;

// Each of these tables ends with the entry of id 0 and no text, so new tips go above it.
const ToolTip projectViewTips[] = {
    {id::newProject, "Create new Orvane project (Ctrl+N)"},
    {id::openProject, "Open existing Orvane project (Ctrl+O)"},
    {id::files, "Select files to be included in the project context"},
    {id::edit, "Start editor (for java source file editing)"},
    {id::compileAll, "Compile all java source files known in the current project context"},
    {id::compileChanged, "Compile only those java source files that have been affected by source code changes (F9)"},
    {panelId::tabs, ToolPanel::tabsToolTip},
    {0, nullptr},
};

const ToolTip applicationTips[] = {
    {pageId::left, "Select a class for execution (must have a public static void main() method!)"},
    {pageId::middle, "Execute application under debugger control"},
    {pageId::right, "Execute application (Ctrl+R)"},
    {pageId::field, "File name for executable class, optionally followed by runtime arguments"},
    {pageId::test, ToolPanel::testToolTip},
    {0, nullptr},
};

const ToolTip appletTips[] = {
    {pageId::middle, "Start appletviewer under debugger control"},
    {pageId::right, "Start appletviewer (Ctrl+R)"},
    {0, nullptr},
};

// Both lists must keep exactly three ids: onInitDialog and addFlatRows walk them through plain
// pointers with a fixed count of 3.
constexpr int projectButtons[] = {id::newProject, id::openProject, id::files};
constexpr int sourceButtons[] = {id::edit, id::compileAll, id::compileChanged};

ProjectContext* currentProject() { return theSettings().currentProject(); }

// The open project; none after the message.
ProjectContext* requiredProject() {
  ProjectContext* project = currentProject();
  if (!project) ui::messageBox(ProjectView::noProjectMessage);
  return project;
}

// Analyses the project; false after the message of a failure.
bool analysed(ProjectContext& project) {
  try {
    project.analyse();
    return true;
  } catch (const Orvaneexception& error) {
    ui::messageBox(error.message());
    return false;
  }
}

// The sources to compile, in the order of the up-to-date walk: from the last to the first.
std::vector<std::unique_ptr<FileForSubprocess>> sourcesToCompile(const ProjectContext& project, bool all) {
  std::vector<const JavaSourcefile*> chosen;
  if (all) {
    const auto& files = project.sources().files();
    for (auto file = files.rbegin(); file != files.rend(); ++file) chosen.push_back(file->get());
  } else {
    chosen = project.staleSources();
  }
  // The returned vector owns the entries. compile passes raw pointers to them on to the compiler,
  // so the vector has to outlive that run.
  std::vector<std::unique_ptr<FileForSubprocess>> entries;
  for (const JavaSourcefile* file : chosen) entries.push_back(std::make_unique<FileForSubprocess>(file->name().path()));
  return entries;
}

// The sources whose text makes them test classes, in the project's order.
std::vector<const JavaSourcefile*> testSources(const ProjectContext& project) {
  std::vector<const JavaSourcefile*> tests;
  for (const auto& file : project.sources().files())
    if (JUnit::isTestFile(file->name().path())) tests.push_back(file.get());
  return tests;
}

// Whether any source is a test class: the reading stops at the first.
bool hasTestSources(const ProjectContext& project) {
  return std::ranges::any_of(project.sources().files(),
                             [](const auto& file) { return JUnit::isTestFile(file->name().path()); });
}

}  // namespace

// Each timer start serves one file: the callback stops the timer first, and editNext starts it
// again only if files still wait, with the pause due by then.
ProjectView::ProjectView(ui::Dialog* parent)
    : ToolPanel(id::templateId, projectViewTips, parent), editTimer_([this] {
        editTimer_.stop();
        editNext();
      }) {}

ProjectView::~ProjectView() = default;

bool ProjectView::onInitDialog() {
  initPanel();
  ToolPage& application = page(pageId::applicationIndex);
  ToolPage& applet = page(pageId::appletIndex);
  application.setItemText(pageId::left, "Select");
  applet.showControl(pageId::left, false);
  applet.showControl(pageId::field, false);
  updateButtons();
  application.setToolTips(applicationTips);
  applet.setToolTips(appletTips);

  addPagePlacements(applet, Placement::Hide);
  for (const int* buttons : {projectButtons, sourceButtons})
    for (int i = 0; i < 3; ++i) addEverywhere(Placement::current(*this, buttons[i], Placement::Keep));
  addFlatRows();
  return true;
}

// FLAT: the two groups side by side on the level of the page buttons, the tab control (its tabs
// and one row) right of them, the bar beside it.
void ProjectView::addFlatRows() {
  ControlArrangement& flat = arrangement(PanelLayout::Flat);
  ToolPage& application = page(pageId::applicationIndex);
  const ui::Rect projectGroup = itemRect(panelId::placeholder);
  const ui::Rect sourceGroup = itemRect(panelId::sourceGroup);
  const ui::Rect pageBlock = {application.itemRect(pageId::left).left, application.itemRect(pageId::left).top,
                              application.itemRect(pageId::field).right, application.itemRect(pageId::field).bottom};
  const int top = 2, gap = 4;

  Placement& tabs = *flat.find(*this, panelId::tabs);
  const int pageWidth = flat.find(application)->rect.width();
  // The tab control gives up the height of the page block and takes one button row plus 2 instead:
  // with a button of 24, a control of 80 and a block of 50 it becomes 24 + 80 + 2 - 50 = 56 high.
  tabs.setSize(pageWidth + 4, itemRect(id::newProject).height() + tabs.rect.height() + 2 - pageBlock.height());
  tabs.moveTo(gap + projectGroup.width() + gap + sourceGroup.width() + gap, top);

  // The groups are lined up with the bottom edge of the tabs, which must therefore be placed
  // first. With tabs from 2 to 58 and a group 40 high, groupTop is 18; a button that sat 12 below
  // the top of its group then gets rowTop 30.
  const int groupTop = tabs.rect.bottom - projectGroup.height();
  const int rowTop = groupTop + itemRect(id::newProject).top - projectGroup.top;
  // Moves a group's frame and its three buttons, keeping each button's distance from the frame's
  // left edge: a frame moved from 10 to 108 takes a button from 18 to 116. The right edge it
  // returns is where the gap before the next group begins.
  auto moveGroup = [&](int group, const int* buttons, int left) {
    const ui::Rect old = itemRect(group);
    flat.find(*this, group)->moveTo(left, groupTop);
    for (int i = 0; i < 3; ++i)
      flat.find(*this, buttons[i])->moveTo(left + itemRect(buttons[i]).left - old.left, rowTop);
    return left + old.width();
  };
  const int projectRight = moveGroup(panelId::placeholder, projectButtons, gap);
  moveGroup(panelId::sourceGroup, sourceButtons, projectRight + gap);

  Placement& bar = *flat.find(this->bar(PanelLayout::Flat));
  // The top of the bar lies one button height above the row of buttons, but not above 0.
  bar.moveTo(tabs.rect.right + gap, std::max(0, rowTop - itemRect(id::edit).height()));
  flat.find(*parent())->setSize(bar.rect.right + 8, std::max({tabs.rect.bottom, bar.rect.bottom}) + 4);
}

int ProjectView::keyButton(Key key) const {
  return key == Key::Open ? id::openProject : key == Key::New ? id::newProject : id::compileChanged;
}

void ProjectView::setTitle() {
  const ProjectContext* project = currentProject();
  if (project && layoutCode() != PanelLayout::Vertical)
    parent()->setCaption(title() + " - project " + project->file().quoted());
  else
    parent()->setCaption(title());
}

void ProjectView::onPanelCommand(int controlId, ui::Notify code) {
  // The tab control is settled here, before the filter for clicks below, which would otherwise
  // swallow its page change.
  if (controlId == panelId::tabs) {
    if (code != ui::Notify::SelChange) return;
    showSelectedPage();
    return updateButtons();
  }
  if (code != ui::Notify::Clicked) return;
  switch (controlId) {
    case id::newProject:
      return newProject();
    case id::openProject:
      return openProject();
    case id::files:
      return files();
    case id::edit:
      return edit();
    case id::compileChanged:
      return compile(false);
    case id::compileAll:
      return compile(true);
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

// To be called after whatever changes the project or its analysis. It does not analyse, but reads
// the flag that the last analysis left, so the run commands test again before they start. For
// example, with sources and a main class but one stale file, editing, compiling and testing are
// enabled, while run, debug and the class field are not.
void ProjectView::updateButtons() {
  const ProjectContext* project = currentProject();
  const bool open = project != nullptr;
  const bool hasFiles = open && !project->sources().empty();
  // A project without sources counts as not up to date here, whatever allUpToDate says, so run and
  // debug stay off.
  const bool upToDate = hasFiles && project->allUpToDate();
  const bool hasMain = open && !project->mainClass.empty();
  const bool multi = open && project->multiMain;
  for (int code : {PanelLayout::Vertical, PanelLayout::Horizontal, PanelLayout::Flat})
    bar(code).enableItem(barId::settings, open);
  for (int button : sourceButtons) enableItem(button, hasFiles);
  enableItem(id::files, open);
  ToolPage& application = page(pageId::applicationIndex);
  application.enableItem(pageId::right, upToDate && hasMain);
  application.enableItem(pageId::middle, upToDate && hasMain);
  application.enableItem(pageId::left, multi && hasFiles);
  application.enableItem(pageId::test, hasFiles);
  application.enableItem(pageId::field, upToDate && hasMain);
  // Without a main class the field keeps its old text, so New and Open clear it themselves.
  if (hasMain) application.setItemText(pageId::field, project->mainClass);
  markAppletviewer();
}

bool ProjectView::appletRunnable() {
  const ProjectContext* project = theSettings().currentProject();
  return project && !project->sources().empty() && project->allUpToDate() && !project->htmlFile.empty();
}

void ProjectView::adoptProject(const std::string& path) {
  Settings& settings = theSettings();
  try {
    // The new project is built before setCurrentProject is called, so when its file can't be
    // opened, the project open so far stays current.
    settings.setCurrentProject(std::make_unique<ProjectContext>(path, ProjectContext::Open));
  } catch (const Orvanefile::FileNotOpenE& error) {
    return ui::messageBox(error.message() + "\nCan't open project file.");
  } catch (const ProjectContext::NotAProjectFileE& error) {
    return ui::messageBox(error.message());
  }
  // A project whose analysis fails stays open, its commands enabled as far as it allows.
  if (!analysed(*currentProject())) return updateButtons();
  projectOpened(path);
  resetFileViewTargets();
  currentProject()->takeValuesAsSaved();
  selectProjectPage();
  updateButtons();
  if (otherView()) otherView()->switchView();
}

void ProjectView::projectOpened(const std::string& path) {
  recordRecentProject(path);
  // The project's compiles run in its folder; javac gets ready there meanwhile.
  JavacRunner::prepareFor(Filespec(path).folder());
}

void ProjectView::continueOrClose(const std::string& question, const char* noneMessage) {
  Settings& settings = theSettings();
  const ProjectContext* project = settings.currentProject();
  if (!project) return ui::messageBox(noneMessage);
  // Yes leaves the open project as it is. The path is added here, so the callers' texts stop short
  // of it and end in a blank.
  if (ui::askYesNo(question + project->file().quoted() + " ?")) return;
  // With the project gone, the configuration is read again, so that the session goes on with the
  // user's own settings.
  settings.setCurrentProject(nullptr);
  settings.readConfiguration();
}

void ProjectView::resetFileViewTargets() {
  Settings& settings = theSettings();
  // Needs an open project; the callers make sure of one.
  const std::string folder = currentProject()->file().folder();
  for (FileForSubprocess* target : {&settings.FILEVIEW_SOURCE, &settings.FILEVIEW_CLASS, &settings.FILEVIEW_HTML}) {
    target->clear(false);
    target->setDefaultFolder(folder);
    // The file view's fields show the emptied targets.
    target->showInField();
  }
}

void ProjectView::selectProjectPage() {
  const ProjectContext* project = currentProject();
  const bool applet = project && project->mainClass.empty() && !project->htmlFile.empty();
  selectPage(applet ? pageId::appletIndex : pageId::applicationIndex);
}

void ProjectView::rearrange() {
  updateButtons();
  theSettings().WINDOW_POSITION.apply();
  applyArrangement();
}

void ProjectView::newProject() {
  Settings& settings = theSettings();
  settings.saveIfMoved();
  ui::FileDialogOptions options;
  options.save = true;
  options.defaultExtension = "jdp";
  options.filter = ProjectContext::fileFilter;
  options.overwritePrompt = true;
  if (!settings.LAST_PROJECT_FILE.empty()) options.initialFolder = Filespec(settings.LAST_PROJECT_FILE).folder();
  const std::vector<std::string> chosen = ui::fileDialog(options);
  bool created = false;
  if (!chosen.empty()) {
    try {
      // The file is written by the first save, once the user has chosen it and any overwrite
      // question has been answered.
      auto project = std::make_unique<ProjectContext>(chosen.front(), ProjectContext::Create);
      settings.setCurrentProject(std::move(project));
      currentProject()->save();
      created = true;
    } catch (const Orvanefile::FileNotOpenE& error) {
      ui::messageBox(error.message() + "\nCan't create project file.");
    }
  }
  if (created) {
    files();
    // Removes the class name of the project open before. If files has given the new project a main
    // class, updateButtons, called through rearrange, puts that one in.
    page(pageId::applicationIndex).setItemText(pageId::field, "");
    projectOpened(chosen.front());
    resetFileViewTargets();
  } else {
    continueOrClose("No new project created. Continue with ", "No project created.");
  }
  rearrange();
}

void ProjectView::openProject() {
  Settings& settings = theSettings();
  settings.saveIfMoved();
  SelectProjectDlg dialog(this);
  bool opened = false;
  // OK with nothing selected leaves the path empty and counts as no project opened.
  if (dialog.doModal() == ui::IdOk && !dialog.projectFile().empty()) {
    try {
      settings.setCurrentProject(std::make_unique<ProjectContext>(dialog.projectFile(), ProjectContext::Open));
      opened = true;
    } catch (const Orvanefile::FileNotOpenE& error) {
      ui::messageBox(error.message() + "\nCan't open project file.");
    } catch (const ProjectContext::NotAProjectFileE& error) {
      ui::messageBox(error.message());
    }
  }
  if (opened) {
    page(pageId::applicationIndex).setItemText(pageId::field, "");
    projectOpened(dialog.projectFile());
  } else {
    continueOrClose("No new project opened. Continue with ", "No project opened.");
  }
  // Runs for the project just opened and equally for the old one that the user chose to go on
  // with. After closing there is none, and only rearrange follows.
  if (ProjectContext* project = currentProject()) {
    if (project->sources().empty()) ui::messageBox(noSourcesMessage);
    if (analysed(*project)) {
      resetFileViewTargets();
      project->takeValuesAsSaved();
      selectProjectPage();
    }
  }
  rearrange();
}

void ProjectView::files() {
  ProjectContext* project = requiredProject();
  if (!project) return;
  if (ProjectFilesDlg(*project, this).doModal() == ui::IdOk) project->save();
  // Runs after Cancel too. The result is not needed, because updateButtons works with whatever
  // state a failed analysis leaves.
  analysed(*project);
  selectProjectPage();
  updateButtons();
  theSettings().saveIfMoved();
}

void ProjectView::edit() {
  theSettings().saveIfMoved();
  const ProjectContext* project = requiredProject();
  if (!project) return;
  std::deque<Filespec> chosen;
  // Either every source is opened, the last one first, or those picked in a dialog. A cancelled
  // dialog hands on an empty list, which starts no editor.
  if (theSettings().EDITOR_OPEN_ALL) {
    const auto& files = project->sources().files();
    for (auto file = files.rbegin(); file != files.rend(); ++file) chosen.push_back((*file)->name());
  } else {
    ui::FileDialogOptions options;
    options.filter = sourceFilter;
    options.initialName = "*.java";
    options.initialFolder = project->folder();
    options.mustExist = true;
    options.multiple = true;
    for (const std::string& path : ui::fileDialog(options)) chosen.emplace_back(path);
  }
  startEditing(std::move(chosen));
}

// Replaces the queue, so files still waiting from an earlier Edit are dropped, even when the new
// list is empty. The first file starts at once: with three files, the second follows 800 ms after
// it and the third 200 ms after the second, since editNext shortens the pause once the long one
// has been used.
void ProjectView::startEditing(std::deque<Filespec> files) {
  editTimer_.stop();
  editQueue_ = std::move(files);
  editPauseMs_ = firstEditPauseMs;
  editNext();
}

// One editor start; the next one follows on the timer, so the window stays responsive.
void ProjectView::editNext() {
  if (editQueue_.empty()) return;
  const Filespec file = editQueue_.front();
  editQueue_.pop_front();
  bool started = false;
  try {
    started = editFile(file);
  } catch (const Orvaneexception& error) {
    ui::messageBox(error.message());
  }
  // One failed start, by false or by exception, ends the round, so an editor that can't be started
  // does not bring a message for each remaining file.
  if (!started) editQueue_.clear();
  if (editQueue_.empty()) return;
  editTimer_.start(editPauseMs_);
  editPauseMs_ = laterEditPauseMs;
}

// The steps are: build the class path, analyse, choose the sources, run javac, analyse again. test
// reads the up-to-date flag as soon as this returns, so the compile must be finished by then.
void ProjectView::compile(bool all) {
  theSettings().saveIfMoved();
  ProjectContext* project = requiredProject();
  if (!project) return;
  try {
    CompileReport::run([project, all] {
      // With a test class among the sources, the one javac run compiles against JUnit.
      const std::string classpath = project->classpath();
      // If JUnit yields no class path, the project's own is used and javac reports the names it
      // can't find.
      Compiler compiler(
          !hasTestSources(*project) ? classpath : JUnit::javacClasspath(classpath, theSettings()).value_or(classpath));
      // Brings the project's view of its files up to date before the stale ones are chosen.
      project->analyse();
      const auto chosen = sourcesToCompile(*project, all);
      std::vector<FileForSubprocess*> sources;
      for (const auto& source : chosen) sources.push_back(source.get());
      // One javac run in the project folder, the sources by their paths from there.
      const bool wroteOutput = !sources.empty() && compiler.compile(sources, BatchLog::afresh, project->folder());
      // The all-up-to-date flag follows what javac made.
      project->analyse();
      // With nothing to compile, javac is not run and the report is a default outcome with 0
      // files; subject and project are filled in either way.
      CompileReport::Outcome outcome =
          sources.empty() ? CompileReport::Outcome{} : CompileReport::of(compiler, wroteOutput);
      outcome.subject = "project " + project->file().base();
      outcome.files = static_cast<int>(sources.size());
      outcome.project = true;
      return outcome;
    });
  } catch (const Orvaneexception& error) {
    ui::messageBox(error.message());
  }
  updateButtons();
}

// Every test class of the project, after Compile changed; a compile that fails runs none.
void ProjectView::test() {
  ProjectContext* project = requiredProject();
  if (!project) return;
  const std::vector<const JavaSourcefile*> tests = testSources(*project);
  if (tests.empty()) return ui::messageBox(JUnit::noTestClassesMessage);
  if (!checkedJunit()) return;
  compile(false);
  // compile returns nothing, so the flag left by its second analysis tells whether it worked.
  if (!project->allUpToDate()) return;
  TestRun::Request request;
  request.classpath = project->classpath();
  request.folder = project->folder();
  // The analysis of the compile knows their packages.
  for (const JavaSourcefile* source : tests) {
    const std::string name = source->name().base();
    // HelloTest.java in package demo gives demo.HelloTest, in the default package plain HelloTest.
    request.classes.push_back(source->package().empty() ? name : source->package() + "." + name);
  }
  // A project's sources lie anywhere below its folder; the results window may outlive the project.
  std::vector<std::pair<std::string, Filespec>> sources;
  for (const auto& source : project->sources().files()) sources.emplace_back(source->package(), source->name());
  runTests(request, [sources](const std::string& package, const std::string& fileName) -> std::optional<Filespec> {
    // Both parts must match, as two packages may each have a Util.java.
    for (const auto& [sourcePackage, name] : sources)
      if (name.name() == fileName && sourcePackage == package) return name;
    return std::nullopt;
  });
}

void ProjectView::pageButton(int button) {
  switch (shownIndex()) {
    case pageId::applicationIndex:
      if (button == pageId::left) return selectMainClass();
      // The middle button is the debugger's on both run pages, so the comparison serves as the
      // debug flag.
      return runApplication(button == pageId::middle);
    case pageId::appletIndex:
      // onInitDialog hides the left button on this page, so there is nothing to do for it.
      if (button == pageId::left) return;
      return runApplet(button == pageId::middle);
    case pageId::utilitiesIndex:
      return utilitiesButton(button);
    default:
      return;
  }
}

bool ProjectView::jshellPlace(std::string& folder, std::string& classpath) {
  const ProjectContext* project = requiredProject();
  if (!project) return false;
  // Both results are set only on success; on false the caller's strings are as they were.
  folder = project->folder();
  classpath = project->classpath();
  return true;
}

void ProjectView::selectMainClass() {
  theSettings().saveIfMoved();
  ProjectContext* project = requiredProject();
  if (!project) return;
  if (ProjMainClassDlg(*project, this).doModal() == ui::IdOk) project->save();
  updateButtons();
}

void ProjectView::runApplication(bool debug) {
  ProjectContext* project = requiredProject();
  if (!project) return;
  try {
    const std::string sourcepath = debug ? project->sourcepath() : std::string();
    // The buttons show the state of the last analysis, and a source may have been edited since, so
    // the state is tested again before the start.
    project->analyse();
    if (!project->allUpToDate()) {
      updateButtons();
      return ui::messageBox(notUpToDateMessage);
    }
    FileForSubprocess entry(page(pageId::applicationIndex), pageId::field);
    // The class file lies where the up-to-date test found it: demo.Hello names demo.Hello.class there.
    entry.setPath(ClassFolder::forPackage(""), entry.name().name() + ".class");
    if (debug)
      runJdb(entry, project->classpath(), sourcepath);
    else
      runJava(entry, project->classpath());
    theSettings().saveIfMoved();
  } catch (const Orvaneexception& error) {
    ui::messageBox(error.message());
  }
}

void ProjectView::runApplet(bool debug) {
  theSettings().saveIfMoved();
  ProjectContext* project = requiredProject();
  if (!project) return;
  if (project->htmlFile.empty()) return ui::messageBox("No html file defined for this project.");
  try {
    project->analyse();
    if (!project->allUpToDate()) {
      updateButtons();
      return ui::messageBox(notUpToDateMessage);
    }
    // The viewer is started from the project folder, so a folder that can't be entered ends the
    // command here.
    if (!sys::changeFolder(project->folder())) return ui::messageBox("Can't access project directory.");
    runAppletviewer(FileForSubprocess(project->folder(), project->htmlFile), debug);
  } catch (const Orvaneexception& error) {
    ui::messageBox(error.message());
  }
}
