/*
 * Checks the life of a project: creating and opening its file, storing the source list, finding
 * the main class, judging whether class files are up to date, and building the class path and
 * source path. The usual course is to write a project file, hand a new ProjectContext to
 * theSettings, which owns it from then on, and look at the project, the files on disk and the
 * messages shown. Opening also reads the user's configuration file, so a setting made in memory
 * beforehand does not last; it has to be in that file or be set afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "javasrc/Compiler.h"
#include "javasrc/JavaSourcefile.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "settings/Settings.h"
#include "support/TestEnv.h"
#include "tools/JdkTool.h"
#include "util/ProgramIdentity.h"
#include "util/TokenString.h"

namespace fs = std::filesystem;

namespace {

const char* const helloSource = "package demo;\npublic class Hello {\n  public static void main(String[] a) {}\n}\n";
const char* const utilSource = "package demo;\npublic class Util {\n  public static void main(String[] a) {}\n}\n";
// Has no main method, so analysis must pass it over; source() writes this text when it is given no
// other.
const char* const plainSource = "package demo;\npublic class Plain {\n}\n";

// A project folder, the user's configuration file removed and theSettings fresh, with no
// project open.
class Project : public ::testing::Test {
 protected:
  void SetUp() override {
    // The file's place comes from ProgramIdentity and not from the test's folder, so without the
    // removal a test would see what an earlier one stored.
    fs::remove(configFile());
    fs::create_directories(configFile().parent_path());
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
    folder = testenv::freshFolder("project folder");
  }
  void TearDown() override {
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
    fs::remove(configFile());
  }

  static fs::path configFile() {
    return fs::path(ProgramIdentity::configurationFolder()) / ProgramIdentity::defaultConfigurationFileName;
  }
  std::string projectPath() const { return (folder / "demo.jdp").string(); }
  // Every project opened reads the configuration file again, which names the installed JDK.
  static void useInstalledJdk() {
    testenv::writeFile(configFile(), "JAVA_PATH  " + JdkTool::installedToolsFolder() + "\n");
  }
  void source(const std::string& name, const std::string& text = plainSource) {
    testenv::writeFile(folder / name, text);
  }
  // A project file whose project block holds the sources text; the settings block is left out.
  ProjectContext& openWithSources(const std::string& sources) {
    // The list goes in as given, without escaping, so a test can also pass a malformed one.
    testenv::writeFile(projectPath(), "PROJECT_SOURCES  " + sources + "\nPROJECT_MULTIMAIN  OFF\n");
    theSettings().setCurrentProject(std::make_unique<ProjectContext>(projectPath(), ProjectContext::Open));
    // theSettings owns the project, so the reference must not be used once another project has
    // been set.
    return *theSettings().currentProject();
  }
  static std::vector<std::string> names(const ProjectContext& project) {
    std::vector<std::string> result;
    for (const auto& file : project.sources().files()) result.push_back(file->name().name());
    return result;
  }
  // The value of a tag's line in a file, the tag and the blanks after it left out.
  static std::string lineOf(const fs::path& file, const std::string& tag) {
    std::string text = testenv::readFile(file);
    // The line break before the tag and the blank after it keep a longer tag from matching. A tag
    // on the very first line is therefore not found.
    std::string::size_type at = text.find("\n" + tag + " ");
    if (at == std::string::npos) return "<none>";
    // Steps over the line break and the tag, to the first blank after it.
    at += 1 + tag.size();
    while (at < text.size() && text[at] == ' ') ++at;
    return text.substr(at, text.find('\n', at) - at);
  }

  ui::testing::ScriptedUi script;
  fs::path folder;
};

TEST_F(Project, CreatingLeavesAnExistingFileUntilTheFirstSaveAndNamesTheProjectAsLast) {
  testenv::writeFile(projectPath(), "old content\n");
  theSettings().setCurrentProject(std::make_unique<ProjectContext>(projectPath(), ProjectContext::Create));
  EXPECT_EQ(testenv::readFile(projectPath()), "old content\n");
  // The folder has a blank, so the stored name is quoted.
  EXPECT_EQ(lineOf(configFile(), "LAST_PROJECT_FILE"), "\"" + projectPath() + "\"");
  // Creating sets the project's name in memory as well as in the configuration file.
  EXPECT_EQ(theSettings().projectFile(), projectPath());

  theSettings().CLASSPATH = "/from/project";
  theSettings().save();
  // Both blocks, and the configuration file keeps its own class path.
  EXPECT_EQ(lineOf(projectPath(), "CLASSPATH"), "/from/project");
  EXPECT_EQ(lineOf(projectPath(), "PROJECT_MULTIMAIN"), "OFF");
  EXPECT_EQ(lineOf(configFile(), "CLASSPATH"), "");
  EXPECT_EQ(script->messages(), std::vector<std::string>{});
}

TEST_F(Project, OpeningAMissingFileFailsAndRecordsNothing) {
  // The object is built on its own and not through theSettings, because the exception leaves no
  // project to hand over.
  EXPECT_THROW(ProjectContext(projectPath(), ProjectContext::Open), Orvanefile::FileNotOpenE);
  EXPECT_FALSE(fs::exists(configFile()));
  EXPECT_TRUE(theSettings().LAST_PROJECT_FILE.empty());
}

TEST_F(Project, OpeningReadsTheConfigurationFirstAndThenTheProjectsSettings) {
  testenv::writeFile(configFile(), "SOURCEPATH  /user/src\nCLASSPATH  /user/lib\n");
  // A class path inside the project folder is no question of trust.
  testenv::writeFile(projectPath(), "CLASSPATH  project/lib\nCLASS_WITH_MAIN  demo.Hello\nPROJECT_SOURCES  \n");
  // Opening has to replace this value. The configuration file gives "/user/src", and since the
  // project file has no SOURCEPATH line, that value stands.
  theSettings().SOURCEPATH = "/left/over";
  theSettings().setCurrentProject(std::make_unique<ProjectContext>(projectPath(), ProjectContext::Open));
  ProjectContext& project = *theSettings().currentProject();
  EXPECT_EQ(theSettings().SOURCEPATH, "/user/src");
  // Both files name a class path; the project's is read second and wins.
  EXPECT_EQ(theSettings().CLASSPATH, "project/lib");
  EXPECT_EQ(project.mainClass, "demo.Hello");
  // Recording the project keeps the configuration file's own values.
  EXPECT_EQ(lineOf(configFile(), "CLASSPATH"), "/user/lib");
  EXPECT_EQ(lineOf(configFile(), "LAST_PROJECT_FILE"), "\"" + projectPath() + "\"");
}

TEST_F(Project, AProjectWithoutSourcesIsNeverUpToDateAndStoresAnEmptyList) {
  // Has to come before the project is opened, since opening is what reads the configuration file.
  useInstalledJdk();
  ProjectContext& project = openWithSources("");
  project.analyse();
  // With no sources nothing can be out of date, yet an empty list does not count as up to date.
  EXPECT_FALSE(project.allUpToDate());
  EXPECT_EQ(project.mainClass, "");
  project.save();
  EXPECT_NE(testenv::readFile(projectPath()).find("\nPROJECT_SOURCES  \n"), std::string::npos);
}

TEST_F(Project, SourceNamesRoundTripThroughTheProjectFile) {
  source("A;B.java");
  source("C]D.java");
  source("Hello.java", helloSource);
  TokenString list;
  // The list puts a "]" before a ";" or "]" inside a name, so "A;B.java" is stored as "A];B.java"
  // and a bare ";" is left to separate names.
  list << "A;B.java"
       << "C]D.java"
       << "Hello.java";
  ProjectContext& project = openWithSources(list.toString());
  ASSERT_EQ(names(project), (std::vector<std::string>{"A;B.java", "C]D.java", "Hello.java"}));
  // The quotes belong to the value and have to come back with it.
  project.htmlFile = "\"My page.html\"";
  project.save();
  EXPECT_EQ(lineOf(projectPath(), "PROJECT_SOURCES"), "A];B.java;C]]D.java;Hello.java");

  theSettings().setCurrentProject(std::make_unique<ProjectContext>(projectPath(), ProjectContext::Open));
  EXPECT_EQ(names(*theSettings().currentProject()), (std::vector<std::string>{"A;B.java", "C]D.java", "Hello.java"}));
  EXPECT_EQ(theSettings().currentProject()->htmlFile, "\"My page.html\"");
  EXPECT_EQ(script->messages(), std::vector<std::string>{});
}

TEST_F(Project, ABadOrIncompleteSourceListSaysWhatWasLost) {
  source("Hello.java");
  source("Util.java");
  // kept holds the names that survive reading, in list order, and messages what the user is told
  // about the rest.
  struct Case {
    const char* sources;
    std::vector<std::string> kept;
    std::vector<std::string> messages;
  } cases[] = {
      // A last "]" escapes nothing: the whole list is refused.
      {"Hello.java;Util.java]", {}, {ProjectSourceList::invalidDataMessage}},
      // Missing files are counted in one message; the others stay, in order.
      {"Gone.java;Hello.java; Util.java;Lost.java",
       {"Hello.java", "Util.java"},
       {std::string("2") + ProjectSourceList::missingFilesMessage}},
      // Blank items are skipped, and names compare exactly.
      {"; ;hello.java;Hello.java", {"Hello.java"}, {std::string("1") + ProjectSourceList::missingFilesMessage}},
  };
  for (const Case& c : cases) {
    // The messages come up while the project is being opened, so the old ones have to go before
    // that.
    script->clear();
    ProjectContext& project = openWithSources(c.sources);
    EXPECT_EQ(names(project), c.kept) << c.sources;
    EXPECT_EQ(script->messages(), c.messages) << c.sources;
    project.save();
    // Saving writes just the names that were kept: the second case leaves "Hello.java;Util.java"
    // in the file, and the refused list leaves an empty value.
    TokenString kept;
    for (const std::string& name : c.kept) kept << name;
    EXPECT_EQ(lineOf(projectPath(), "PROJECT_SOURCES"), kept.toString()) << c.sources;
  }
}

TEST_F(Project, AMalformedValueSaysTheProjectIsNotFullyEstablished) {
  testenv::writeFile(projectPath(), "JAVAC_DEBUG  MAYBE\nPROJECT_SOURCES  \n");
  // A bad value costs a message and not an exception, so the project object still comes into
  // being.
  ProjectContext project(projectPath(), ProjectContext::Open);
  EXPECT_EQ(script->messages(), std::vector<std::string>{ProjectContext::notFullyEstablishedMessage});
}

TEST_F(Project, AnalysisPicksTheOneMainClassAndReportsAConflict) {
  source("Hello.java", helloSource);
  source("Util.java", utilSource);
  source("Plain.java");
  useInstalledJdk();

  ProjectContext& one = openWithSources("Plain.java;Hello.java");
  one.analyse();
  EXPECT_EQ(one.mainClass, "demo.Hello");
  // The main class is found from the source although no class file has been written, which is also
  // why the project is not up to date.
  EXPECT_FALSE(one.allUpToDate());

  // From here on the second project is the current one, and the reference to the first is not used
  // again.
  ProjectContext& two = openWithSources("Hello.java;Plain.java;Util.java");
  // Plain has no main method. The analysis that fails must not leave this pick behind, so
  // mainClass is empty afterwards.
  two.mainClass = "demo.Plain";
  try {
    two.analyse();
    ADD_FAILURE() << "no conflict";
  } catch (const JavaSourcefile::MultiplePublicStaticVoidMainE& e) {
    // The later file in list order is found first.
    EXPECT_EQ(e.message(),
              "Files Util.java\nand Hello.java\nboth have \"public static void main\" methods.\n\n"
              "Edit source files to resolve conflict\nor switch to Orvane's fileview\n"
              "or press Files button and allow multiple classes with a main method.");
  }
  EXPECT_EQ(two.mainClass, "");

  // The user's pick stands when several classes may have a main.
  two.multiMain = 1;
  // The same sources that caused the conflict now pass, and the pick is neither cleared nor
  // replaced by Hello.
  two.mainClass = "demo.Util";
  two.analyse();
  EXPECT_EQ(two.mainClass, "demo.Util");
}

TEST_F(Project, AnalysisFindsTheProjectUpToDateOnceEveryClassFileIsNewer) {
  source("Hello.java", helloSource);
  // Puts the source clearly before the class file written below, so the comparison of times does
  // not hang on the clock's resolution.
  testenv::backdate(folder / "Hello.java", 300);
  useInstalledJdk();
  ProjectContext& project = openWithSources("Hello.java");
  project.analyse();
  EXPECT_FALSE(project.allUpToDate());
  // Hello is in package demo, so its class file belongs in demo below the project folder. An empty
  // file is enough to turn the answer.
  fs::create_directories(folder / "demo");
  testenv::writeFile(folder / "demo" / "Hello.class", "");
  project.analyse();
  EXPECT_TRUE(project.allUpToDate());
}

TEST_F(Project, ClassPathAddsTheOutputFolderAsOneWordOfTheCommandLine) {
  ProjectContext& project = openWithSources("");
  Settings& settings = theSettings();
  const std::string here = project.folder();
  // The expected values are built from this text, so a difference such as a trailing slash stops
  // the test here and not in the table.
  ASSERT_EQ(here, folder.string());
  // The output folder is added at the end, unless the list has it already, as in the third case.
  // An empty, blank or "." destination stands for the project folder.
  struct Case {
    std::string classpath, destination, expected;
  } cases[] = {
      {"/lib/a.jar", ".", "/lib/a.jar:" + here},
      {"/lib/a.jar", " ", "/lib/a.jar:" + here},
      {"/lib/a.jar:" + here, "", "/lib/a.jar:" + here},
      {"/lib/a.jar", "/out", "/lib/a.jar:/out"},
      // Paths compare exactly.
      {"/OUT", "/out", "/OUT:/out"},
      // A list that is no token list stays as it is.
      {"/odd]", ".", "/odd]"},
  };
  for (const Case& c : cases) {
    settings.CLASSPATH = c.classpath;
    settings.JAVAC_DESTINATION = c.destination;
    EXPECT_EQ(project.classpath(), c.expected) << c.classpath << " " << c.destination;
  }
  settings.CLASSPATH = "/lib/a.jar";
  settings.JAVAC_DESTINATION = ".";
  std::vector<std::string> arguments = Compiler::argumentList(settings, project.classpath());
  // Option and value form one element of the list. The project folder's name has a blank, so
  // without the quotes the command line would split the class path there.
  EXPECT_NE(std::find(arguments.begin(), arguments.end(), "-classpath \"/lib/a.jar:" + here + "\""), arguments.end());
}

TEST_F(Project, SourcePathBeginsWhereTheMainClassesPackageBegins) {
  // projectPath() is built from folder, so folder has to be changed before the project is opened.
  folder = testenv::freshFolder("src") / "demo" / "util";
  fs::create_directories(folder);
  ProjectContext& project = openWithSources("");
  // Two steps up from src/demo/util, one for each part of the package demo.util.
  const std::string src = folder.parent_path().parent_path().string();
  // The package is matched against the folder's path from its last part upwards. For
  // other.util.Hello in src/demo/util, "util" matches and leads up to src/demo; there "other"
  // meets "demo", so the path stays at src/demo and a warning is shown. A class without a package,
  // or no main class, gives the project folder itself.
  struct Case {
    std::string sourcepath, mainClass, expected;
    bool warns;
  } cases[] = {
      {"", "demo.util.Hello", src, false},
      {"/other", "demo.util.Hello", "/other:" + src, false},
      {src, "demo.util.Hello", src, false},
      {"", "Hello", folder.string(), false},
      {"", "", folder.string(), false},
      // The walk stops at the first package name that is not the folder's.
      {"", "demo.Util.Hello", folder.string(), true},
      {"", "other.util.Hello", src + "/demo", true},
  };
  for (const Case& c : cases) {
    script->clear();
    theSettings().SOURCEPATH = c.sourcepath;
    project.mainClass = c.mainClass;
    EXPECT_EQ(project.sourcepath(), c.expected) << c.mainClass;
    EXPECT_EQ(script->messages().size(), c.warns ? 1u : 0u) << c.mainClass;
  }
  // The script is cleared at the start of each round, so this is the warning of the last case.
  EXPECT_EQ(script->messages(), std::vector<std::string>{ProjectContext::sourcepathWarning});
}

TEST_F(Project, RecentProjectsMoveToTheHeadAndKeepEight) {
  TokenString stored;
  // Fills the list to its limit, with /p/1.jdp at the head and /p/8.jdp at the end.
  for (int i = 1; i <= 8; ++i) stored << "/p/" + std::to_string(i) + ".jdp";
  testenv::writeFile(configFile(), "RECENT_PROJECTS  " + stored.toString() + "\n");

  // The name is in the list already, so it moves from fifth place to the head and nothing drops
  // out.
  recordRecentProject("/p/5.jdp");
  EXPECT_EQ(lineOf(configFile(), "RECENT_PROJECTS"),
            "/p/5.jdp;/p/1.jdp;/p/2.jdp;/p/3.jdp;/p/4.jdp;/p/6.jdp;/p/7.jdp;/p/8.jdp");
  // A path in other case is another file.
  recordRecentProject("/P/1.jdp");
  // A ninth name pushes out the last one, /p/8.jdp, while /p/1.jdp stays as an entry of its own.
  EXPECT_EQ(lineOf(configFile(), "RECENT_PROJECTS"),
            "/P/1.jdp;/p/5.jdp;/p/1.jdp;/p/2.jdp;/p/3.jdp;/p/4.jdp;/p/6.jdp;/p/7.jdp");

  // A configuration file that does not read cleanly is left alone.
  testenv::writeFile(configFile(), "JAVAC_DEBUG  MAYBE\n");
  recordRecentProject("/p/9.jdp");
  // The whole text is compared, so not even a RECENT_PROJECTS line may have been added.
  EXPECT_EQ(testenv::readFile(configFile()), "JAVAC_DEBUG  MAYBE\n");
}

}  // namespace
