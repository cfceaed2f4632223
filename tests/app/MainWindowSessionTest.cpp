#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "app/MainPanelDlg.h"
#include "platform/ui/FrameWindow.h"
#include "tools/CompileMessagesDlg.h"
#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/CommandPanelIds.h"
#include "resources/templates/FileViewIds.h"
#include "resources/templates/NewSourcefileIds.h"
#include "resources/templates/ToolPageIds.h"
#include "settings/PanelLayout.h"
#include "settings/Settings.h"
#include "support/LauncherRecords.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tools/FileView.h"
#include "tools/JdkTool.h"

namespace fs = std::filesystem;
using Kind = ui::testing::Record::Kind;
using testenv::ScopedVariable;

namespace {

namespace viewId = tpl::fileView;
namespace pageId = tpl::toolPage;
namespace barId = tpl::commandPanel;

void press(ui::Dialog& holder, int controlId) {
  holder.clickButton(controlId);
  QCoreApplication::processEvents();
}

void forgetFileView() {
  for (FileForSubprocess* entry :
       {&theSettings().FILEVIEW_SOURCE, &theSettings().FILEVIEW_CLASS, &theSettings().FILEVIEW_HTML}) {
    entry->clear(false);
    entry->setDefaultFolder("");
  }
  theSettings().FILEVIEW_TAB = 0;
}

// A user's first afternoon in the file view, with the machine's JDK: the editor, the text editor
// that shows javac's log and the launcher are real programs of their own.
class MainWindowSession : public ::testing::Test {
 protected:
  MainWindowSession()
      : folder(testenv::freshFolder("session")),
        script(folder / "launcher script"),
        editorRecord(folder / "editor ran"),
        logRecord(folder / "log shown") {
    standin::installDefaults({{"orvane-test-text.desktop",
                               shell::joinExecWords({standin::recorder(), logRecord.string()}) + " %f", "text/plain"}});
    testenv::writeFile(script, "# no answers\n");
    theSettings().resetAll();
    forgetFileView();
    theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
    theSettings().EDITOR_TARGET = testenv::sourceDir() + "/tests/fixtures/batch/record-run";
    // A configuration of this version: the start greets no one.
    theSettings().saveConfiguration();
  }
  ~MainWindowSession() override {
    theSettings().resetAll();
    forgetFileView();
  }

  const fs::path folder, script, editorRecord, logRecord;
  const ScopedVariable launcher{"ORVANE_LAUNCHER", testenv::binaryDir() + "/orvane"};
  const ScopedVariable scriptVariable{"ORVANE_UI_SCRIPT", script.string()};
  const ScopedVariable editorVariable{"ORVANE_TEST_RECORD", editorRecord.string()};
  WinApp app;
};

TEST_F(MainWindowSession, NewCompileRunAFaultEditArrangeExitAndBack) {
  ASSERT_FALSE(theSettings().JAVA_PATH.empty()) << "the tests need the machine's JDK";
  const fs::path hello = folder / "Hello.java", broken = folder / "Broken.java";
  {
    ui::testing::ScriptedUi ui;
    MainPanelDlg panel("");
    panel.open();
    EXPECT_TRUE(ui->texts(Kind::Dialog).empty());
    FileView& view = *panel.fileView();

    // New, from "Java mainprogram", as Hello.java; the new source opens in the editor.
    ui->onDialog(tpl::newSourcefile::templateId, [](ui::Dialog& dialog) {
      dialog.chooseItem(tpl::newSourcefile::templates, 1);
      dialog.clickButton(tpl::newSourcefile::create);
    });
    ui->answerFiles({hello.string()});
    press(view, viewId::newFile);
    ASSERT_TRUE(standin::waitForFile(editorRecord));
    EXPECT_EQ(standin::lines(editorRecord), (std::vector<std::string>{folder.string(), hello.string()}));
    EXPECT_NE(testenv::readFile(hello).find("class Hello {"), std::string::npos);
    EXPECT_EQ(view.itemText(viewId::source), hello.string());

    // The user writes the program; javac compiles it without a word.
    testenv::writeFile(hello, "class Hello { public static void main(String[] a) { System.out.println(\"Hi\"); } }\n");
    press(view, viewId::javac);
    EXPECT_TRUE(fs::exists(folder / "Hello.class"));
    EXPECT_FALSE(fs::exists(logRecord));

    // java: the class file is picked in the source's folder and runs in a launcher console.
    ui->answerFiles({(folder / "Hello.class").string()});
    press(view.page(pageId::applicationIndex), pageId::right);
    ASSERT_FALSE(ui->fileRequests().empty());
    EXPECT_EQ(ui->fileRequests().back().initialFolder, folder.string() + "/");
    EXPECT_TRUE(testenv::waitForRecord(script, "@console Hi")) << testenv::readFile(script);
    EXPECT_TRUE(testenv::endLauncher(script));

    // A source with a fault: the messages window lists it, the status line counts it.
    testenv::writeFile(broken, "class Broken { int x = ; }\n");
    view.typeText(viewId::source, broken.string());
    press(view, viewId::javac);
    const CompileMessagesDlg& messages = panel.compileMessages();
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].file, broken.string());
    EXPECT_EQ(messages.messages()[0].line, 1);
    EXPECT_TRUE(messages.isWindowVisible());
    EXPECT_EQ(messages.caption(), "1 error \u2014 Broken.java");
    EXPECT_EQ(panel.frame()->statusText(), "Broken.java: 1 error");
    EXPECT_FALSE(fs::exists(logRecord));

    // The three arrangements, each laid out cleanly, and back.
    for (int expected : {PanelLayout::Horizontal, PanelLayout::Flat, PanelLayout::Vertical}) {
      const int button = expected == PanelLayout::Flat ? barId::arrangeB : barId::arrangeA;
      press(view.bar(ToolPanel::layoutCode()), button);
      EXPECT_EQ(ToolPanel::layoutCode(), expected);
      EXPECT_TRUE(ui::layoutProblems(panel).empty()) << expected;
    }

    view.chooseItem(tpl::toolPanel::tabs, pageId::appletIndex);
    press(view.bar(ToolPanel::layoutCode()), barId::exit);
    EXPECT_EQ(ui->texts(Kind::EndProcess), std::vector<std::string>{"0"});
  }

  // The next start shows the files and the tab of the last one.
  forgetFileView();
  ui::testing::ScriptedUi ui;
  MainPanelDlg again("");
  again.open();
  EXPECT_EQ(again.fileView()->itemText(viewId::source), broken.string());
  EXPECT_EQ(again.fileView()->shownIndex(), pageId::appletIndex);
  EXPECT_EQ(theSettings().FILEVIEW_CLASS.name().path(), (folder / "Hello.class").string());
}

}  // namespace
