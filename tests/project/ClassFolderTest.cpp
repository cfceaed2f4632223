/*
 * Checks that the folder for compiled classes, set by JAVAC_DESTINATION, is resolved alike by the
 * code that uses it. The tests go through tables of setting values with the folder expected for
 * each, once with a project open and once for a source folder with and without a package root.
 * compiledInto turns javac's argument list back into a folder, so that it can be compared with
 * what ClassFolder answers. The settings are global, so the fixture resets them before and after a
 * test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "javasrc/ClassFolder.h"
#include "javasrc/Compiler.h"
#include "javasrc/JavaSourcefile.h"
#include "javasrc/TypeRegistry.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "settings/JarDlg.h"
#include "settings/Settings.h"
#include "support/TestEnv.h"
#include "tools/JdkTool.h"

namespace fs = std::filesystem;

namespace {

// Lets paths be compared as text whether or not they end in a slash; a lone "/" stays, as the loop
// stops at one character.
std::string withoutSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The folder that javac's -d names when javac runs in the folder.
std::string compiledInto(const std::string& javacFolder, const std::string& packageRoot = {}) {
  const std::vector<std::string> arguments = Compiler::argumentList(theSettings(), std::nullopt, packageRoot);
  const auto d = std::find(arguments.begin(), arguments.end(), "-d");
  EXPECT_NE(d, arguments.end());
  const fs::path value = *(d + 1);
  // For javac's folder "/w/proj", "../classes" becomes "/w/classes", and "." becomes "/w/proj/",
  // whose slash is then dropped.
  return withoutSlash((value.is_absolute() ? value : fs::path(javacFolder) / value).lexically_normal().string());
}

// A null value stands for the fixture's absolute folder, whose path is known at run time and so
// can't be a literal in the tables.
struct Destination {
  const char* value;
  fs::path expected;
};

class ClassFolderRule : public ::testing::Test {
 protected:
  void SetUp() override {
    theSettings().resetAll();
    theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
    work = testenv::freshFolder("destinations");
    absolute = work / "absolute";
  }
  void TearDown() override {
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
  }
  fs::path work, absolute;
  ui::testing::ScriptedUi script;
};

// Every user of the project's class folder finds the same one: the compile, the class path, the
// class folder lookup and the up-to-date test, and the jar dialog's base folder.
TEST_F(ClassFolderRule, OneFolderForEveryUserInTheProjectView) {
  const fs::path project = work / "proj";
  fs::create_directories(project);
  testenv::writeFile(project / "A.java", "package p; class A {}");
  // An older source makes the class file written below the newer one, even if both are written
  // within one tick of the clock.
  testenv::backdate(project / "A.java", 100);
  theSettings().setCurrentProject(
      std::make_unique<ProjectContext>((project / "p.jdp").string(), ProjectContext::Create));
  ProjectContext& context = *theSettings().currentProject();
  const Destination cases[] = {
      {"", project},
      {".", project},
      {"out", project / "out"},
      {"../classes", work / "classes"},
      {nullptr, absolute},
  };
  for (const Destination& c : cases) {
    const std::string value = c.value ? c.value : absolute.string();
    theSettings().JAVAC_DESTINATION = value;
    const std::string expected = c.expected.string();
    fs::create_directories(c.expected / "p");
    EXPECT_EQ(compiledInto(project.string()), expected) << value;
    EXPECT_EQ(ClassFolder::forProject(), expected) << value;
    EXPECT_TRUE(context.classpath().ends_with(":" + expected)) << value << ": " << context.classpath();
    EXPECT_EQ(withoutSlash(JarDlg("", "/given", false, false, false, false).result().baseFolder), expected) << value;

    JavaSourcefile source(Filespec((project / "A.java").string()), Orvanefile::NoMode);
    source.analyse();
    TypeRegistry registry;
    registry.addTypesOf(source);
    // The answer has to turn when a class file appears in exactly this folder, which shows where
    // the test for it looks.
    EXPECT_FALSE(source.isUpToDate(registry)) << value;
    testenv::writeFile(c.expected / "p" / "A.class", "");
    EXPECT_TRUE(source.isUpToDate(registry)) << value;
    // "" and "." lead to the same folder, so a class file left by the first would spoil the
    // EXPECT_FALSE of the second.
    fs::remove(c.expected / "p" / "A.class");
  }
}

// In the file view a relative value is relative to the source's folder, where javac runs; ""
// and "." put the class files of a source in its package root beside the source.
TEST_F(ClassFolderRule, RelativeToTheSourcesFolderInTheFileView) {
  const fs::path root = work / "java", source = root / "app";
  const Destination packaged[] = {
      {"", root}, {".", root}, {"out", source / "out"}, {"../classes", root / "classes"}, {nullptr, absolute},
  };
  const Destination plain[] = {
      {"", source}, {".", source}, {"out", source / "out"}, {"../classes", root / "classes"}, {nullptr, absolute},
  };
  for (const auto& [cases, packageRoot] : {std::pair{packaged, root.string()}, std::pair{plain, std::string()}}) {
    // The pair holds its table as a pointer without a length, so the length comes from packaged
    // and plain needs as many rows.
    for (std::size_t i = 0; i < std::size(packaged); ++i) {
      const Destination& c = cases[i];
      const std::string value = c.value ? c.value : absolute.string();
      theSettings().JAVAC_DESTINATION = value;
      EXPECT_EQ(compiledInto(source.string(), packageRoot), c.expected.string()) << value << " " << packageRoot;
      EXPECT_EQ(ClassFolder::destination(source.string(), packageRoot), c.expected.string()) << value;
    }
  }
}

}  // namespace
