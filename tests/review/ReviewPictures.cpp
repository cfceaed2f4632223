// Draws every dialog template, and every page of every tabbed dialog, into PNG files named after
// the template id in the folder given on the command line, and lists layout problems. The screen
// is 1366 x 768, a small laptop's, so that a dialog too big for it shows how it scrolls.
//   review_pictures FOLDER [SCALE]     SCALE enlarges the font, as desktops with large text do
#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/AboutDlg.h"
#include "app/MainPanelDlg.h"
#include "app/StatusLine.h"
#include "app/WelcomeDlg.h"
#include "authoring/NewSourcefileDlg.h"
#include "authoring/ShortcutDlg.h"
#include "javasrc/JavacLogParser.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/QtInterface.h"
#include "platform/ui/ScriptedInterface.h"
#include "platform/ui/Services.h"
#include "platform/ui/SvgIcon.h"
#include "platform/ui/WindowTitle.h"
#include "project/ProjMainClassDlg.h"
#include "project/ProjectContext.h"
#include "project/ProjectFilesDlg.h"
#include "project/SelectProjectDlg.h"
#include "resources/icons/ProgramIcon.h"
#include "resources/templates/NewSourcefileIds.h"
#include "resources/templates/ShortcutIds.h"
#include "resources/templates/Templates.h"
#include "resources/templates/WelcomeIds.h"
#include "settings/Settings.h"
#include "settings/TabbedDialog.h"
#include "tests/review/ConsolePicture.h"
#include "tests/review/MainWindowPictures.h"
#include "tests/review/TabbedDialogs.h"
#include "tools/CompileMessagesDlg.h"
#include "resources/templates/MainPanelIds.h"
#include "tools/FileView.h"
#include "tools/Jdk.h"
#include "tools/JdkTool.h"
#include "tools/TestReport.h"
#include "tools/TestResultsWindow.h"

namespace {

int problemCount = 0;

void listProblems(const ui::Dialog& dialog) {
  for (const std::string& problem : ui::layoutProblems(dialog)) {
    std::printf("%s\n", problem.c_str());
    ++problemCount;
  }
}

bool save(const ui::Dialog& dialog, const std::filesystem::path& file) {
  bool ok = dialog.saveImage(file.string());
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.c_str());
  // The picture has no title bar: the title it would show.
  if (!dialog.parent()) std::printf("  title \"%s\"\n", ui::shownTitle(QString::fromStdString(dialog.caption())).toUtf8().constData());
  return ok;
}

// javac's report on a source with two errors and a warning, as JDK 17 writes it.
const char* const brokenReport =
    "/home/ada/work/demo/Broken.java:4: error: incompatible types: String cannot be converted to int\n"
    "  int a = \"x\";\n"
    "          ^\n"
    "/home/ada/work/demo/Broken.java:7: error: method f in class Broken cannot be applied to given types;\n"
    "    f(1);\n"
    "    ^\n"
    "  required: int,int\n"
    "  found:    int\n"
    "  reason: actual and formal argument lists differ in length\n"
    "/home/ada/work/demo/Broken.java:3: warning: [rawtypes] found raw type: List\n"
    "  List raw;\n"
    "  ^\n"
    "  missing type arguments for generic class List<E>\n"
    "2 errors\n"
    "1 warning\n";


// The main window as a user who has been here before sees it, in an arrangement, with a
// configuration folder of its own; with the messages window of that compile when a file is named.
bool saveMainWindow(const std::filesystem::path& file, int layout, const std::filesystem::path& messagesFile = {}) {
  QTemporaryDir configuration;
  qputenv("ORVANE_CFGDIR", configuration.path().toUtf8());
  // The program's settings read the file they were made with.
  theSettings().resetAll();
  theSettings().PANEL_LAYOUT.set(layout);
  theSettings().writeConfiguration();
  MainPanelDlg panel("");
  panel.open();
  listProblems(panel);
  if (panel.fileView()) listProblems(*panel.fileView());
  StatusLine::show("Broken.java: 2 errors, 1 warning");
  bool ok = panel.frame() && panel.frame()->saveImage(file.string());
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", file.c_str());
  if (ok) std::printf("  window %dx%d\n", panel.frame()->window()->width(), panel.frame()->window()->height());
  if (ok && !messagesFile.empty()) {
    // The messages window of that compile, the first error selected.
    CompileMessagesDlg& messages = panel.compileMessages();
    messages.showMessages(JavacLogParser::parse(brokenReport, "/home/ada/work/demo").messages, "Broken.java");
    listProblems(messages);
    ok = save(messages, messagesFile);
  }
  qunsetenv("ORVANE_CFGDIR");
  return ok;
}

// The project dialogs filled from a small project, with a configuration folder of their own.
bool saveProjectDialogs(ui::testing::ScriptedInterface& script, const std::filesystem::path& folder) {
  QTemporaryDir root;
  const std::filesystem::path project = std::filesystem::path(root.path().toStdString()) / "demo project";
  std::filesystem::create_directories(project / "src" / "demo" / "model");
  qputenv("ORVANE_CFGDIR", (root.path() + "/configuration").toUtf8());
  Settings().writeConfiguration();
  for (const char* name : {"Hello.java", "Shapes.java", "Util.java", "index.html", "Notes.java", "old page.htm",
                           "src/demo/model/Item.java", "src/demo/model/Book.java"}) {
    std::FILE* file = std::fopen((project / name).c_str(), "we");
    if (!file) return false;
    std::string base = std::filesystem::path(name).stem().string();
    std::fprintf(file, "package demo;\npublic class %s {}\nclass %sHelper {}\n", base.c_str(), base.c_str());
    std::fclose(file);
  }
  for (const char* recent : {"/home/ada/work/demo project/demo.jdp", "/home/ada/work/shapes/shapes.jdp"})
    recordRecentProject(recent);
  theSettings().setCurrentProject(
      std::make_unique<ProjectContext>((project / "demo.jdp").string(), ProjectContext::Create));
  ProjectContext& context = *theSettings().currentProject();
  theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
  context.sources().fromString("Hello.java;Shapes.java;Util.java;src/demo/model/Item.java");
  context.htmlFile = "index.html";
  context.multiMain = 1;
  bool ok = true;
  auto draw = [&](int templateId, const char* name) {
    script.onDialog(templateId, [&, name](ui::Dialog& dialog) {
      listProblems(dialog);
      ok = save(dialog, folder / name) && ok;
      dialog.endDialog(ui::IdCancel);
    });
  };
  draw(159, "159_project.png");
  ProjectFilesDlg(context).doModal();
  draw(160, "160_project.png");
  ProjMainClassDlg(context).doModal();
  draw(181, "181_recent.png");
  SelectProjectDlg().doModal();
  theSettings().setCurrentProject(nullptr);
  theSettings().resetAll();
  qunsetenv("ORVANE_CFGDIR");
  return ok;
}

// The question that a downloaded project asks, on Qt's own dialog, as a user sees it: values
// with blanks and control characters, and one of 20 000 characters. Saved as it opens and with
// its details shown; it must fit the screen.
bool saveTrustQuestion(const std::filesystem::path& folder) {
  QTemporaryDir root;
  const std::filesystem::path project = std::filesystem::path(root.path().toStdString()) / "downloaded" / "p.jdp";
  std::filesystem::create_directories(project.parent_path());
  qputenv("ORVANE_CFGDIR", (root.path() + "/configuration").toUtf8());
  Settings user;
  user.JAVA_PATH = JdkTool::installedToolsFolder();
  user.writeConfiguration();
  theSettings().resetAll();
  theSettings().setCurrentProject(std::make_unique<ProjectContext>(project.string(), ProjectContext::Create));
  theSettings().JAVA_PATH = JdkTool::installedToolsFolder() + " ";
  theSettings().JAVAC_JOPTION = "-J-javaagent:/home/eve/agent.jar\t-J-Dx=1\r-J-Dy=2 ";
  theSettings().JDOC_DOCLETOPTIONS = "-J-Xmx8m " + std::string(20000, 'x');
  theSettings().CLASSPATH = ".:/home/eve/lib/evil.jar";
  theSettings().JAVAC_IMPLICIT_PROCESSORS = 1;
  theSettings().save();
  theSettings().setCurrentProject(nullptr);

  bool ok = false;
  auto saveShown = [&ok, &folder](const char* name) {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) return;
    const QRect screen = box->screen()->availableGeometry();
    const bool fits = screen.contains(box->frameGeometry());
    const std::filesystem::path file = folder / name;
    const bool saved = box->grab().save(QString::fromStdString(file.string()));
    std::printf("%s %s (%dx%d on %dx%d)\n", saved && fits ? "wrote" : "FAILED", file.c_str(), box->width(),
                box->height(), screen.width(), screen.height());
    ok = saved && fits;
  };
  QTimer::singleShot(0, [&] {
    saveShown("trust_question.png");
    QWidget* box = QApplication::activeModalWidget();
    for (QAbstractButton* button : box ? box->findChildren<QAbstractButton*>() : QList<QAbstractButton*>())
      if (button->text() == "Show details") button->click();
    QTimer::singleShot(0, [&] {
      saveShown("trust_question_details.png");
      if (QWidget* shown = QApplication::activeModalWidget()) shown->close();
    });
  });
  std::unique_ptr<ui::Interface> scripted = ui::installInterface(std::make_unique<ui::QtInterface>());
  theSettings().setCurrentProject(std::make_unique<ProjectContext>(project.string(), ProjectContext::Open));
  ui::installInterface(std::move(scripted));
  theSettings().setCurrentProject(nullptr);
  theSettings().resetAll();
  qunsetenv("ORVANE_CFGDIR");
  return ok;
}

}  // namespace

// A report as the console launcher writes it, of two test classes.
const char sampleReport[] = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<testsuite name="JUnit Jupiter" tests="6" skipped="1" failures="1" errors="0" time="0.412">
<testcase name="adds()" classname="CalcTest" time="0.012">
<system-out><![CDATA[
adding 2 and 2
]]></system-out>
</testcase>
<testcase name="failsOnPurpose()" classname="CalcTest" time="0.004">
<failure message="two and two ==&gt; expected: &lt;5&gt; but was: &lt;4&gt;" type="org.opentest4j.AssertionFailedError"><![CDATA[org.opentest4j.AssertionFailedError: two and two ==> expected: <5> but was: <4>
	at org.junit.jupiter.api.AssertionFailureBuilder.build(AssertionFailureBuilder.java:151)
	at org.junit.jupiter.api.Assertions.assertEquals(Assertions.java:560)
	at CalcTest.failsOnPurpose(CalcTest.java:13)
]]></failure>
</testcase>
<testcase name="later()" classname="CalcTest" time="0">
<skipped><![CDATA[not ready]]></skipped>
</testcase>
<testcase name="squares(int)[1]" classname="demo.Squares" time="0.021">
<system-out><![CDATA[
unique-id: [engine:junit-jupiter]/[class:demo.Squares]/[test-template:squares(int)]/[test-template-invocation:#1]
display-name: square of 1
]]></system-out>
</testcase>
<testcase name="squares(int)[2]" classname="demo.Squares" time="0.003">
<system-out><![CDATA[
unique-id: [engine:junit-jupiter]/[class:demo.Squares]/[test-template:squares(int)]/[test-template-invocation:#2]
display-name: square of 2
]]></system-out>
</testcase>
<testcase name="inside()" classname="demo.Squares$Inner" time="0.001"/>
</testsuite>
)xml";

// The "Test results" window over a main window, after a run with one failure, which is chosen.
bool saveTestResults(ui::testing::ScriptedInterface& script, const std::filesystem::path& file) {
  bool ok = false;
  ui::Dialog main(tpl::mainPanel::templateId);
  script.onDialog(main.templateId(), [&](ui::Dialog&) {
    TestResultsWindow window(main);
    window.showReport(TestReport::parse(sampleReport).value_or(TestReport()), {});
    listProblems(window);
    ok = save(window, file);
    main.endDialog(ui::IdCancel);
  });
  main.doModal();
  return ok;
}

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: review_pictures FOLDER [SCALE]\n");
    return 2;
  }
  double scale = argc == 3 ? std::atof(argv[2]) : 1.0;
  std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const std::filesystem::path screens = folder / "screens.json";
  if (std::FILE* file = std::fopen(screens.c_str(), "we")) {
    std::fputs("{\"screens\": [{\"name\": \"laptop\", \"x\": 0, \"y\": 0, \"width\": 1366, \"height\": 768, "
               "\"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n",
               file);
    std::fclose(file);
  }
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.string()).c_str());
  ui::Application app(argc, argv, "Orvane");
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QFont font("DejaVu Sans");
  font.setPointSizeF(8 * (scale > 0 ? scale : 1.0));
  QApplication::setFont(font);
  tpl::installTemplates();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  std::printf("screen %dx%d\n", screen.width(), screen.height());
  ui::setProgramIcon(res::programIcon);
  ui::testing::ScriptedUi script;
  bool ok = true;

  // Every template as it is built.
  script->onAnyDialog([&](ui::Dialog& dialog) {
    listProblems(dialog);
    ok = save(dialog, folder / (std::to_string(dialog.templateId()) + ".png")) && ok;
    dialog.endDialog(ui::IdCancel);
  });
  for (const ui::DialogTemplate* entry : ui::installedTemplates()) ui::Dialog(entry->id).doModal();
  // The About box again as it opens, with its version.
  AboutDlg().doModal();
  // The new-file dialog in its three modes; its template list writes the configuration, so that
  // goes to the picture folder.
  qputenv("ORVANE_CFGDIR", (folder / "configuration").string().c_str());
  for (int mode : {NewSourcefileDlg::InProjectFolder, NewSourcefileDlg::NoFileNamed, NewSourcefileDlg::NewFile}) {
    script->onDialog(tpl::newSourcefile::templateId, [&](ui::Dialog& dialog) {
      listProblems(dialog);
      ok = save(dialog, folder / ("193_mode" + std::to_string(mode) + ".png")) && ok;
      dialog.endDialog(ui::IdCancel);
    });
    NewSourcefileDlg(mode, nullptr).doModal();
  }
  // The welcome with its two greetings.
  for (const char* name : {"firstuse", "upgrade"}) {
    script->onDialog(tpl::welcome::templateId, [&, name](ui::Dialog& dialog) {
      listProblems(dialog);
      ok = save(dialog, folder / (std::to_string(dialog.templateId()) + "_" + name + ".png")) && ok;
      dialog.endDialog(ui::IdOk);
    });
  }
  WelcomeDlg::firstUse("/usr/lib/jvm/java-17-openjdk-amd64/bin/", nullptr).doModal();
  WelcomeDlg::upgrade(nullptr).doModal();
  ok = saveMainWindow(folder / "main.png", PanelLayout::Vertical, folder / "214_messages.png") && ok;
  ok = saveMainWindow(folder / "main_flat.png", PanelLayout::Flat) && ok;
  // The project dialogs on a project.
  ok = saveProjectDialogs(*script, folder) && ok;

  // The shortcut dialog filled in, with two placements.
  script->onDialog(tpl::shortcut::templateId, [&](ui::Dialog& dialog) {
    dialog.typeText(tpl::shortcut::application, "\"/home/user/java work/Hello.class\" first second");
    dialog.typeText(tpl::shortcut::description, "Greets the world");
    dialog.clickButton(tpl::shortcut::onDesktop);
    dialog.clickButton(tpl::shortcut::inStartmenu);
    dialog.typeText(tpl::shortcut::startmenuFolder, "Java applications");
    dialog.clickButton(tpl::shortcut::underOrvane);
    listProblems(dialog);
    ok = save(dialog, folder / "192_filled.png") && ok;
    dialog.endDialog(ui::IdCancel);
  });
  ShortcutDlg().doModal();

  // Every page of every tabbed dialog, selected in turn, with the controls that the machine's
  // JDK refuses marked.
  theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
  if (const std::shared_ptr<const Jdk> jdk = Jdk::of(theSettings().JAVA_PATH)) jdk->awaitTrial();
  for (const review::TabbedDialogEntry& entry : review::tabbedDialogs()) {
    std::unique_ptr<TabbedDialog> dialog = entry.make();
    script->onDialog(dialog->templateId(), [&](ui::Dialog&) {
      for (const PageRecord& record : dialog->pageRecords()) {
        dialog->selectPage(record.index);
        std::string name = std::to_string(dialog->templateId()) + "_page" + std::to_string(record.index) + ".png";
        ok = save(*dialog, folder / name) && ok;
      }
      dialog->endDialog(ui::IdCancel);
    });
    dialog->doModal();
  }
  // The main window with the file view in its arrangements.
  ok = review::saveMainWindowPictures(*script, folder, listProblems) && ok;
  // The main window with the project view in its arrangements.
  ok = review::saveProjectViewPictures(*script, folder, listProblems) && ok;
  ok = saveTestResults(*script, folder / "210_results.png") && ok;
  ok = saveTrustQuestion(folder) && ok;
  // The console window of a debugger run.
  std::filesystem::path console = folder / "console.png";
  bool drawn = review::saveConsolePicture(console);
  std::printf("%s %s\n", drawn ? "wrote" : "FAILED", console.c_str());
  ok = drawn && ok;
  std::printf("%d layout problems\n", problemCount);
  return ok ? 0 : 1;
}
