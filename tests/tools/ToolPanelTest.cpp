#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "settings/Settings.h"
#include "support/FakeJdk.h"
#include "support/LauncherRecords.h"
#include "support/PlainToolPanel.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "support/ToolsFolderCase.h"
#include "tests/tools/FileViewHost.h"
#include "tools/FileForSubprocess.h"
#include "tools/Jdk.h"
#include "tools/JdkTool.h"
#include "tools/Subprocess.h"
#include "tools/ToolPanel.h"

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
using Kind = ui::testing::Record::Kind;
using Records = std::vector<ui::testing::Record>;

namespace {

using testenv::launchersWith;
using testenv::ScopedVariable;
using testenv::waitForRecord;

std::string recordRun() { return testenv::sourceDir() + "/tests/fixtures/batch/record-run"; }
std::string appletJdk() { return testenv::sourceDir() + "/tests/fixtures/applet-jdk/"; }

class ToolPanelTest : public ::testing::Test {
 protected:
  ToolPanelTest() {
    theSettings().resetAll();
    folder = testenv::freshFolder("tools");
  }
  ~ToolPanelTest() override {
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
  }

  // The head of every java launcher command for /w/a b/Hello.class with the tools in /jdk/bin/.
  static Words head(const std::string& tool, bool debug) {
    Words words{"Orvane", "\\/DEFAULTDIR=/w/a b/\\/", "\\/EXEFILE=/jdk/bin/" + tool + "\\/", "\\/TITLE=Hello\\/",
                "\\/CFG=" + theSettings().configurationFile() + "\\/"};
    if (debug) words.push_back("\\/JDEBUG\\/");
    words.push_back("\\/RUN=");
    return words;
  }
  static Words joined(Words first, const Words& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  }

  WinApp app;
  ui::testing::ScriptedUi script;
  fs::path folder;
};

TEST_F(ToolPanelTest, LauncherEntriesOfJavaAndJdb) {
  struct Case {
    const char* what;
    void (*set)(Settings&);
    JdkTool::Kind tool;
    bool debug;
    const char* extraOption;
    std::optional<std::string> classpath, sourcepath;
    Words expected;
  } cases[] = {
      // The defaults: CLASSPATH is never taken from the environment, so "." stands for it.
      {"java with the defaults",
       [](Settings&) {},
       JdkTool::Java,
       false,
       "",
       {},
       {},
       joined(head("java", false), {"-classpath .", "Hello"})},
      {"CLASSPATH from the environment",
       [](Settings& s) { s.CP_FROM_ENV_ALWAYS = 1; },
       JdkTool::Java,
       false,
       "",
       {},
       {},
       joined(head("java", false), {"Hello"})},
      {"assertion lists and -verbose in their places",
       [](Settings& s) {
         s.JAVA_ASSERTENABLE = "com.acme..., Util.class;Main";
         s.JAVA_ASSERTDISABLE = "Old";
         s.JAVA_SYSTEMASSERTENABLE = 1;
         s.JAVA_XMX = "512m";
       },
       JdkTool::Java,
       false,
       "-verbose",
       {},
       {},
       joined(head("java", false), {"-classpath .", "-Xmx512m", "-ea:com.acme... -ea:Util -ea:Main ", "-da:Old ",
                                    "-enablesystemassertions", "-verbose", "Hello"})},
      // jdb gets no assertion options; -launch goes just before the class name.
      {"jdb with -launch",
       [](Settings& s) {
         s.JAVA_ASSERTENABLE = "a";
         s.JAVA_SYSTEMASSERTDISABLE = 1;
       },
       JdkTool::Jdb,
       true,
       "-launch",
       {},
       {},
       joined(head("jdb", true), {"-classpath .", "-launch", "Hello"})},
      // A project's paths replace the settings' class path and are one word each.
      {"the project's paths", [](Settings& s) { s.CLASSPATH = "/ignored"; }, JdkTool::Jdb, true, "",
       "/p/a b/classes:/p/lib.jar", "/p/a b/src",
       joined(head("jdb", true), {"-classpath \"/p/a b/classes:/p/lib.jar\"", "-sourcepath \"/p/a b/src\"", "Hello"})},
  };
  for (const Case& c : cases) {
    theSettings().resetAll();
    theSettings().JAVA_PATH = "/jdk/bin/";
    c.set(theSettings());
    FileForSubprocess entry("/w/a b/Hello.class");
    EXPECT_EQ(ToolPanel::javaLauncherEntries(entry, c.tool, c.debug, c.extraOption, c.classpath, c.sourcepath),
              c.expected)
        << c.what;
  }
}

// jdb refuses --enable-preview: the program it launches gets it through the launching connector,
// whose main value holds the class name and the program arguments; java takes it as it is.
TEST_F(ToolPanelTest, PreviewFeaturesReachTheProgramThatJdbLaunches) {
  theSettings().JAVA_PATH = "/jdk/bin/";
  theSettings().JAVA_ENABLE_PREVIEW = 1;
  struct Case {
    const char* what;
    JdkTool::Kind tool;
    bool debug;
    const char* extraOption;
    const char* argument;
    Words expected;
  } cases[] = {
      {"java", JdkTool::Java, false, "", "x", joined(head("java", false), {"-classpath .", "--enable-preview", "Hello"})},
      {"jdb with arguments", JdkTool::Jdb, true, "", "one \"two, three\"",
       joined(head("jdb", true),
              {"-classpath .", "-connect",
               "\"com.sun.jdi.CommandLineLaunch:main=Hello one \\\"two, three\\\",options=--enable-preview\""})},
      // Unquoted, the comma would end the main value.
      {"jdb with a comma in an unquoted argument", JdkTool::Jdb, true, "", "a,b c",
       joined(head("jdb", true),
              {"-classpath .", "-connect",
               "\"com.sun.jdi.CommandLineLaunch:main=Hello \\\"a,b\\\" c,options=--enable-preview\""})},
      {"jdb with -launch and no arguments", JdkTool::Jdb, true, "-launch", nullptr,
       joined(head("jdb", true),
              {"-classpath .", "-launch", "-connect", "com.sun.jdi.CommandLineLaunch:main=Hello,options=--enable-preview"})},
  };
  for (const Case& c : cases) {
    FileForSubprocess entry("/w/a b/Hello.class");
    if (c.argument) entry.appendArgument(c.argument);
    EXPECT_EQ(ToolPanel::javaLauncherEntries(entry, c.tool, c.debug, c.extraOption, {}, {}), c.expected) << c.what;
  }
}

TEST_F(ToolPanelTest, EntriesOfAppletviewerInBothForms) {
  theSettings().JAVA_PATH = "/jdk/bin/";
  theSettings().APPLETV_ENCODING = "UTF8";
  FileForSubprocess html("/w/a b/Hello page.html");
  EXPECT_EQ(ToolPanel::appletviewerEntries(html, false),
            (Words{"appletviewer", "-encoding UTF8", "\"Hello page.html\""}));
  theSettings().APPLETV_J_OPTION = "-J-Xmx64m";
  EXPECT_EQ(ToolPanel::appletviewerEntries(html, true),
            (Words{"Orvane", "\\/DEFAULTDIR=/w/a b/\\/", "\\/EXEFILE=/jdk/bin/appletviewer\\/",
                   "\\/TITLE=Hello page\\/", "\\/CFG=" + theSettings().configurationFile() + "\\/", "\\/JDEBUG\\/",
                   "\\/RUN=", "-debug", "-encoding UTF8", "-J-Xmx64m", "\"Hello page.html\""}));
}

TEST_F(ToolPanelTest, NothingStartsWithoutTheTool) {
  PlainToolPanel panel;
  FileForSubprocess entry((folder / "Hello.class").string());
  const std::string hint = JdkTool::accessHint;
  struct Case {
    const char* what;
    std::string javaPath;
    void (*start)(ToolPanel&, const FileForSubprocess&);
    std::string message;
  } cases[] = {
      {"no tools folder", "", [](ToolPanel& p, const FileForSubprocess& e) { p.runJava(e); },
       "No path to javac and other tools available from settings"},
      {"no java", "/no/jdk/", [](ToolPanel& p, const FileForSubprocess& e) { p.runJava(e); },
       "Can't access the JDK tool /no/jdk/java\nNo such file or directory" + hint},
      {"no jdb", "/no/jdk/", [](ToolPanel& p, const FileForSubprocess& e) { p.runJdb(e); },
       "Can't access the JDK tool /no/jdk/jdb\nNo such file or directory" + hint},
      // Current JDKs have no appletviewer.
      {"no appletviewer", JdkTool::installedToolsFolder(),
       [](ToolPanel& p, const FileForSubprocess& e) { p.runAppletviewer(e, false); },
       "Can't access the JDK tool " + JdkTool::installedToolsFolder() + "appletviewer\nNo such file or directory" +
           hint},
  };
  const ScopedVariable launcher("ORVANE_LAUNCHER", recordRun());
  const ScopedVariable record("ORVANE_TEST_RECORD", (folder / "started").string());
  for (const Case& c : cases) {
    const Records expected = testenv::toolsFolderCase(*script, c.javaPath, c.message);
    c.start(panel, entry);
    EXPECT_EQ(script->records(), expected) << c.what;
  }
  EXPECT_FALSE(fs::exists(folder / "started"));
}

// The launcher gets the entries and the user's program arguments as one argument, in the
// folder of the class or HTML file.
TEST_F(ToolPanelTest, TheLauncherStartsWithItsTextAsOneArgument) {
  fs::create_directories(folder / "a b");
  FileForSubprocess entry((folder / "a b" / "Hello.class").string());
  entry.appendArgument("one \"two three\"");
  FileForSubprocess html((folder / "a b" / "Hello.html").string());
  // The tools are only checked: the launcher stands in for the second process.
  theSettings().JAVA_PATH = testenv::fakeTools(folder / "jdk", {"java", "jdb", "appletviewer"});
  struct Case {
    const char* what;
    void (*start)(ToolPanel&, const FileForSubprocess&, const FileForSubprocess&);
    Words entries;
  } cases[] = {
      {"java, verbose", [](ToolPanel& p, const FileForSubprocess& e, const FileForSubprocess&) { p.runJava(e); },
       ToolPanel::javaLauncherEntries(entry, JdkTool::Java, false, "-verbose", {}, {})},
      {"jdb", [](ToolPanel& p, const FileForSubprocess& e, const FileForSubprocess&) { p.runJdb(e, "/c", "/s"); },
       ToolPanel::javaLauncherEntries(entry, JdkTool::Jdb, true, "", "/c", "/s")},
      {"appletviewer -debug",
       [](ToolPanel& p, const FileForSubprocess&, const FileForSubprocess& h) { p.runAppletviewer(h, true); },
       ToolPanel::appletviewerEntries(html, true)},
  };
  // -verbose is java's alone.
  theSettings().JAVA_VERBOSE = 1;
  theSettings().JDB_LAUNCH = 0;
  const ScopedVariable launcher("ORVANE_LAUNCHER", recordRun());
  PlainToolPanel panel;
  for (Case& c : cases) {
    const fs::path started = folder / (std::string(c.what) + ".started");
    const ScopedVariable record("ORVANE_TEST_RECORD", started.string());
    c.start(panel, entry, html);
    ASSERT_TRUE(standin::waitForFile(started)) << c.what;
    c.entries.erase(c.entries.begin());
    if (c.entries.back() == "Hello") c.entries.push_back("one \"two three\"");
    EXPECT_EQ(standin::lines(started), (Words{(folder / "a b").string(), Subprocess::commandText(c.entries)}))
        << c.what;
  }
  EXPECT_TRUE(script->records().empty());
}

// With preview features the connector holds the program arguments, so they follow nothing else.
TEST_F(ToolPanelTest, JdbWithPreviewFeaturesGetsTheArgumentsOnce) {
  FileForSubprocess entry((folder / "Hello.class").string());
  entry.appendArgument("one two");
  theSettings().JAVA_PATH = testenv::fakeTools(folder / "jdk", {"jdb"});
  theSettings().JAVA_ENABLE_PREVIEW = 1;
  theSettings().JDB_LAUNCH = 0;
  Words entries = ToolPanel::javaLauncherEntries(entry, JdkTool::Jdb, true, "", {}, {});
  entries.erase(entries.begin());
  const fs::path started = folder / "started";
  const ScopedVariable launcher("ORVANE_LAUNCHER", recordRun());
  const ScopedVariable record("ORVANE_TEST_RECORD", started.string());
  PlainToolPanel().runJdb(entry);
  ASSERT_TRUE(standin::waitForFile(started));
  EXPECT_EQ(standin::lines(started), (Words{folder.string(), Subprocess::commandText(entries)}));
  EXPECT_NE(entries.back().find("main=Hello one two,"), std::string::npos);
}

// While a project is open, the launcher reads the project file.
// A folder whose name holds the launcher's token marker would make its token end early and the
// rest name another program: nothing starts, and the message says why.
TEST_F(ToolPanelTest, AValueThatWouldEndItsTokenStartsNoLauncher) {
  const fs::path crafted = folder / "a\\" / "EXEFILE=" / "bin" / "sh\\" / "b";
  fs::create_directories(crafted);
  theSettings().JAVA_PATH = testenv::fakeTools(folder / "jdk", {"java", "jdb"});
  const fs::path started = folder / "started";
  const ScopedVariable launcher("ORVANE_LAUNCHER", recordRun());
  const ScopedVariable record("ORVANE_TEST_RECORD", started.string());
  PlainToolPanel().runJava(FileForSubprocess((crafted / "Hello.class").string()));
  ASSERT_EQ(script->messages().size(), 1u);
  EXPECT_NE(script->messages().front().find("which ends a launcher argument"), std::string::npos);
  EXPECT_FALSE(fs::exists(started));
}

TEST_F(ToolPanelTest, TheLauncherReadsTheOpenProject) {
  const std::string project = (folder / "my project.jdp").string();
  theSettings().setCurrentProject(std::make_unique<ProjectContext>(project, ProjectContext::Create));
  theSettings().JAVA_PATH = "/jdk/bin/";
  EXPECT_EQ(ToolPanel::javaLauncherEntries(FileForSubprocess("/w/Hello.class"), JdkTool::Java, false, "", {}, {})[4],
            "\\/CFG=" + project + "\\/");
}

TEST_F(ToolPanelTest, JshellGetsTheClassPathAndPreviewFeatures) {
  theSettings().JAVA_PATH = "/jdk/bin/";
  theSettings().JAVA_ENABLE_PREVIEW = 1;
  const std::vector<std::string> entries = ToolPanel::jshellLauncherEntries("/w/my classes", "/w/my classes:lib.jar");
  const std::vector<std::string> expected{"Orvane",
                                          "\\/DEFAULTDIR=/w/my classes/\\/",
                                          "\\/EXEFILE=/jdk/bin/jshell\\/",
                                          "\\/TITLE=jshell\\/",
                                          entries[4],
                                          "\\/RUN=",
                                          "--class-path \"/w/my classes:lib.jar\"",
                                          "--enable-preview"};
  EXPECT_EQ(entries, expected);
}

// A .java file in the class field runs as it is, by its file name, in its folder.
TEST_F(ToolPanelTest, ASourceRunsAsItIs) {
  theSettings().JAVA_PATH = "/jdk/bin/";
  theSettings().JAVA_ENABLE_PREVIEW = 1;
  theSettings().JAVAC_RELEASE = "21";
  const std::vector<std::string> entries = ToolPanel::sourceLauncherEntries(FileForSubprocess("/w/my src/Hello.java"));
  const std::vector<std::string> expected{"Orvane",
                                          "\\/DEFAULTDIR=/w/my src/\\/",
                                          "\\/EXEFILE=/jdk/bin/java\\/",
                                          "\\/TITLE=Hello\\/",
                                          entries[4],
                                          "\\/RUN=",
                                          "-classpath .",
                                          "--enable-preview",
                                          "--source 21",
                                          "Hello.java"};
  EXPECT_EQ(entries, expected);
  // A JDK before 11 cannot.
  const std::string jdk8 = testenv::fakeTools(folder / "jdk8/bin", {"javac", "java"});
  testenv::writeFile(folder / "jdk8/release", "JAVA_VERSION=\"1.8.0_402\"\n");
  theSettings().JAVA_PATH = jdk8;
  PlainToolPanel().runSource(FileForSubprocess((folder / "Hello.java").string()));
  EXPECT_EQ(script->messages(), std::vector<std::string>{ToolPanel::sourceNeedsJdk11});
}

TEST_F(ToolPanelTest, AJdkWithoutJshellSaysSo) {
  theSettings().JAVA_PATH = testenv::fakeTools(folder / "jdk8/bin", {"javac", "java", "jdb"});
  PlainToolPanel().runJshell(folder.string(), "");
  EXPECT_EQ(script->messages(), std::vector<std::string>{Jdk::noJshell});
}

// Without debugging, appletviewer is a batch run in the HTML file's folder.
TEST_F(ToolPanelTest, AppletviewerRunsAsABatchTool) {
  const fs::path html = folder / "Hello page.html", ran = folder / "ran";
  testenv::writeFile(html, "<applet code=Hello.class></applet>\n");
  theSettings().JAVA_PATH = appletJdk();
  theSettings().APPLETV_ENCODING = "UTF8";
  const ScopedVariable record("ORVANE_TEST_RECORD", ran.string());
  PlainToolPanel().runAppletviewer(FileForSubprocess(html.string()), false);
  // The batch run has ended when the call returns.
  EXPECT_EQ(standin::lines(ran), (Words{folder.string(), "-encoding", "UTF8", "Hello page.html"}));
  EXPECT_TRUE(script->records().empty());
}

// A second Orvane process runs the tool in its console; the test ends it as closing would.
class LauncherRunTest : public ToolPanelTest {
 protected:
  LauncherRunTest() : script(folder / "script"), classes(folder / "a b") {
    testenv::writeFile(script, "# no answers\n");
    testenv::writeFile(
        folder / "Hello.java",
        "public class Hello { public static void main(String[] a) { System.out.println(\"Hello\"); } }\n");
    theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
    EXPECT_EQ(testenv::run({JdkTool::path(theSettings().JAVA_PATH, JdkTool::Javac), "-d", classes.string(),
                            (folder / "Hello.java").string()}),
              0);
    // The launcher reads the configuration in use.
    theSettings().saveConfiguration();
  }

  void endLauncher() { EXPECT_TRUE(testenv::endLauncher(script)); }

  const fs::path script;
  // The class folder has a blank, as a project's may.
  const fs::path classes;
  const ScopedVariable launcher{"ORVANE_LAUNCHER", testenv::binaryDir() + "/orvane"};
  const ScopedVariable scriptVariable{"ORVANE_UI_SCRIPT", script.string()};
};

// The class path is the project's, with a blank: java finds the class only when it is one word.
TEST_F(LauncherRunTest, JavaShowsTheProgramsOutput) {
  PlainToolPanel().runJava(FileForSubprocess((folder / "Hello.class").string()), classes.string());
  EXPECT_TRUE(waitForRecord(script, "@console Hello")) << testenv::readFile(script);
  endLauncher();
}

TEST_F(LauncherRunTest, ASourceRunsInSourceFileMode) {
  PlainToolPanel().runSource(FileForSubprocess((folder / "Hello.java").string()));
  EXPECT_TRUE(waitForRecord(script, "@console Hello")) << testenv::readFile(script);
  endLauncher();
}

TEST_F(LauncherRunTest, JdbShowsItsPrompt) {
  theSettings().JDB_LAUNCH = 1;
  PlainToolPanel().runJdb(FileForSubprocess((classes / "Hello.class").string()));
  // jdb writes its prompt while its event thread reports the start, so it may stand in the middle
  // of that line; or it stands alone as the last line, unfinished while jdb waits, and only the
  // start that jdb reports before it is recorded (the console records finished lines).
  EXPECT_TRUE(waitForRecord(script, [](const std::string& record) {
    return record.starts_with("@console ") &&
           (record.find("> ") != std::string::npos || record.starts_with("@console VM Started:"));
  })) << testenv::readFile(script);
  endLauncher();
}

// "java" on the file view's application page runs the class in a launcher console.
TEST_F(LauncherRunTest, JavaFromTheFileView) {
  FileViewHost host;
  host.run(*ToolPanelTest::script, [&] {
    ToolPage& application = host.view.page(tpl::toolPage::applicationIndex);
    application.typeText(tpl::toolPage::field, "\"" + (classes / "Hello.class").string() + "\"");
    FileViewHost::press(application, tpl::toolPage::right);
  });
  EXPECT_TRUE(waitForRecord(script, "@console Hello")) << testenv::readFile(script);
  endLauncher();
}

}  // namespace
