#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <string>

#include "app/MainPanelDlg.h"
#include "app/StatusLine.h"
#include "app/WelcomeDlg.h"
#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectView.h"
#include "resources/frames/ConsoleFrame.h"
#include "resources/frames/MainPanelMenu.h"
#include "resources/templates/AboutIds.h"
#include "resources/templates/CommandPanelIds.h"
#include "resources/templates/FileViewIds.h"
#include "resources/templates/JdkToolsPageIds.h"
#include "resources/templates/NewSourcefileIds.h"
#include "resources/templates/SelectProjectIds.h"
#include "resources/templates/SettingsDialogIds.h"
#include "resources/templates/ToolPageIds.h"
#include "resources/templates/WelcomeIds.h"
#include "settings/Settings.h"
#include "settings/SettingsDlg.h"
#include "support/FreshConfiguration.h"
#include "support/Mnemonics.h"
#include "support/TestEnv.h"
#include "tools/FileView.h"
#include "tools/JdkTool.h"
#include "util/ProgramIdentity.h"

namespace fs = std::filesystem;
using Kind = ui::testing::Record::Kind;
using ui::testing::ScriptedInterface;
using ui::testing::ScriptedUi;

namespace {

// The main window on a configuration folder of its own, with theSettings() as a fresh start
// has them.
class MainPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove(file());
    theSettings().resetAll();
    theSettings().ORVANE_VERSION.clear();
  }
  static fs::path file() { return theSettings().configurationFile(); }

  // A configuration as this version writes it, with one line replaced.
  static void storeConfiguration(const std::string& line, const std::string& replacement) {
    fs::create_directories(file().parent_path());
    testenv::writeFile(file(), replaced(testenv::freshConfiguration(), line, replacement));
  }
  static std::string replaced(std::string text, const std::string& line, const std::string& replacement) {
    std::size_t at = text.find(line + "\n");
    EXPECT_NE(at, std::string::npos) << line;
    if (at != std::string::npos) text.replace(at, line.size(), replacement);
    return text;
  }
  // The welcome's texts, as it shows them, answered with OK.
  void readWelcome(ScriptedInterface& script) {
    script.onDialog(tpl::welcome::templateId, [this](ui::Dialog& dialog) {
      heading = dialog.itemText(tpl::welcome::heading);
      body = dialog.itemText(tpl::welcome::body);
      EXPECT_TRUE(ui::layoutProblems(dialog).empty());
      // No empty band under the body: it is as tall as its lines.
      const int lines = static_cast<int>(std::count(body.begin(), body.end(), '\n')) + 1;
      EXPECT_LE(dialog.itemRect(tpl::welcome::body).height(),
                (lines + 1) * QFontMetrics(QApplication::font()).height());
      auto& welcome = dynamic_cast<WelcomeDlg&>(dialog);
      EXPECT_TRUE(welcome.link().isAttached() && welcome.mirror().isAttached());
      dialog.clickButton(ui::IdOk);
    });
  }
  std::string position(const MainPanelDlg& panel) {
    return std::to_string(panel.frameX()) + ";" + std::to_string(panel.frameY());
  }
  std::string heading, body;
};

TEST_F(MainPanel, FirstStartGreetsThenOffersTheSettingsWithTheFoundJdkAndSaves) {
  // JAVA_HOME's JDK, else the newest one of the machine.
  const std::string tools = JdkTool::preferredToolsFolder();
  ASSERT_FALSE(tools.empty()) << "the tests need the machine's JDK";
  // OK takes the found JDK; Cancel leaves the settings as they were, and they are saved all the same.
  struct Case {
    int button;
    std::string javaPathLine;
  } cases[] = {{ui::IdOk, "JAVA_PATH  " + tools}, {ui::IdCancel, "JAVA_PATH "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    SetUp();
    ScriptedUi script;
    readWelcome(*script);
    int shownPage = -1;
    std::string offered;
    script->onDialog(tpl::settingsDialog::templateId, [&](ui::Dialog& dialog) {
      auto& settings = dynamic_cast<SettingsDlg&>(dialog);
      shownPage = dialog.tabCurSel(tpl::settingsDialog::tabs);
      offered = settings.jdkToolsPage().itemText(tpl::jdkToolsPage::javaPath);
      dialog.clickButton(c.button);
    });
    MainPanelDlg panel("");
    panel.open();
    EXPECT_EQ(script->texts(Kind::Dialog), (std::vector<std::string>{"200", "148"}));
    EXPECT_EQ(heading, WelcomeDlg::firstUseHeading);
    EXPECT_EQ(body,
              "Please make sure that you have an installation of a JDK (J2SE) on your system.\n\n"
              "On the next display you will have to tell Orvane where the JDK programs are located.\n"
              "Look for a file \"javac\" in a \"bin\" subfolder of the JDK installation tree and\n"
              "enter it in the field \"Tools directory\".\n\n"
              "Orvane has found a JDK in " +
                  tools + " and entered it for you.");
    EXPECT_EQ(shownPage, tpl::settingsDialog::jdkToolsPageIndex);
    EXPECT_EQ(offered, tools);
    std::string expected = replaced(testenv::freshConfiguration(), "JAVA_PATH ", c.javaPathLine);
    // The window had no place yet when the configuration was saved.
    EXPECT_EQ(testenv::readFile(file()), expected);
  }
}

TEST_F(MainPanel, TheStoredVersionDecidesTheGreeting) {
  const std::string version = "ORVANE_VERSION  Orvane V4.7a";
  struct Case {
    const char* what;
    std::string line, replacement;
    std::vector<std::string> dialogs;
    std::string heading;
  } cases[] = {
      {"same version", version, version, {}, ""},
      {"earlier version", version, "ORVANE_VERSION  Orvane V4.6", {"200"}, WelcomeDlg::upgradeHeading},
      // A tag this version does not know reads as no clean configuration: a first use.
      {"unknown tag", version, version + "\nFUTURE_SETTING  1", {"200", "148"}, WelcomeDlg::firstUseHeading},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    storeConfiguration(c.line, c.replacement);
    heading.clear();
    ScriptedUi script;
    readWelcome(*script);
    script->onDialog(tpl::settingsDialog::templateId, [](ui::Dialog& dialog) { dialog.clickButton(ui::IdOk); });
    MainPanelDlg panel("");
    panel.open();
    EXPECT_EQ(script->texts(Kind::Dialog), c.dialogs);
    EXPECT_EQ(heading, c.heading);
    if (c.heading == WelcomeDlg::upgradeHeading) {
      EXPECT_EQ(body, WelcomeDlg::upgradeBody);
    }
    Settings stored;
    EXPECT_TRUE(stored.readConfiguration().clean());
    EXPECT_EQ(stored.ORVANE_VERSION, ProgramIdentity::versionText);
  }
}

TEST_F(MainPanel, TheWindowComesBackWhereItStood) {
  ScriptedUi script;
  storeConfiguration("WINDOW_POSITION  ", "WINDOW_POSITION  50;60");
  {
    MainPanelDlg panel("");
    panel.open();
    EXPECT_TRUE(script->texts(Kind::Dialog).empty());
    EXPECT_EQ(position(panel), "50;60");
    panel.moveFrame(70, 80);
    panel.frame()->window()->close();  // the window manager's close
  }
  EXPECT_EQ(script->texts(Kind::EndProcess), std::vector<std::string>{"0"});
  MainPanelDlg again("");
  again.open();
  EXPECT_EQ(position(again), "70;80");
}

// Without a stored position the window manager places the window (the program never pins it);
// a stored position off every screen is moved onto one.
TEST_F(MainPanel, WhereTheWindowOpens) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const struct {
    const char* stored;
    bool pinned;
  } cases[] = {{"", false}, {"5000;4000", true}, {"-300;-200", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ScriptedUi script;
    storeConfiguration("WINDOW_POSITION  ", std::string("WINDOW_POSITION  ") + c.stored);
    MainPanelDlg panel("");
    panel.open();
    EXPECT_TRUE(script->texts(Kind::Dialog).empty());
    EXPECT_EQ(panel.frame()->window()->testAttribute(Qt::WA_Moved), c.pinned);
    EXPECT_GE(panel.frameX(), screen.left());
    EXPECT_GE(panel.frameY(), screen.top());
    EXPECT_LE(panel.frameX() + panel.frame()->window()->frameGeometry().width(), screen.right() + 1);
    EXPECT_LE(panel.frameY() + panel.frame()->window()->frameGeometry().height(), screen.bottom() + 1);
  }
}

// In both views, every arrangement and on every page: each button in sight has a letter of its
// own, apart from the menu's; the keys of the main window press the buttons of the view in front.
TEST_F(MainPanel, TheButtonsInSightHaveLettersOfTheirOwnAndTheKeysPressThem) {
  ScriptedUi script;
  storeConfiguration("FILEVIEW_TAB  0", "FILEVIEW_TAB  0");
  MainPanelDlg panel("");
  panel.open();
  QWidget* window = panel.frame()->window();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  for (ToolPanel* view : {static_cast<ToolPanel*>(panel.fileView()), static_cast<ToolPanel*>(panel.projectView())}) {
    if (!view->isWindowVisible()) view->otherView()->switchView();
    for (int code : {PanelLayout::Vertical, PanelLayout::Horizontal, PanelLayout::Flat}) {
      theSettings().PANEL_LAYOUT.set(code);
      view->applyArrangement();
      for (int index = 0; index < tpl::toolPage::pageCount; ++index) {
        view->selectPage(index);
        EXPECT_EQ(testenv::mnemonicProblems(window), std::vector<std::string>{}) << code << " " << index;
      }
    }
  }
  // A key reaches the window while it is active; a dialog that closed may have taken that away.
  auto press = [window](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, key, modifiers);
  };
  // The project view is in front: Ctrl+O opens a project, F9 compiles (disabled without one).
  script->onDialog(tpl::selectProject::templateId, [](ui::Dialog& dialog) { dialog.clickButton(ui::IdCancel); });
  press(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(script->texts(Kind::Dialog), std::vector<std::string>{std::to_string(tpl::selectProject::templateId)});
  panel.projectView()->switchView();
  // The file view: Ctrl+N the new-file dialog, Ctrl+O the source's file dialog, F9 javac of no
  // file, Ctrl+Q the end.
  script->clear();
  script->onDialog(tpl::newSourcefile::templateId, [](ui::Dialog& dialog) { dialog.clickButton(ui::IdCancel); });
  press(Qt::Key_N, Qt::ControlModifier);
  press(Qt::Key_O, Qt::ControlModifier);
  press(Qt::Key_F9);
  EXPECT_EQ(script->texts(Kind::Dialog), std::vector<std::string>{std::to_string(tpl::newSourcefile::templateId)});
  EXPECT_EQ(script->texts(Kind::FileDialog).size(), 2u) << "Browse, and javac asking for a file";
  EXPECT_EQ(script->messages(), std::vector<std::string>{"No .java file known."});
  press(Qt::Key_Q, Qt::ControlModifier);
  QCoreApplication::processEvents();  // the bar's Exit reaches the view as a posted command
  EXPECT_EQ(script->texts(Kind::EndProcess), std::vector<std::string>{"0"});
}

// However the program ends, what the file view's fields show comes back at the next start.
TEST_F(MainPanel, TheWindowManagersCloseKeepsWhatTheFieldsShow) {
  ScriptedUi script;
  storeConfiguration("FILEVIEW_TAB  0", "FILEVIEW_TAB  0");
  const std::string typed = "/home/ada/Typed.java";
  {
    MainPanelDlg panel("");
    panel.open();
    panel.fileView()->typeText(tpl::fileView::source, typed);
    panel.frame()->window()->close();
  }
  EXPECT_EQ(script->texts(Kind::EndProcess), std::vector<std::string>{"0"});
  Settings stored;
  EXPECT_TRUE(stored.readConfiguration().clean());
  EXPECT_EQ(stored.FILEVIEW_SOURCE.name().path(), typed);
}

TEST_F(MainPanel, TheFileViewFillsTheWindowAndItsExitEndsTheProgramWithTheSave) {
  ScriptedUi script;
  storeConfiguration("FILEVIEW_TAB  0", "FILEVIEW_TAB  0");
  MainPanelDlg panel("/p/x.jdp");  // no project view yet: the file view shows
  panel.open();
  FileView* view = panel.fileView();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->isWindowVisible());
  EXPECT_EQ(panel.caption(), "Orvane");
  EXPECT_EQ(panel.clientWidth(), view->clientWidth());
  EXPECT_EQ(panel.clientHeight(), view->clientHeight());
  EXPECT_TRUE(panel.frame()->isEnabled(res::mainCmd::UsersGuide));

  theSettings().FILEVIEW_TAB = 2;
  view->bar(ToolPanel::layoutCode()).clickButton(tpl::commandPanel::exit);
  QCoreApplication::processEvents();
  panel.onCancel();  // a second end changes nothing
  EXPECT_EQ(script->texts(Kind::EndProcess), std::vector<std::string>{"0"});
  Settings stored;
  EXPECT_TRUE(stored.readConfiguration().clean());
  EXPECT_EQ(stored.FILEVIEW_TAB, 2);
}

// The outcome of the last command shows under the panel in every arrangement; the window grows by
// the line, so the panel keeps its whole size.
TEST_F(MainPanel, TheStatusLineShowsTheLastOutcomeUnderThePanelInEveryArrangement) {
  ScriptedUi script;
  storeConfiguration("FILEVIEW_TAB  0", "FILEVIEW_TAB  0");
  StatusLine::show("kept from before the window");
  MainPanelDlg panel("");
  panel.open();
  EXPECT_EQ(panel.frame()->statusText(), "kept from before the window");
  StatusLine::show("Hello.java compiled, no messages (0.06 s)");
  EXPECT_EQ(panel.frame()->statusText(), "Hello.java compiled, no messages (0.06 s)");
  auto* window = static_cast<QMainWindow*>(panel.frame()->window());
  for (int code : {PanelLayout::Horizontal, PanelLayout::Flat, PanelLayout::Vertical}) {
    theSettings().PANEL_LAYOUT.set(code);
    panel.fileView()->applyArrangement();
    QCoreApplication::processEvents();
    QStatusBar* line = window->statusBar();
    ASSERT_TRUE(line->isVisible()) << code;
    // The panel in its scroll area, which has a scroll bar below it where the screen is narrower.
    const auto* client = qobject_cast<const QScrollArea*>(window->centralWidget());
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->viewport()->height(), panel.fileView()->clientHeight()) << code;
    EXPECT_GE(line->geometry().top(), client->geometry().bottom()) << code;
    EXPECT_EQ(window->height(), window->menuBar()->sizeHint().height() + client->height() + line->sizeHint().height())
        << code;
  }
}

TEST_F(MainPanel, HelpMenuOpensTheGuideAtTheFileViewAndTheAboutBox) {
  ScriptedUi script;
  fs::path guide = testenv::freshFolder("guide") / "usersguide.htm";
  testenv::writeFile(guide, "<html></html>");
  storeConfiguration("HELPFILE  " + ProgramIdentity::programFolder() + "usersguide.htm", "HELPFILE  " + guide.string());
  fs::path out = testenv::freshFolder("browser") / "args";
  standin::installDefaults({{"orvane-test-browser.desktop",
                             shell::joinExecWords({standin::recorder(), out.string()}) + " %u", "text/html"}});
  WinApp app;
  MainPanelDlg panel("");
  panel.open();
  ASSERT_TRUE(QTest::qWaitForWindowActive(panel.frame()->window()));
  QTest::keyClick(panel.frame()->window(), Qt::Key_F1);
  ASSERT_TRUE(standin::waitForFile(out));
  EXPECT_EQ(standin::lines(out), std::vector<std::string>{"file://" + guide.string() + "#fileview"});
  EXPECT_TRUE(panel.frame()->execute(res::cmd::About));
  EXPECT_EQ(script->texts(Kind::Dialog), std::vector<std::string>{std::to_string(tpl::about::templateId)});
}

}  // namespace
