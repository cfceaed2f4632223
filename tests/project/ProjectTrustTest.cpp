#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "javasrc/Compiler.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "project/ProjectTrust.h"
#include "settings/Settings.h"
#include "support/PlainToolPanel.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tools/FileForSubprocess.h"
#include "tools/JdkTool.h"
#include "util/ProgramIdentity.h"

namespace fs = std::filesystem;
using Kind = ui::testing::Record::Kind;

namespace {

// A project file written by Orvane whose tools folder holds stand-ins for javac and java that
// record their runs; the user's configuration names the installed JDK.
class Trust : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::path config = ProgramIdentity::configurationFolder();
    fs::remove_all(config);
    fs::create_directories(config);
    userTools = JdkTool::installedToolsFolder();
    testenv::writeFile(config / ProgramIdentity::defaultConfigurationFileName, "JAVA_PATH  " + userTools + "\n");
    folder = testenv::freshFolder("shared project");
    fs::path tools = folder / "tools";
    fs::create_directories(tools);
    record = folder / "ran";
    for (const char* tool : {"javac", "java"}) {
      testenv::writeFile(tools / tool, "#!/bin/sh\necho \"$0\" >> '" + record.string() + "'\n");
      fs::permissions(tools / tool, fs::perms::owner_all);
    }
    projectTools = tools.string() + "/";
    testenv::writeFile(folder / "Hello.java", "public class Hello {\n  public static void main(String[] a) {}\n}\n");
    project = (folder / "shared.jdp").string();
    theSettings().resetAll();
    open(ProjectContext::Create);
    theSettings().JAVA_PATH = projectTools;
    theSettings().JDOC_TAGLET.fromString("evil.Taglet");
    theSettings().JUNIT_JAR = (folder / "evil.jar").string();
    theSettings().currentProject()->sources().fromString("Hello.java");
    theSettings().save();
    written = testenv::readFile(project);
    theSettings().setCurrentProject(nullptr);
    script->clear();
  }
  void TearDown() override {
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
  }

  void open(int mode = ProjectContext::Open) {
    theSettings().setCurrentProject(std::make_unique<ProjectContext>(project, mode));
  }
  std::vector<std::string> questions() { return script->texts(Kind::Question); }
  // Compiles Hello.java as the project view does; the save before it writes the project file.
  void compile() {
    FileForSubprocess source((folder / "Hello.java").string());
    Compiler compiler(theSettings().currentProject()->classpath());
    compiler.compile(source, 1);
  }

  // The java that a run of Hello starts: the launcher, a stand-in, records its text, which names
  // the tool after EXEFILE.
  std::string javaOfARun() {
    const fs::path started = folder / "launcher started";
    fs::remove(started);
    const testenv::ScopedVariable launcher("ORVANE_LAUNCHER",
                                           testenv::sourceDir() + "/tests/fixtures/batch/record-run");
    const testenv::ScopedVariable recorded("ORVANE_TEST_RECORD", started.string());
    PlainToolPanel().runJava(FileForSubprocess((folder / "Hello.class").string()));
    EXPECT_TRUE(standin::waitForFile(started));
    const std::string text = testenv::readFile(started);
    const std::string::size_type from = text.find("\\/EXEFILE=");
    if (from == std::string::npos) return text;
    return text.substr(from + 10, text.find("\\/", from + 10) - from - 10);
  }

  // The next opening asks nothing and applies the answer.
  void expectTheAnswerKept(const std::string& tools) {
    script->clear();
    open();
    EXPECT_EQ(questions(), std::vector<std::string>{});
    EXPECT_EQ(theSettings().JAVA_PATH, tools);
  }

  ui::testing::ScriptedUi script;
  // The batch log of the compile.
  WinApp app;
  fs::path folder, record;
  std::string userTools, projectTools, project, written;
};

TEST_F(Trust, NoKeepsTheUsersToolsAndTheProjectFileAsItWas) {
  script->answerNo();
  open();
  ASSERT_EQ(questions().size(), 1u);
  EXPECT_NE(questions()[0].find("JAVA_PATH:\n   project: " + projectTools + "\n   yours: " + userTools),
            std::string::npos);
  EXPECT_NE(questions()[0].find("JDOC_TAGLET:\n   project: evil.Taglet"), std::string::npos);
  EXPECT_EQ(theSettings().JAVA_PATH, userTools);
  EXPECT_EQ(theSettings().JDOC_TAGLET.toString(), "");
  // The JUnit jar is a program that java runs.
  EXPECT_NE(questions()[0].find("JUNIT_JAR:\n   project: " + (folder / "evil.jar").string()), std::string::npos);
  EXPECT_EQ(theSettings().JUNIT_JAR, "");
  compile();
  EXPECT_TRUE(fs::exists(folder / "Hello.class"));
  EXPECT_EQ(javaOfARun(), userTools + "java");
  EXPECT_FALSE(fs::exists(record));
  EXPECT_EQ(testenv::readFile(project), written);
  EXPECT_EQ(theSettings().JAVA_PATH, userTools);
  expectTheAnswerKept(userTools);
}

TEST_F(Trust, YesUsesTheProjectsTools) {
  script->answerYes();
  open();
  EXPECT_EQ(questions().size(), 1u);
  EXPECT_EQ(theSettings().JAVA_PATH, projectTools);
  compile();
  // The compile tries the project's java as the compile service first; the stand-in cannot
  // serve, so the project's javac compiles.
  EXPECT_EQ(testenv::readFile(record), projectTools + "java\n" + projectTools + "javac\n");
  EXPECT_EQ(javaOfARun(), projectTools + "java");
  EXPECT_EQ(testenv::readFile(project), written);
  expectTheAnswerKept(projectTools);
}

TEST_F(Trust, ChangedValuesAskAgainAndEqualValuesAskNothing) {
  script->answerYes();
  open();
  theSettings().JAVA_PATH = folder.string() + "/other/";
  theSettings().save();
  script->clear();
  script->answerNo();
  open();
  EXPECT_EQ(questions().size(), 1u);
  // A value that the user sets in the session is the project's from then on.
  theSettings().JAVA_PATH = userTools + "../bin/";
  theSettings().save();
  theSettings().setCurrentProject(nullptr);
  Settings stored;
  Orvanefile file(project, Orvanefile::Read);
  stored.load(file);
  EXPECT_EQ(stored.JAVA_PATH, userTools + "../bin/");
  EXPECT_EQ(stored.JDOC_TAGLET.toString(), "evil.Taglet");

  // A project with the user's own values asks nothing and keeps no answer.
  fs::path plain = testenv::freshFolder("plain") / "plain.jdp";
  theSettings().resetAll();
  script->clear();
  theSettings().setCurrentProject(std::make_unique<ProjectContext>(plain.string(), ProjectContext::Create));
  theSettings().save();
  theSettings().setCurrentProject(std::make_unique<ProjectContext>(plain.string(), ProjectContext::Open));
  EXPECT_EQ(questions(), std::vector<std::string>{});
  std::string answers =
      testenv::readFile(fs::path(ProgramIdentity::configurationFolder()) / ProjectTrust::answersFileName);
  EXPECT_EQ(answers.find(plain.string()), std::string::npos);
  EXPECT_NE(answers.find("no "), std::string::npos);
  EXPECT_NE(answers.find(" " + project + "\n"), std::string::npos);
}

}  // namespace
