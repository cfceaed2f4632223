/*
 * Drives the jar dialog of the tool panel by clicks and typed text, lets the JDK's own jar do the
 * work, and judges it by the archive, the batch log, the settings and the messages shown. Each run
 * hands its dialog action over first and then starts the panel's command, which opens the dialog
 * and meets that action. The constructor compiles the classes and presets the settings, so a test
 * begins with a filled base folder and no archive of its own making. The last test covers the case
 * where the tools can't be reached.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "resources/strings/PlatformWording.h"
#include "resources/templates/JarDialogIds.h"
#include "settings/JarDlg.h"
#include "support/ToolPanelCase.h"
#include "support/ToolsFolderCase.h"
#include "tools/BatchLog.h"

namespace fs = std::filesystem;
namespace id = tpl::jarDialog;
using Words = std::vector<std::string>;

namespace {

// jar from the panel with the real JDK, over a base folder that holds two compiled classes and
// a text file; the desktop's archive manager is a stand-in that records what it opens.
class ToolPanelJarTest : public testenv::ToolPanelCase {
 protected:
  // Runs once, before the first test object exists, which is why opened() is static and builds on
  // the common root rather than on a test's folder.
  static void SetUpTestSuite() {
    standin::installDefaults(
        {{"orvane-archive-manager.desktop", shell::joinExecWords({standin::recorder(), opened().string()}) + " %f",
          "application/zip"}});
  }
  static fs::path opened() { return testenv::root() / "archive opened"; }

  ToolPanelJarTest() : base(folder / "classes"), archive((folder / "my app.jar").string()) {
    fs::create_directories(base);
    testenv::writeFile(folder / "Hello.java",
                       "public class Hello { public static void main(String[] a) { System.out.println(\"Hello \" + "
                       "Other.NAME); } }\n");
    testenv::writeFile(folder / "Other.java", "class Other { static final String NAME = \"jar\"; }\n");
    // An EXPECT, since the ASSERT macros return from the function and can't be used in a
    // constructor.
    EXPECT_EQ(testenv::run({tool(JdkTool::Javac), "-d", base.string(), (folder / "Hello.java").string(),
                            (folder / "Other.java").string()}),
              0);
    testenv::writeFile(base / "notes.txt", "not a class\n");
    theSettings().LAST_JAR_BASEFOLDER = base.string();
    // Off by default, so that only a test that asks for it starts the archive manager.
    theSettings().JAR_OPEN_AS_ZIP = 0;
  }

  // Runs jar from the panel; `action` fills the dialog and ends it.
  void runJar(std::function<void(JarDlg&)> action) {
    // Must come before the panel's command, which opens the dialog the action is meant for.
    onDialog<JarDlg>(id::templateId, std::move(action));
    panel.runJar();
  }
  // Chooses the archive with the create or the update button.
  void choose(JarDlg& d, int button) {
    // The answer is queued before the click, because the button asks for the file at once.
    script->answerFiles({archive});
    d.clickButton(button);
  }
  // Gives the update tests an archive to work on; the update button alone doesn't make one here.
  void createWithAllFiles() {
    runJar([this](JarDlg& d) {
      choose(d, id::createArchive);
      d.clickButton(id::allFiles);
      d.clickButton(ui::IdOk);
    });
  }
  Words contents() {
    std::string output;
    EXPECT_EQ(testenv::run({tool(JdkTool::Jar), "tf", archive}, &output), 0) << output;
    Words names;
    std::string name;
    for (char c : output) {
      if (c != '\n') {
        name += c;
        continue;
      }
      // jar adds its manifest entries by itself, so they are left out and tests compare only the
      // files they chose. A name counts once its line break is read.
      if (!name.starts_with("META-INF/")) names.push_back(name);
      name.clear();
    }
    return names;
  }
  std::string log() { return testenv::readFile(app.batchLog().path()); }

  const fs::path base;
  const std::string archive;
};

TEST_F(ToolPanelJarTest, CreateVerboseUncompressedOverAllFilesThenOpenTheArchive) {
  theSettings().JAR_OPEN_AS_ZIP = 1;
  runJar([this](JarDlg& d) {
    choose(d, id::createArchive);
    d.clickButton(id::allFiles);
    d.setChecked(id::verbose, true);
    d.setChecked(id::noCompression, true);
    d.clickButton(ui::IdOk);
  });
  EXPECT_EQ(contents(), (Words{"Hello.class", "Other.class", "notes.txt"}));
  // The options read c for create, f for the file name, v for verbose and 0 for no compression.
  // The archive stands in quotes because "my app.jar" holds a blank and would otherwise split in
  // two.
  EXPECT_NE(log().find("cfv0 \"" + archive + "\" Hello.class Other.class notes.txt\n"), std::string::npos) << log();
  EXPECT_NE(log().find("(stored 0%)"), std::string::npos) << log();
  // The archive manager is a process of its own and may record its file after runJar() has
  // returned.
  ASSERT_TRUE(standin::waitForFile(opened()));
  EXPECT_EQ(standin::lines(opened()), Words{archive});
  EXPECT_EQ(script->messages(), Words{});

  // What the run chose is kept, in the settings and the configuration file, and in the panel.
  EXPECT_EQ(theSettings().LAST_JAR_ARCHIVE, archive);
  EXPECT_EQ(theSettings().LAST_JAR_BASEFOLDER, base.string());
  EXPECT_NE(testenv::readFile(theSettings().configurationFile()).find(archive), std::string::npos);
  // A second dialog reads the kept choices back and is cancelled, so jar doesn't run again.
  runJar([this](JarDlg& d) {
    EXPECT_EQ(d.itemText(id::archive), archive);
    EXPECT_TRUE(d.isChecked(id::verbose));
    EXPECT_TRUE(d.isChecked(id::noCompression));
    EXPECT_FALSE(d.isChecked(id::noManifest));
    EXPECT_TRUE(d.isChecked(id::openAsZip));
    d.endDialog(ui::IdCancel);
  });
}

TEST_F(ToolPanelJarTest, UpdateWithAManifestFromTheMainClassMakesTheArchiveRunnable) {
  createWithAllFiles();
  runJar([this](JarDlg& d) {
    choose(d, id::updateArchive);
    d.typeText(id::inputFiles, "Hello.class");
    // java -jar finds the class to start in the manifest, so the run below succeeds only if this
    // name got there.
    d.typeText(id::mainClass, "Hello");
    d.clickButton(ui::IdOk);
  });
  std::string output;
  EXPECT_EQ(testenv::run({tool(JdkTool::Java), "-jar", archive}, &output), 0) << output;
  EXPECT_EQ(output, "Hello jar\n");
}

TEST_F(ToolPanelJarTest, APatternInTheFilesFieldExpandsInTheBaseFolder) {
  runJar([this](JarDlg& d) {
    choose(d, id::createArchive);
    d.typeText(id::inputFiles, "*.class");
    d.clickButton(ui::IdOk);
  });
  // The base folder also holds notes.txt; its absence shows that the pattern chose the files.
  EXPECT_EQ(contents(), (Words{"Hello.class", "Other.class"}));
}

TEST_F(ToolPanelJarTest, CreateIndex) {
  createWithAllFiles();
  runJar([this](JarDlg& d) {
    choose(d, id::updateArchive);
    // This button ends the dialog and starts the run itself, so no OK follows.
    d.clickButton(id::createIndex);
  });
  std::string output;
  // Lists the archive directly, as contents() would drop the index along with everything else
  // under META-INF/.
  EXPECT_EQ(testenv::run({tool(JdkTool::Jar), "tf", archive}, &output), 0);
  EXPECT_NE(output.find("META-INF/INDEX.LIST"), std::string::npos) << output;
}

TEST_F(ToolPanelJarTest, ABaseFolderThatCannotBeEnteredRunsNothingAndKeepsNothing) {
  runJar([this](JarDlg& d) {
    d.typeText(id::baseFolder, (folder / "gone").string());
    d.clickButton(id::allFiles);
    choose(d, id::createArchive);
    d.clickButton(ui::IdOk);
  });
  EXPECT_EQ(script->messages(), Words{wording::badJarBaseFolder});
  EXPECT_FALSE(fs::exists(archive));
  EXPECT_EQ(theSettings().LAST_JAR_ARCHIVE, "");
  // Still the folder set by the constructor: the one typed into the dialog is not kept after a
  // refused run.
  EXPECT_EQ(theSettings().LAST_JAR_BASEFOLDER, base.string());
}

TEST_F(ToolPanelJarTest, NothingStartsWithoutTheTool) {
  const std::string hint = JdkTool::accessHint;
  struct Case {
    const char* what;
    // The tool's name is added straight to this folder, hence the closing slash: "/no/jdk/" gives
    // "/no/jdk/jar".
    std::string javaPath;
    void (ToolPanel::*start)();
    std::string message;
  } cases[] = {
      {"jar, no tools folder", "", &ToolPanel::runJar, "No path to javac and other tools available from settings"},
      {"no jar", "/no/jdk/", &ToolPanel::runJar,
       "Can't access the JDK tool /no/jdk/jar\nNo such file or directory" + hint},
      {"no javadoc", "/no/jdk/", &ToolPanel::runJavadoc,
       "Can't access the JDK tool /no/jdk/javadoc\nNo such file or directory" + hint},
  };
  for (const Case& c : cases) {
    // Has to run before the command: it puts the case's tools folder in place and returns the
    // records the command should then leave.
    const std::vector<ui::testing::Record> expected = testenv::toolsFolderCase(*script, c.javaPath, c.message);
    (panel.*c.start)();
    EXPECT_EQ(script->records(), expected) << c.what;
  }
}

}  // namespace
