#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "app/LauncherArguments.h"
#include "app/MainPanelDlg.h"
#include "app/StatusLine.h"
#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "javasrc/JavaSourcefile.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/ui/BatchWait.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "project/ProjectView.h"
#include "resources/templates/CommandPanelIds.h"
#include "resources/templates/FileViewIds.h"
#include "resources/templates/MainPanelIds.h"
#include "resources/templates/ProjectViewIds.h"
#include "settings/Settings.h"
#include "support/LauncherRecords.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tools/BatchLog.h"
#include "tools/FileForSubprocess.h"
#include "tools/FileView.h"
#include "tools/JUnit.h"
#include "tools/JdkTool.h"
#include "tools/TestResultsWindow.h"
#include "resources/templates/SettingsDialogIds.h"
#include "resources/templates/TestResultsIds.h"

namespace fs = std::filesystem;
using Kind = ui::testing::Record::Kind;
using Words = std::vector<std::string>;

namespace {

namespace id = tpl::projectView;
namespace pageId = tpl::toolPage;
namespace barId = tpl::commandPanel;

// The project dialogs by template, driven through what every version of them offers.
constexpr int projectFilesDialog = 159;
constexpr int mainClassDialog = 160;
constexpr int selectProjectDialog = 181;
constexpr int selectProjectBrowse = 1161;

// The main window with both views linked, the project view in front, as the main panel makes it.
class MainWindowStandIn : public ui::Dialog {
 public:
  MainWindowStandIn() : ui::Dialog(tpl::mainPanel::templateId) {}
  void onOK() override { endDialog(ui::IdOk); }
};

class ProjectViewTest : public ::testing::Test {
 protected:
  ProjectViewTest() : folder(testenv::freshFolder("project view") / "demo"), workingFolder(sys::currentFolder()) {
    fs::create_directories(folder);
    Settings& settings = theSettings();
    settings.resetAll();
    settings.JAVA_PATH = JdkTool::installedToolsFolder();
    settings.DISPLAY_NOTEPAD = 0;
    settings.EDITOR_TARGET = testenv::sourceDir() + "/tests/fixtures/batch/record-run";
    settings.RECENT_PROJECTS = TokenString();
    settings.saveConfiguration();
    setenv("ORVANE_TEST_RECORD", (folder / "log shown").c_str(), 1);
  }
  ~ProjectViewTest() override {
    unsetenv("ORVANE_TEST_RECORD");
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
    sys::changeFolder(workingFolder);
  }

  // Runs `action` while the main window is open with both views, the project view in front.
  void run(const std::function<void()>& action) {
    script->onDialog(main.templateId(), [this, &action](ui::Dialog&) {
      files.create(main);
      view.create(main);
      files.linkOtherView(&view, "Projectview");
      view.linkOtherView(&files, "Fileview");
      files.showWindow(false);
      view.applyArrangement();
      view.showWindow(true);
      action();
      if (!main.hasEnded()) main.endDialog(ui::IdCancel);
    });
    main.doModal();
  }
  // Clicks a button of the view, a page or a bar, and lets the posted command arrive.
  static void press(ui::Dialog& holder, int controlId) {
    holder.clickButton(controlId);
    QCoreApplication::processEvents();
  }
  ToolPage& application() { return view.page(pageId::applicationIndex); }

  // A project file in the folder with these sources, written and made the current project.
  ProjectContext& openProject(const std::string& name, const std::string& sources) {
    const std::string path = (folder / name).string();
    {
      ProjectContext created(path, ProjectContext::Create);
      created.sources().fromString(sources);
      created.save();
    }
    theSettings().setCurrentProject(std::make_unique<ProjectContext>(path, ProjectContext::Open));
    return *theSettings().currentProject();
  }
  // A source written a while ago: the up-to-date test compares whole seconds.
  void writeSource(const std::string& name, const std::string& text) {
    testenv::writeFile(folder / name, text);
    testenv::backdate(folder / name, 10);
  }
  // The Files dialog answers OK after the project's sources became these.
  void filesDialogSets(const std::string& sources) {
    script->onDialog(projectFilesDialog, [sources](ui::Dialog& dialog) {
      theSettings().currentProject()->sources().fromString(sources);
      dialog.endDialog(ui::IdOk);
    });
  }
  Words recentProjects() {
    Settings stored;
    stored.readConfiguration();
    Words list;
    for (int i = 0; i < stored.RECENT_PROJECTS.count(); ++i) list.push_back(stored.RECENT_PROJECTS.get(i));
    return list;
  }

  WinApp app;
  ui::testing::ScriptedUi script;
  MainWindowStandIn main;
  FileView files{&main};
  ProjectView view{&main};
  const fs::path folder;
  const std::string workingFolder;
};

const char helloSource[] =
    "public class Hello { public static void main(String[] a) { System.out.println(\"Hello\"); } }\n";

// A New or Open that makes no project asks whether to go on with the open one; No closes it
// and the configuration file's values come back. Without an open project it only says so.
TEST_F(ProjectViewTest, ContinueWithQuestionsOfAFailedNewAndOpen) {
  struct Case {
    int button;
    bool projectOpen;
    bool answer;
    std::string shown;
  } cases[] = {
      {id::newProject, true, false, "No new project created. Continue with "},
      {id::newProject, true, true, "No new project created. Continue with "},
      {id::openProject, true, false, "No new project opened. Continue with "},
      {id::openProject, true, true, "No new project opened. Continue with "},
      {id::newProject, false, false, "No project created."},
      {id::openProject, false, false, "No project opened."},
  };
  writeSource("Hello.java", helloSource);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.button) + (c.answer ? " yes" : " no"));
    theSettings().setCurrentProject(nullptr);
    if (c.projectOpen) openProject("Old.jdp", "Hello.java").mainClass = "Hello";
    theSettings().JAVAC_DEPRECATION = 1;  // the project's own value
    script->clear();
    if (c.button == id::newProject) script->answerFiles({});  // the file dialog cancelled
    script->onDialog(selectProjectDialog, [](ui::Dialog& dialog) { dialog.clickButton(ui::IdCancel); });
    if (c.projectOpen) c.answer ? script->answerYes() : script->answerNo();
    run([&] { press(view, c.button); });
    if (!c.projectOpen) {
      EXPECT_EQ(script->messages(), Words{c.shown});
      continue;
    }
    EXPECT_EQ(script->texts(Kind::Question), Words{c.shown + Filespec((folder / "Old.jdp").string()).quoted() + " ?"});
    EXPECT_EQ(theSettings().currentProject() != nullptr, c.answer);
    EXPECT_EQ(theSettings().JAVAC_DEPRECATION, c.answer ? 1 : 0);
  }
}

// New asks for the file, writes the project, goes straight into the Files dialog and heads the
// recent projects; the class field is empty, the file view's targets start in the project folder
// and the title names the project in HORIZONTAL and FLAT.
TEST_F(ProjectViewTest, NewProjectGoesIntoTheFilesDialog) {
  writeSource("Hello.java", helloSource);
  const fs::path path = folder / "New Demo.jdp";
  Settings& settings = theSettings();
  settings.FILEVIEW_SOURCE.setPath("/elsewhere/Old.java");
  settings.FILEVIEW_CLASS.setPath("/elsewhere/Old.class");
  // The new project starts from the configuration file's values.
  settings.PANEL_LAYOUT.set(PanelLayout::Horizontal);
  settings.saveConfiguration();
  script->answerFiles({path.string()});
  filesDialogSets("Hello.java");
  run([&] {
    application().setItemText(pageId::field, "typed");
    press(view, id::newProject);
    EXPECT_EQ(main.caption(), std::string(tpl::mainPanel::caption) + " - project \"" + path.string() + "\"");
    EXPECT_EQ(files.itemText(tpl::fileView::source), "");
  });
  EXPECT_EQ(script->texts(Kind::Dialog), (Words{std::to_string(main.templateId()), "159"}));
  EXPECT_TRUE(script->messages().empty()) << script->messages().front();
  ASSERT_NE(settings.currentProject(), nullptr);
  EXPECT_EQ(settings.currentProject()->mainClass, "Hello");
  EXPECT_NE(testenv::readFile(path).find("PROJECT_SOURCES  Hello.java\n"), std::string::npos);
  EXPECT_EQ(recentProjects(), Words{path.string()});
  EXPECT_TRUE(settings.FILEVIEW_CLASS.isEmpty());
  EXPECT_EQ(settings.FILEVIEW_CLASS.defaultFolder(), folder.string() + "/");
}

// Only a file with a project block is a project: another one is refused and left as it was.
TEST_F(ProjectViewTest, OpenRefusesAFileThatIsNoProject) {
  const std::string configuration = testenv::readFile(theSettings().configurationFile());
  testenv::writeFile(folder / "notes.jdp", "just some text\nPROJECT_SOURCESX\n");
  struct Case {
    std::string path;
    std::string bytes;
  } cases[] = {{theSettings().configurationFile(), configuration},
               {(folder / "notes.jdp").string(), "just some text\nPROJECT_SOURCESX\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    script->clear();
    script->onDialog(selectProjectDialog, [](ui::Dialog& dialog) { dialog.clickButton(selectProjectBrowse); });
    script->answerFiles({c.path});
    run([&] { press(view, id::openProject); });
    EXPECT_EQ(script->messages(),
              (Words{Filespec(c.path).quoted() + "\nis not an Orvane project file.", "No project opened."}));
    EXPECT_EQ(testenv::readFile(c.path), c.bytes);
    EXPECT_EQ(theSettings().currentProject(), nullptr);
  }
  EXPECT_TRUE(recentProjects().empty());
}

// Open makes the project current and heads the recent projects, newest first; a project with
// only an HTML file opens on the applet page, one with a main class on the application page.
TEST_F(ProjectViewTest, OpenChoosesThePageAndRecordsTheRecentProjects) {
  writeSource("Hello.java", helloSource);
  writeSource("Util.java", "public class Util {}\n");
  openProject("Applet.jdp", "Util.java").htmlFile = "page.html";
  theSettings().currentProject()->save();
  openProject("Main.jdp", "Hello.java");
  theSettings().setCurrentProject(nullptr);
  struct Case {
    std::string name;
    int page;
  } cases[] = {{"Applet.jdp", pageId::appletIndex}, {"Main.jdp", pageId::applicationIndex}};
  run([&] {
    for (const Case& c : cases) {
      script->onDialog(selectProjectDialog, [](ui::Dialog& dialog) { dialog.clickButton(selectProjectBrowse); });
      script->answerFiles({(folder / c.name).string()});
      press(view, id::openProject);
      EXPECT_EQ(view.shownIndex(), c.page) << c.name;
    }
  });
  EXPECT_TRUE(script->messages().empty());
  EXPECT_EQ(recentProjects(), (Words{(folder / "Main.jdp").string(), (folder / "Applet.jdp").string()}));
}

// A project file is written only when one of its values changes: opening it from the command
// line, compiling (which saves first) and closing Orvane leave a file written by hand as it
// is; a new main class is written.
TEST_F(ProjectViewTest, OpeningCompilingAndClosingLeaveTheFileAsItIsAndANewMainClassIsWritten) {
  writeSource("Hello.java", helloSource);
  const fs::path file = folder / "Hand.jdp";
  // Lines that a save would write otherwise, and most settings missing.
  const std::string byHand = "REM by hand\r\nPROJECT_SOURCES  Hello.java\r\nCLASS_WITH_MAIN  Hello\r\njavac_debug  on\r\n";
  testenv::writeFile(file, byHand);
  {
    MainPanelDlg panel(file.string());
    panel.open();
    ASSERT_NE(theSettings().currentProject(), nullptr);
    press(*panel.projectView(), id::compileAll);
    EXPECT_TRUE(fs::exists(folder / "Hello.class"));
    panel.endProgram(0);
  }
  EXPECT_EQ(script->texts(Kind::EndProcess), Words{"0"});
  EXPECT_EQ(testenv::readFile(file), byHand);

  theSettings().currentProject()->mainClass = "Other";
  theSettings().save();
  EXPECT_NE(testenv::readFile(file).find("\nCLASS_WITH_MAIN  Other\n"), std::string::npos);
  EXPECT_NE(testenv::readFile(file).find("\nJAVAC_DEBUG  ON\n"), std::string::npos);
  EXPECT_TRUE(script->messages().empty()) << script->messages().front();
}

// With multi-main on, Select lets the user pick the class, which the project keeps.
TEST_F(ProjectViewTest, MultiMainSelectsTheClassByHand) {
  writeSource("Hello.java", helloSource);
  writeSource("Other.java", "public class Other { public static void main(String[] a) {} }\n");
  ProjectContext& project = openProject("Multi.jdp", "Hello.java;Other.java");
  project.multiMain = 1;
  run([&] {
    press(view, id::compileAll);
    EXPECT_FALSE(application().isItemEnabled(pageId::right));
    EXPECT_TRUE(application().isItemEnabled(pageId::left));
    script->onDialog(mainClassDialog, [](ui::Dialog& dialog) {
      theSettings().currentProject()->mainClass = "Other";
      dialog.endDialog(ui::IdOk);
    });
    press(application(), pageId::left);
    EXPECT_EQ(application().itemText(pageId::field), "Other");
    EXPECT_TRUE(application().isItemEnabled(pageId::right));
  });
  EXPECT_NE(testenv::readFile(folder / "Multi.jdp").find("CLASS_WITH_MAIN  Other\n"), std::string::npos);
}

// Compile changed with every class up to date runs no javac (which, verbose, would write a log)
// and sounds success; Run with a stale class refuses and leaves Run and Debug disabled.
TEST_F(ProjectViewTest, UpToDateCompileAndStaleRun) {
  writeSource("Hello.java", helloSource);
  openProject("Hello.jdp", "Hello.java");
  Settings& settings = theSettings();
  settings.JAVAC_SOUND_ONSUCCESS = 1;
  settings.JAVAC_SOUND_ONERROR = 1;
  run([&] {
    press(view, id::compileAll);
    EXPECT_TRUE(application().isItemEnabled(pageId::right));
    settings.JAVAC_VERBOSE = 1;
    script->clear();
    press(view, id::compileChanged);
    EXPECT_EQ(script->texts(Kind::Beep), Words{"information"});
    EXPECT_FALSE(fs::exists(folder / "log shown"));

    fs::last_write_time(folder / "Hello.java", fs::last_write_time(folder / "Hello.class") + std::chrono::seconds(5));
    press(application(), pageId::right);
    EXPECT_EQ(script->messages(), Words{ProjectView::notUpToDateMessage});
    EXPECT_FALSE(application().isItemEnabled(pageId::right));
    EXPECT_FALSE(application().isItemEnabled(pageId::middle));
  });
}

// Run looks for the class where the up-to-date test found it: a destination of "." is the project
// folder, whatever the current folder is.
TEST_F(ProjectViewTest, RunStartsInTheProjectsClassFolder) {
  writeSource("Hello.java", helloSource);
  openProject("Hello.jdp", "Hello.java");
  theSettings().JAVAC_DESTINATION = ".";
  const fs::path record = folder / "java launcher";
  run([&] {
    press(view, id::compileAll);
    ASSERT_TRUE(application().isItemEnabled(pageId::right)) << testenv::readFile(app.batchLog().path());
    sys::changeFolder(folder.parent_path().string());
    const testenv::ScopedVariable recorder("ORVANE_TEST_RECORD", record.string());
    const testenv::ScopedVariable launcher("ORVANE_LAUNCHER",
                                           testenv::sourceDir() + "/tests/fixtures/batch/record-run");
    press(application(), pageId::right);
    ASSERT_TRUE(standin::waitForFile(record));
    EXPECT_NE(standin::lines(record).back().find(LauncherArguments::token("DEFAULTDIR", folder.string() + "/")),
              std::string::npos)
        << standin::lines(record).back();
  });
  EXPECT_TRUE(script->messages().empty()) << script->messages().front();
}

// With EDITOR_OPEN_ALL the editor starts once per source, from the last; the window keeps
// running between the starts, which follow on a timer.
TEST_F(ProjectViewTest, EditStartsTheEditorForEverySource) {
  for (const char* name : {"A.java", "B.java", "C.java"}) writeSource(name, "class X {}\n");
  openProject("Edit.jdp", "A.java;B.java;C.java");
  theSettings().EDITOR_OPEN_ALL = 1;
  const fs::path record = folder / "editor";
  Words started;
  run([&] {
    const testenv::ScopedVariable recorder("ORVANE_TEST_RECORD", record.string());
    QElapsedTimer clock;
    clock.start();
    press(view, id::edit);
    EXPECT_TRUE(view.editing());
    // Each start writes the record anew once the stand-in editor has run.
    while (started.size() < 3 && clock.elapsed() < 30000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (!fs::exists(record)) continue;
      started.push_back(standin::lines(record).back());
      fs::remove(record);
    }
    // Coarse timers may fire a little early.
    EXPECT_GE(clock.elapsed(), (ProjectView::firstEditPauseMs + ProjectView::laterEditPauseMs) * 9 / 10);
  });
  EXPECT_EQ(started, (Words{(folder / "C.java").string(), (folder / "B.java").string(), (folder / "A.java").string()}));
}

// The project view draws within its window in all three arrangements, on every tab.
TEST_F(ProjectViewTest, TheThreeArrangementsLayOutCleanly) {
  writeSource("Hello.java", helloSource);
  openProject("Hello.jdp", "Hello.java");
  run([&] {
    for (int code : {PanelLayout::Vertical, PanelLayout::Horizontal, PanelLayout::Flat}) {
      theSettings().PANEL_LAYOUT.set(code);
      view.applyArrangement();
      for (int tab = 0; tab < pageId::pageCount; ++tab) {
        view.selectPage(tab);
        EXPECT_EQ(ui::layoutProblems(main), std::vector<std::string>{}) << code << " " << tab;
      }
      EXPECT_EQ(view.bar(code).isWindowVisible(), true);
    }
  });
}

// A new project of three files in a package, one extending another, compiled all; after the
// superclass's source changes, Compile changed compiles exactly it and its subclass, in one javac
// run; Run prints the program's line in a launcher console, Debug starts jdb with the folder in
// which the package begins as source path.
TEST_F(ProjectViewTest, CompileChangedCompilesTheStaleFilesInOneRunThenRunAndDebug) {
  writeSource("Base.java", "package demo;\npublic class Base { String text() { return \"Hello from demo\"; } }\n");
  writeSource("Sub.java",
              "package demo;\npublic class Sub extends Base {\n"
              "  public static void main(String[] a) { System.out.println(new Sub().text()); }\n}\n");
  writeSource("Other.java", "package demo;\npublic class Other {}\n");
  const fs::path classes = folder / "demo";  // javac -d . in the project folder
  const fs::path console = folder / "console script";
  testenv::writeFile(console, "# no answers\n");
  script->answerFiles({(folder / "Demo.jdp").string()});
  filesDialogSets("Base.java;Sub.java;Other.java");
  std::string log;
  run([&] {
    press(view, id::newProject);
    press(view, id::compileAll);
    ASSERT_TRUE(fs::exists(classes / "Other.class")) << testenv::readFile(app.batchLog().path());
    // The classes a while after their sources, the superclass's source changed since.
    for (const char* name : {"Base.class", "Sub.class", "Other.class"}) testenv::backdate(classes / name, 5);
    testenv::backdate(folder / "Base.java", 2);
    const auto otherTime = fs::last_write_time(classes / "Other.class");
    // A verbose javac always writes, so the log holds the run's header.
    theSettings().JAVAC_VERBOSE = 1;
    press(view, id::compileChanged);
    log = testenv::readFile(app.batchLog().path());
    EXPECT_EQ(fs::last_write_time(classes / "Other.class"), otherTime);
    EXPECT_EQ(application().itemText(pageId::field), "demo.Sub");
    ASSERT_TRUE(application().isItemEnabled(pageId::right));

    {
      const testenv::ScopedVariable launcher("ORVANE_LAUNCHER", testenv::binaryDir() + "/orvane");
      const testenv::ScopedVariable consoleScript("ORVANE_UI_SCRIPT", console.string());
      press(application(), pageId::right);
    }
    const fs::path record = folder / "jdb launcher";
    const testenv::ScopedVariable recorder("ORVANE_TEST_RECORD", record.string());
    const testenv::ScopedVariable launcher("ORVANE_LAUNCHER",
                                           testenv::sourceDir() + "/tests/fixtures/batch/record-run");
    press(application(), pageId::middle);
    ASSERT_TRUE(standin::waitForFile(record));
    const std::string jdb = standin::lines(record).back();
    EXPECT_NE(jdb.find("\\/EXEFILE=" + JdkTool::path(theSettings().JAVA_PATH, JdkTool::Jdb)), std::string::npos);
    EXPECT_NE(jdb.find("-sourcepath \"" + folder.parent_path().string() + "\""), std::string::npos) << jdb;
  });
  EXPECT_TRUE(script->messages().empty()) << script->messages().front();

  Words headers;
  for (const std::string& line : standin::lines(app.batchLog().path()))
    if (line.starts_with("javac ")) headers.push_back(line);
  ASSERT_EQ(headers.size(), 1u) << log;
  EXPECT_NE(headers[0].find("Sub.java"), std::string::npos) << headers[0];
  EXPECT_NE(headers[0].find("Base.java"), std::string::npos) << headers[0];
  EXPECT_EQ(headers[0].find("Other.java"), std::string::npos) << headers[0];

  EXPECT_TRUE(testenv::waitForRecord(console, "@console Hello from demo")) << testenv::readFile(console);
  const std::vector<pid_t> launchers = testenv::launchersWith(console);
  ASSERT_EQ(launchers.size(), 1u);
  kill(launchers.front(), SIGTERM);
  EXPECT_TRUE(testenv::waitForRecord(console, "@end " + std::to_string(128 + SIGTERM)));
}

// --- JUnit tests

const char calcSource[] = "public class Calc { public int add(int a, int b) { return a + b; } }\n";
const char calcTestSource[] =
    "import org.junit.jupiter.api.*;\n"
    "import static org.junit.jupiter.api.Assertions.*;\n"
    "\n"
    "public class CalcTest {\n"
    "    @Test void adds() { System.out.println(\"two and two\"); assertEquals(4, new Calc().add(2, 2)); }\n"
    "    @Test void failsOnPurpose() {\n"
    "        assertEquals(5, new Calc().add(2, 2));\n"
    "    }\n"
    "    @Test @Disabled(\"not yet\") void later() {}\n"
    "}\n";

Words lastTwo(const Words& lines) { return lines.size() < 2 ? lines : Words(lines.end() - 2, lines.end()); }

bool junitInstalled() { return fs::exists(JUnit::debianJar); }

// The results window's tests by their display names, with their states.
std::map<std::string, ui::ItemState> shownTests(TestResultsWindow& window) {
  std::map<std::string, ui::ItemState> shown;
  for (int classItem : window.treeChildren(tpl::testResults::tree, -1))
    for (int test : window.treeChildren(tpl::testResults::tree, classItem)) {
      const std::string text = window.treeItemText(tpl::testResults::tree, test);
      shown[text.substr(0, text.find("   "))] = window.treeItemState(tpl::testResults::tree, test);
    }
  return shown;
}

int itemNamed(TestResultsWindow& window, const std::string& name) {
  for (int classItem : window.treeChildren(tpl::testResults::tree, -1))
    for (int test : window.treeChildren(tpl::testResults::tree, classItem))
      if (window.treeItemText(tpl::testResults::tree, test).starts_with(name + "   ")) return test;
  return -1;
}

// Test compiles both sources (JUnit on javac's class path), runs them and shows which passed,
// with the output of the one that printed under it; double-click on the failure opens its source
// in the editor; "Run failed again" runs that one test alone.
TEST_F(ProjectViewTest, TestCompilesRunsAndShowsWhichPass) {
  if (!junitInstalled()) GTEST_SKIP() << "Debian's junit5 is not installed";
  writeSource("Calc.java", calcSource);
  writeSource("CalcTest.java", calcTestSource);
  openProject("Calc.jdp", "Calc.java;CalcTest.java");
  theSettings().EDITOR_LINE_ARGUMENTS = "+%l %f";
  const fs::path editor = folder / "editor";
  const Words atTheFailingLine{"+7", (folder / "CalcTest.java").string()};
  run([&] {
    view.updateButtons();
    ASSERT_TRUE(application().isItemEnabled(pageId::test));
    press(application(), pageId::test);
    TestResultsWindow& window = view.testResults();
    ASSERT_TRUE(window.isWindowVisible());
    EXPECT_EQ(window.totals().substr(0, window.totals().find(" \u2014")), "3 tests: 1 passed, 1 failed, 1 skipped");
    EXPECT_EQ(StatusLine::text(), window.totals());
    EXPECT_EQ(shownTests(window), (std::map<std::string, ui::ItemState>{{"adds()", ui::ItemState::Good},
                                                                       {"failsOnPurpose()", ui::ItemState::Bad},
                                                                       {"later()", ui::ItemState::Muted}}));
    // The failure is chosen, its message and trace in the detail pane.
    const int failed = itemNamed(window, "failsOnPurpose()");
    EXPECT_EQ(window.treeSelection(tpl::testResults::tree), failed);
    const std::string detail = window.itemText(tpl::testResults::detail);
    EXPECT_NE(detail.find("Failed: expected: <5> but was: <4>"), std::string::npos) << detail;
    EXPECT_NE(detail.find("at CalcTest.failsOnPurpose(CalcTest.java:7)"), std::string::npos) << detail;
    // What the passing test printed stands under it.
    const std::vector<int> printed = window.treeChildren(tpl::testResults::tree, itemNamed(window, "adds()"));
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(window.treeItemText(tpl::testResults::tree, printed[0]), "two and two");

    // The failed test, and the line of its own frame in the trace, open its source.
    const testenv::ScopedVariable recorder("ORVANE_TEST_RECORD", editor.string());
    window.doubleClickTreeItem(tpl::testResults::tree, failed);
    ASSERT_TRUE(standin::waitForFile(editor));
    EXPECT_EQ(lastTwo(standin::lines(editor)), atTheFailingLine);
    fs::remove(editor);
    const std::string trace = window.itemText(tpl::testResults::detail);
    const int frameLine = static_cast<int>(
        std::count(trace.begin(), trace.begin() + static_cast<long>(trace.find("at CalcTest.")), '\n'));
    window.doubleClickLine(tpl::testResults::detail, frameLine);
    ASSERT_TRUE(standin::waitForFile(editor));
    EXPECT_EQ(lastTwo(standin::lines(editor)), atTheFailingLine);

    window.clickButton(tpl::testResults::runFailed);
    EXPECT_EQ(window.totals().substr(0, window.totals().find(" \u2014")), "1 test: 1 failed");
    EXPECT_EQ(shownTests(window), (std::map<std::string, ui::ItemState>{{"failsOnPurpose()", ui::ItemState::Bad}}));
  });
  EXPECT_TRUE(script->messages().empty()) << script->messages().front();
  EXPECT_TRUE(fs::exists(folder / "CalcTest.class"));
  // The launcher ran in the project folder with the tests' class path and the report folder of
  // our own, which is gone.
  const std::string log = testenv::readFile(app.batchLog().path());
  EXPECT_NE(log.find("--select-method CalcTest#failsOnPurpose()"), std::string::npos) << log;
  const std::size_t reports = log.find("--reports-dir ");
  ASSERT_NE(reports, std::string::npos);
  const std::string reportsFolder = log.substr(reports + 14, log.find(' ', reports + 14) - reports - 14);
  EXPECT_FALSE(fs::exists(reportsFolder)) << reportsFolder;
}

// Without test classes, and with a test class that does not compile, no test runs: the message,
// or the compile messages.
TEST_F(ProjectViewTest, TestRunsNothingWithoutTestsOrWhenTheyDoNotCompile) {
  if (!junitInstalled()) GTEST_SKIP() << "Debian's junit5 is not installed";
  writeSource("Calc.java", calcSource);
  openProject("Calc.jdp", "Calc.java");
  run([&] { press(application(), pageId::test); });
  EXPECT_EQ(script->messages(), Words{JUnit::noTestClassesMessage});
  EXPECT_FALSE(view.testResults().hasWindow());

  script->clear();
  writeSource("BrokenTest.java", "import org.junit.jupiter.api.Test;\nclass BrokenTest { @Test void t() { x } }\n");
  openProject("Calc.jdp", "Calc.java;BrokenTest.java");
  run([&] { press(application(), pageId::test); });
  EXPECT_TRUE(script->messages().empty()) << script->messages().front();
  ASSERT_TRUE(standin::waitForFile(folder / "log shown"));
  EXPECT_NE(testenv::readFile(app.batchLog().path()).find("BrokenTest.java:2: error"), std::string::npos);
  EXPECT_FALSE(view.testResults().hasWindow());
}

// A JUnit jar that does not exist gives the message and the settings dialog at the Paths page.
TEST_F(ProjectViewTest, TestWithAMissingJarOpensThePathsPage) {
  writeSource("CalcTest.java", calcTestSource);
  openProject("Calc.jdp", "CalcTest.java");
  theSettings().JUNIT_JAR = (folder / "missing.jar").string();
  int shownPage = -1;
  script->onDialog(tpl::settingsDialog::templateId, [&](ui::Dialog& dialog) {
    shownPage = dialog.tabCurSel(tpl::settingsDialog::tabs);
    dialog.endDialog(ui::IdCancel);
  });
  run([&] { press(application(), pageId::test); });
  EXPECT_EQ(script->messages(), Words{JUnit::notFoundMessage});
  EXPECT_EQ(shownPage, tpl::settingsDialog::pathsPageIndex);
}

// A jar that is no console launcher: what java wrote opens as a log, and no results show.
TEST_F(ProjectViewTest, TestWithAJarThatIsNoLauncherShowsItsOutput) {
  if (!junitInstalled()) GTEST_SKIP() << "Debian's junit5 is not installed";
  writeSource("Calc.java", calcSource);
  writeSource("CalcTest.java", calcTestSource);
  openProject("Calc.jdp", "Calc.java;CalcTest.java");
  testenv::writeFile(folder / "other.jar", "no archive at all");
  run([&] {
    press(view, id::compileAll);
    theSettings().JUNIT_JAR = (folder / "other.jar").string();
    press(application(), pageId::test);
    EXPECT_FALSE(view.testResults().isWindowVisible());
  });
  EXPECT_TRUE(script->messages().empty()) << script->messages().front();
  ASSERT_TRUE(standin::waitForFile(folder / "log shown"));
  const std::string log = testenv::readFile(app.batchLog().path());
  EXPECT_NE(log.find("other.jar"), std::string::npos) << log;
  EXPECT_NE(log.find("Error"), std::string::npos) << log;
}

// A test that never ends is ended by Cancel; the window then says so and shows nothing else.
TEST_F(ProjectViewTest, CancelEndsATestThatNeverEnds) {
  if (!junitInstalled()) GTEST_SKIP() << "Debian's junit5 is not installed";
  writeSource("LoopTest.java",
              "import org.junit.jupiter.api.Test;\npublic class LoopTest { @Test void loops() { for (;;) {} } }\n");
  openProject("Loop.jdp", "LoopTest.java");
  run([&] {
    // Compiled first, so that Cancel meets the tests and not javac.
    press(view, id::compileAll);
    script->onProgress([](ui::BatchWait& wait) { wait.cancel(); });
    press(application(), pageId::test);
    TestResultsWindow& window = view.testResults();
    EXPECT_TRUE(window.isWindowVisible());
    EXPECT_EQ(window.itemText(tpl::testResults::totals), "Cancelled");
    EXPECT_EQ(window.count(tpl::testResults::tree), 0);
    EXPECT_EQ(window.itemText(tpl::testResults::detail), "");
  });
  EXPECT_TRUE(script->messages().empty()) << script->messages().front();
}

// A project over a source tree: one javac run in the project folder names the sources by their
// paths from there, Compile changed takes a changed class and its subclasses, Run starts the main
// class of its package.
TEST_F(ProjectViewTest, AProjectOverASourceTree) {
  fs::create_directories(folder / "src" / "app" / "model");
  writeSource("src/app/Main.java",
              "package app;\nimport app.model.Book;\npublic class Main {\n"
              "  public static void main(String[] a) { System.out.println(new Book().title()); }\n}\n");
  writeSource("src/app/model/Item.java", "package app.model;\npublic class Item { public String title() { return \"an item\"; } }\n");
  writeSource("src/app/model/Book.java",
              "package app.model;\npublic class Book extends Item { public String title() { return \"a book\"; } }\n");
  writeSource("Notes.java", "class Notes {}\n");
  const fs::path console = folder / "console script";
  testenv::writeFile(console, "# no answers\n");
  script->answerFiles({(folder / "Tree.jdp").string()});
  filesDialogSets("Notes.java;src/app/Main.java;src/app/model/Item.java;src/app/model/Book.java");
  // The sources of each javac run, after its options.
  auto headers = [this] {
    Words found;
    for (const std::string& line : standin::lines(app.batchLog().path()))
      if (line.starts_with("javac ")) found.push_back(line.substr(line.find("-proc:none ") + 11));
    return found;
  };
  run([&] {
    press(view, id::newProject);
    // A verbose javac always writes, so the log holds the run's header.
    theSettings().JAVAC_VERBOSE = 1;
    press(view, id::compileAll);
    EXPECT_EQ(headers(), Words{"src/app/model/Book.java src/app/model/Item.java src/app/Main.java Notes.java"})
        << testenv::readFile(app.batchLog().path());
    for (const char* name : {"app/Main.class", "app/model/Item.class", "app/model/Book.class", "Notes.class"})
      testenv::backdate(folder / name, 5);
    testenv::backdate(folder / "src/app/model/Item.java", 2);
    press(view, id::compileChanged);
    EXPECT_EQ(headers(), Words{"src/app/model/Book.java src/app/model/Item.java"})
        << testenv::readFile(app.batchLog().path());
    EXPECT_EQ(application().itemText(pageId::field), "app.Main");
    ASSERT_TRUE(application().isItemEnabled(pageId::right));
    const testenv::ScopedVariable launcher("ORVANE_LAUNCHER", testenv::binaryDir() + "/orvane");
    const testenv::ScopedVariable consoleScript("ORVANE_UI_SCRIPT", console.string());
    press(application(), pageId::right);
  });
  EXPECT_TRUE(script->messages().empty()) << script->messages().front();
  EXPECT_TRUE(testenv::waitForRecord(console, "@console a book")) << testenv::readFile(console);
  EXPECT_TRUE(testenv::endLauncher(console));
}

}  // namespace
