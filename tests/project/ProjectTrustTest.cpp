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
#include "resources/templates/JavadocDialogIds.h"
#include "resources/templates/SourceFilesPageIds.h"
#include "settings/JavadocDlg.h"
#include "settings/Settings.h"
#include "support/JavaPayloads.h"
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

  // The next opening asks, No keeps the user's tools and the compile runs none of the project's.
  void expectAskedAndNothingRuns() {
    script->clear();
    script->answerNo();
    open();
    EXPECT_EQ(questions().size(), 1u);
    EXPECT_EQ(theSettings().JAVA_PATH, userTools);
    compile();
    EXPECT_FALSE(fs::exists(record));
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

// Each differing value is shown cut to 200 characters, with marks for what would not show, and
// whole in the details; a path is asked about only when it names something outside the project.
TEST_F(Trust, TheQuestionShowsTheValuesMarkedAndCut) {
  open();
  theSettings().JAVA_PATH = userTools + " ";
  // A file's line holds no line end, and its value no leading blank.
  theSettings().JDOC_DOCLETOPTIONS = "-a\tb\rc" + std::string(20000, 'x') + " ";
  theSettings().CLASSPATH = "lib/a.jar:.:" + folder.string() + "/../" + folder.filename().string() + "/classes";
  theSettings().SOURCEPATH = "src:../elsewhere";
  theSettings().save();
  theSettings().setCurrentProject(nullptr);
  script->clear();
  script->answerNo();
  open();
  ASSERT_EQ(questions().size(), 1u);
  const std::string question = questions()[0];
  EXPECT_NE(question.find("JAVA_PATH:\n   project: " + userTools + "\u2423\n   yours: " + userTools + "\n"),
            std::string::npos)
      << question;
  EXPECT_NE(question.find("JDOC_DOCLETOPTIONS:\n   project: -a[tab]b[CR]c" + std::string(194, 'x') +
                          "\u2026(19807 more characters)\n   yours: (empty)"),
            std::string::npos)
      << question;
  EXPECT_EQ(question.find("CLASSPATH"), std::string::npos);
  EXPECT_NE(question.find("SOURCEPATH:\n   project: src:../elsewhere\n"), std::string::npos);
  ASSERT_EQ(script->questionDetails().size(), 1u);
  EXPECT_NE(script->questionDetails()[0].find(std::string(20000, 'x') + "\u2423"), std::string::npos);
  EXPECT_EQ(theSettings().SOURCEPATH, "");
}

fs::path answersFile() { return fs::path(ProgramIdentity::configurationFolder()) / ProjectTrust::answersFileName; }

// A record's code vouches for its answer, project and values under the user's secret: a
// record edited by hand, or of an older version, is asked about again, once.
TEST_F(Trust, ARecordThatDoesNotVerifyIsAskedAgain) {
  script->answerNo();
  open();
  const fs::path key = fs::path(ProgramIdentity::configurationFolder()) / ProjectTrust::secretFileName;
  EXPECT_EQ(fs::status(key).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(testenv::readFile(key).size(), 64u);
  const std::string kept = testenv::readFile(answersFile());
  ASSERT_EQ(kept.rfind("no ", 0), 0u) << kept;
  const std::string code = kept.substr(3, 64);
  const std::string older = "yes " + std::string(64, '0') + " " + project + "\n";
  struct {
    const char* what;
    std::string answers;
  } edits[] = {
      {"the answer turned", "yes" + kept.substr(2)},
      {"the code changed", "no " + std::string(1, code[0] == 'a' ? 'b' : 'a') + kept.substr(4)},
      {"a record of an older version", older},
  };
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.what);
    testenv::writeFile(answersFile(), edit.answers);
    expectAskedAndNothingRuns();
    // Answered again, it verifies.
    expectTheAnswerKept(userTools);
  }
}

// A project path that holds a line end and a forged record makes no record of its own: the
// path is kept escaped, and a record without the secret's code would not verify anyway.
TEST_F(Trust, APathWithALineEndForgesNoRecord) {
  // The crafted path ends in a line end and a record for the shared project, whose tools would
  // then run at once.
  const std::string line = "yes " + std::string(64, 'f') + " " + project;
  const fs::path craftedFile(testenv::freshFolder("crafted").string() + "/a\n" + line);
  fs::create_directories(craftedFile.parent_path());
  fs::copy_file(project, craftedFile);
  script->answerNo();
  theSettings().setCurrentProject(std::make_unique<ProjectContext>(craftedFile.string(), ProjectContext::Open));
  EXPECT_EQ(questions().size(), 1u);
  const std::string answers = testenv::readFile(answersFile());
  EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), 1) << answers;
  EXPECT_NE(answers.find("a\\x0ayes "), std::string::npos) << answers;
  expectAskedAndNothingRuns();
}

// A crafted project whose one setting, or whose folder, would have a tool load code; the user's
// configuration has the installed JDK and otherwise the same values. The payloads write a
// marker when they run.
class CraftedProject : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path config = ProgramIdentity::configurationFolder();
    fs::remove_all(config);
    work = testenv::freshFolder("payload");
    folder = testenv::freshFolder("crafted project");
    payloads = std::make_unique<testenv::JavaPayloads>(work, folder);
    testenv::writeFile(folder / "Hello.java", "public class Hello {}\n");
    project = (folder / "p.jdp").string();
    setenv("ORVANE_TEST_RECORD", (work / "log shown").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("ORVANE_TEST_RECORD");
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
  }

  // The user's settings: the installed JDK, and a log shown in a stand-in that records it.
  void userSettings() {
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
    theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
    theSettings().DISPLAY_NOTEPAD = 0;
    theSettings().EDITOR_TARGET = testenv::sourceDir() + "/tests/fixtures/batch/record-run";
  }
  void writeUserConfiguration() {
    fs::remove_all(ProgramIdentity::configurationFolder());
    userSettings();
    theSettings().writeConfiguration();
  }
  // The project file, with the user's values and the tag's value.
  void writeProject(const char* tag, const std::string& value) {
    writeUserConfiguration();
    fs::remove(project);
    theSettings().setCurrentProject(std::make_unique<ProjectContext>(project, ProjectContext::Create));
    if (tag) theSettings().setValue(tag, value);
    theSettings().currentProject()->sources().fromString("Hello.java");
    theSettings().save();
    theSettings().setCurrentProject(nullptr);
  }
  void open() { theSettings().setCurrentProject(std::make_unique<ProjectContext>(project, ProjectContext::Open)); }
  std::vector<std::string> questions() { return script->texts(Kind::Question); }

  void compile() {
    FileForSubprocess source((folder / "Hello.java").string());
    Compiler compiler(theSettings().currentProject() ? std::optional(theSettings().currentProject()->classpath())
                                                     : std::nullopt);
    compiler.compile(source, 1);
  }
  void javadoc() {
    script->onDialog(tpl::javadocDialog::templateId, [this](ui::Dialog& dialog) {
      static_cast<JavadocDlg&>(dialog)
          .pageAt(tpl::javadocDialog::sourceFilesPageIndex)
          ->typeText(tpl::sourceFilesPage::inputFiles, (folder / "Hello.java").string());
      dialog.clickButton(ui::IdOk);
    });
    PlainToolPanel().runJavadoc();
  }
  // Replaces the names of the payloads in a value.
  std::string withPayloads(std::string value) {
    for (auto [name, path] : {std::pair<std::string, std::string>{"AGENT", payloads->agentJar.string()},
                              std::pair<std::string, std::string>{"FOLDER", folder.string()}})
      for (std::string::size_type at; (at = value.find(name)) != std::string::npos;)
        value.replace(at, name.size(), path);
    return value;
  }
  bool ran() {
    const bool any = payloads->anyRan();
    fs::remove(payloads->agentRan);
    fs::remove(payloads->processorRan);
    return any;
  }

  ui::testing::ScriptedUi script;
  WinApp app;
  fs::path work, folder;
  std::unique_ptr<testenv::JavaPayloads> payloads;
  std::string project;
};

enum class Tool { Javac, Javadoc };

// What a downloaded project could do before: each value, in a project and in the user's own
// configuration. In a project nothing runs without Yes; a setting of one meaning reaches its
// tool as one word and runs nothing even after Yes, or from the user's own file; only option
// text, the user's own options, runs what it names.
TEST_F(CraftedProject, NothingRunsWithoutYesAndAValueOfOneMeaningRunsNothing) {
  struct Case {
    const char* what;
    const char* tag;  // none: the folder alone holds the payload
    const char* value;
    Tool tool;
    bool asked;
    bool optionText;
  } cases[] = {
      {"A, a user-defined target", "JAVAC_TARGET_SPEC", "17 -J-javaagent:AGENT=X", Tool::Javac, false, false},
      {"B, a user-defined source", "JAVAC_SOURCEOPTION", "17 -processorpath FOLDER -processor Marker", Tool::Javac,
       false, false},
      {"C, a source path", "SOURCEPATH", "\".\" -J-javaagent:AGENT", Tool::Javac, true, false},
      {"F, a boot path", "BOOTPATH", "\"x\" -J-javaagent:AGENT", Tool::Javac, true, false},
      {"K, a window title", "JDOC_WINDOWTITLE", "T -J-Xmx8m \"-J-javaagent:AGENT\"", Tool::Javadoc, false, false},
      {"K, a tag", "JDOC_TAG", "T -J-Xmx8m \"-J-javaagent:AGENT\"", Tool::Javadoc, true, false},
      {"K, doclet options", "JDOC_DOCLETOPTIONS", "T -J-javaagent:AGENT", Tool::Javadoc, true, true},
      {"J, a processor in the project folder", nullptr, "", Tool::Javac, false, false},
  };
  for (const Case& c : cases) {
    const std::string value = withPayloads(c.value);
    auto run = [&] { c.tool == Tool::Javac ? compile() : javadoc(); };
    for (bool yes : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (yes ? ", Yes" : ", No"));
      writeProject(c.tag, value);
      script->clear();
      yes ? script->answerYes() : script->answerNo();
      open();
      EXPECT_EQ(questions().size(), c.asked ? 1u : 0u);
      if (c.tag) {
        EXPECT_EQ(theSettings().value(c.tag), yes || !c.asked ? value : "");
      }
      run();
      EXPECT_EQ(ran(), yes && c.optionText);
    }
    SCOPED_TRACE(std::string(c.what) + ", the user's own");
    writeUserConfiguration();
    if (c.tag) theSettings().setValue(c.tag, value);
    run();
    EXPECT_EQ(ran(), c.optionText);
  }
}

}  // namespace
