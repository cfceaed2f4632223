#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainPanelDlg.h"
#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/ScriptedInterface.h"
#include "platform/ui/Services.h"
#include "resources/templates/CompileMessagesIds.h"
#include "resources/templates/FileViewIds.h"
#include "settings/Settings.h"
#include "support/TestEnv.h"
#include "tools/BatchLog.h"
#include "tools/CompileMessagesDlg.h"
#include "tools/FileView.h"
#include "tools/JdkTool.h"

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
namespace id = tpl::compileMessages;

namespace {

// The main window with the desktop's editor for Java sources and for text, a stand-in named gedit
// that records its arguments; javac is the machine's.
class CompileMessagesWindow : public ::testing::Test {
 protected:
  static fs::path bin() { return testenv::root() / "editor bin"; }
  static fs::path record() { return testenv::root() / "gedit ran"; }
  static void SetUpTestSuite() {
    fs::create_directories(bin());
    fs::copy_file(standin::recorder(), bin() / "gedit", fs::copy_options::overwrite_existing);
    const std::string exec = shell::joinExecWords({(bin() / "gedit").string(), record().string()}) + " %U";
    standin::installDefaults(
        {{"orvane-gedit.desktop", exec, "text/x-java"}, {"orvane-gedit-text.desktop", exec, "text/plain"}});
  }
  void SetUp() override {
    theSettings().resetAll();
    theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
    theSettings().EDITOR_NOTEPAD = 1;
    theSettings().JAVAC_KEEP_READY = 0;
    theSettings().JAVAC_JOPTION = "-Xlint:all";
    theSettings().FILEVIEW_SOURCE.clear(false);
    theSettings().saveConfiguration();
    testenv::writeFile(broken, "import java.util.*;\nclass Broken {\n  List raw;\n  int a = \"x\";\n  int b = true;\n}\n");
  }
  void TearDown() override { theSettings().resetAll(); }

  // The recording of the next editor start.
  Words opened() {
    EXPECT_TRUE(standin::waitForFile(record()));
    Words words = standin::lines(record());
    fs::remove(record());
    return words;
  }
  void compile(MainPanelDlg& panel) {
    FileView& view = *panel.fileView();
    // A path with a blank is written in quotes, or its second word reads as an argument.
    view.typeText(tpl::fileView::source, "\"" + broken.string() + "\"");
    view.clickButton(tpl::fileView::javac);
    QCoreApplication::processEvents();
  }
  static QTreeWidget* rowsOf(const CompileMessagesDlg& window) {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->windowTitle().toStdString() == window.caption())
        if (auto* rows = top->findChild<QTreeWidget*>()) return rows;
    return nullptr;
  }

  const fs::path folder = testenv::freshFolder("messages window");
  const fs::path broken = folder / "Broken.java";
  WinApp app;
  ui::testing::ScriptedUi script;
};

TEST_F(CompileMessagesWindow, ListsTheMessagesAndOpensTheirLinesInTheEditor) {
  MainPanelDlg panel("");
  panel.open();
  compile(panel);
  CompileMessagesDlg& window = panel.compileMessages();
  ASSERT_TRUE(window.isWindowVisible());
  EXPECT_EQ(window.caption(), "2 errors, 1 warning \u2014 Broken.java");
  EXPECT_EQ(panel.frame()->statusText(), "Broken.java: 2 errors, 1 warning");
  // Errors first, in javac's order, then the warning; the first error selected and shown whole.
  std::vector<Words> rows;
  for (int row = 0; row < window.count(id::list); ++row) {
    Words cells;
    for (int column = 0; column < 4; ++column) cells.push_back(window.cellText(id::list, row, column));
    rows.push_back(cells);
  }
  EXPECT_EQ(rows, (std::vector<Words>{
                      {"error", "Broken.java", "4", "incompatible types: String cannot be converted to int"},
                      {"error", "Broken.java", "5", "incompatible types: boolean cannot be converted to int"},
                      {"warning", "Broken.java", "3", "[rawtypes] found raw type: List"},
                  }));
  EXPECT_EQ(window.curSel(id::list), 0);
  EXPECT_NE(window.itemText(id::detail).find(broken.string() + ":4\n"), std::string::npos);
  EXPECT_NE(window.itemText(id::detail).find("int a = \"x\";"), std::string::npos);

  // A double click on the second error: the editor at its line, the line and the file one
  // argument each.
  QTreeWidget* list = rowsOf(window);
  ASSERT_NE(list, nullptr);
  const QRect second = list->visualItemRect(list->topLevelItem(1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_EQ(opened(), (Words{"+5", broken.string()}));

  // F4 goes on to the warning, Shift+F4 back, also from the messages window, whose owner's keys
  // work in it; Enter opens the selected one.
  // The offscreen platform activates no tool window by itself.
  QApplication::setActiveWindow(list->window());
  list->setFocus();
  QTest::keyClick(list, Qt::Key_F4);
  EXPECT_EQ(window.curSel(id::list), 2);
  EXPECT_EQ(opened(), (Words{"+3", broken.string()}));
  QTest::keyClick(list, Qt::Key_F4);  // no message after the last
  EXPECT_EQ(window.curSel(id::list), 2);
  QTest::keyClick(list, Qt::Key_F4, Qt::ShiftModifier);
  EXPECT_EQ(opened(), (Words{"+5", broken.string()}));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(opened(), (Words{"+5", broken.string()}));
  // And in the main window, with the messages window closed: it comes back at the next one.
  window.onCancel();
  // The offscreen platform activates no window by itself once the active one is hidden.
  QApplication::setActiveWindow(panel.frame()->window());
  QTest::keyClick(panel.frame()->window(), Qt::Key_F4);
  EXPECT_TRUE(window.isWindowVisible());
  EXPECT_EQ(opened(), (Words{"+3", broken.string()}));

  // Copy gives the selected rows as javac wrote them.
  window.setSel(id::list, -1, false);
  window.setSel(id::list, 0, true);
  window.setSel(id::list, 2, true);
  window.clickButton(id::copy);
  const std::string copied = ui::clipboardText();
  EXPECT_TRUE(copied.starts_with(broken.string() + ":4: error: incompatible types")) << copied;
  EXPECT_NE(copied.find(broken.string() + ":3: warning: [rawtypes]"), std::string::npos) << copied;
  EXPECT_EQ(copied.find(":5: error"), std::string::npos) << copied;

  // "Open log" shows the whole log in the text editor.
  window.clickButton(id::openLog);
  const Words log = opened();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], app.batchLog().path());
  EXPECT_EQ(script->messages(), Words{});
}

TEST_F(CompileMessagesWindow, WithTheListOffTheLogOpensAsBefore) {
  theSettings().JAVAC_MESSAGE_LIST = 0;
  theSettings().saveConfiguration();
  MainPanelDlg panel("");
  panel.open();
  compile(panel);
  EXPECT_FALSE(panel.compileMessages().isWindowVisible());
  const Words log = opened();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], app.batchLog().path());
  EXPECT_EQ(panel.frame()->statusText(), "Broken.java: 2 errors, 1 warning");
}

}  // namespace
