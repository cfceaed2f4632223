/*
 * Starts the application's main panel with a project path, as a command line would give it, and
 * checks that the project view shows instead of the file view. A recording program registered for
 * text/html then captures what F1 opens. Settings, project file and browser entry must all be in
 * place before the panel opens.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <filesystem>

#include "app/MainPanelDlg.h"
#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "platform/ui/FrameWindow.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "project/ProjectView.h"
#include "settings/Settings.h"
#include "support/TestEnv.h"
#include "tools/FileView.h"
#include "tools/JdkTool.h"

namespace fs = std::filesystem;

namespace {

// A project file named on the command line opens the main window on the project view, where F1
// opens the user's guide at the project view's section.
TEST(MainPanelProject, AProjectFileOnTheCommandLineOpensTheProjectView) {
  ui::testing::ScriptedUi script;
  const fs::path folder = testenv::freshFolder("command line project");
  const fs::path guide = folder / "usersguide.htm";
  testenv::writeFile(guide, "<html></html>");
  Settings& settings = theSettings();
  settings.resetAll();
  settings.JAVA_PATH = JdkTool::installedToolsFolder();
  settings.HELPFILE = guide.string();
  // Saved before WinApp is built, so the start finds a current configuration and shows no message,
  // which is checked below.
  settings.saveConfiguration();
  testenv::writeFile(folder / "Hello.java", "public class Hello { public static void main(String[] a) {} }\n");
  const fs::path project = folder / "Demo.jdp";
  {
    // The inner block ends this context before the panel opens the same file, so the panel works
    // from what save() wrote.
    ProjectContext created(project.string(), ProjectContext::Create);
    created.sources().fromString("Hello.java");
    created.save();
  }
  const fs::path out = testenv::freshFolder("browser") / "args";
  standin::installDefaults({{"orvane-test-browser.desktop",
                             shell::joinExecWords({standin::recorder(), out.string()}) + " %u", "text/html"}});
  {
    WinApp app;
    MainPanelDlg panel(project.string());
    panel.open();
    ASSERT_NE(panel.projectView(), nullptr);
    EXPECT_TRUE(panel.projectView()->isWindowVisible());
    EXPECT_FALSE(panel.fileView()->isWindowVisible());
    ASSERT_NE(settings.currentProject(), nullptr);
    EXPECT_EQ(settings.currentProject()->mainClass, "Hello");
    // The front() after the macro is evaluated only on failure, when the list has an entry.
    EXPECT_TRUE(script->messages().empty()) << script->messages().front();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.frame()->window()));
    QTest::keyClick(panel.frame()->window(), Qt::Key_F1);
    ASSERT_TRUE(standin::waitForFile(out));
    ASSERT_EQ(standin::lines(out).size(), 1u);
    // "%u" hands over a URI, which keeps the "#projectview" anchor.
    EXPECT_TRUE(standin::lines(out).front().ends_with("/usersguide.htm#projectview")) << standin::lines(out).front();
  }
  // The settings outlive this test, so the project is cleared from them.
  settings.setCurrentProject(nullptr);
  settings.resetAll();
}

}  // namespace
