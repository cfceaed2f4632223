/*
 * Tests how JdkTool names the tools of a JDK and finds an installed one from the environment. The
 * search test lays out complete, partial and linked JDK folders once, then sets JAVA_HOME and PATH
 * for each case and compares the folder found. The last test applies the same search to the real
 * environment and skips when it finds nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "support/FakeJdk.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tools/JdkTool.h"

namespace fs = std::filesystem;

namespace {

TEST(JdkTool, NamesTheToolsInTheJavaFolder) {
  EXPECT_EQ(JdkTool::path("/usr/lib/jvm/java-17/bin/", JdkTool::Javac), "/usr/lib/jvm/java-17/bin/javac");
  // Javaw has no program of its own here and shares the file name of java.
  EXPECT_STREQ(JdkTool::fileName(JdkTool::Javaw), "java");
  EXPECT_STREQ(JdkTool::fileName(JdkTool::Jdb), "jdb");
  EXPECT_STREQ(JdkTool::fileName(JdkTool::Appletviewer), "appletviewer");
}

TEST(JdkTool, FindsTheInstalledJdkInJavaHomeThenOnPath) {
  // Results found through links are real paths, so the root is made canonical too; otherwise a
  // link above the test folder would make equal folders compare unequal.
  fs::path root = fs::canonical(testenv::freshFolder("jdks"));
  std::string home = root / "home", homeBin = testenv::fakeTools(root / "home/bin", {"javac", "java"});
  std::string halfHome = root / "half";
  testenv::fakeTools(root / "half/bin", {"javac"});
  std::string pathJdk = testenv::fakeTools(root / "pathjdk/bin", {"javac", "java"});
  std::string javacOnly = testenv::fakeTools(root / "javaconly/bin", {"javac"});
  // A folder of links such as /usr/bin, whose javac belongs to the JDK in pathjdk.
  fs::create_directories(root / "links");
  fs::create_symlink(pathJdk + "javac", root / "links/javac");
  fs::create_directories(root / "halflinks");
  fs::create_symlink(javacOnly + "javac", root / "halflinks/javac");
  // A javac that may not be run.
  fs::create_directories(root / "plain/bin");
  testenv::writeFile(root / "plain/bin/javac", "");
  testenv::writeFile(root / "plain/bin/java", "");
  std::string empty = root / "empty";
  fs::create_directories(empty);

  struct Case {
    const char* what;
    // nullopt leaves the variable unset, while "" sets it to an empty value; both must lead the
    // search on to PATH.
    std::optional<std::string> javaHome;
    std::string path;
    std::string found;
  };
  const Case cases[] = {
      {"JAVA_HOME's bin wins over PATH", home, pathJdk, homeBin},
      {"JAVA_HOME with a trailing slash", home + "/", pathJdk, homeBin},
      {"JAVA_HOME whose bin has javac alone does not count", halfHome, pathJdk, pathJdk},
      {"a javac that may not be run does not count", (root / "plain").string(), empty + ":" + pathJdk, pathJdk},
      {"a linked javac on PATH is its real folder", std::nullopt, root / "links", pathJdk},
      {"the first javac on PATH; relative and empty entries are passed over", std::nullopt,
       "bin::" + empty + ":" + (root / "links").string() + ":" + javacOnly, pathJdk},
      {"the real folder of PATH's javac must hold java", std::nullopt, root / "halflinks", ""},
      {"an empty JAVA_HOME is not set", "", pathJdk, pathJdk},
      {"neither gives nothing", std::nullopt, empty, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both variables are replaced in every case, even those about just one of them, so that a JDK
    // of the machine cannot be found instead.
    testenv::ScopedVariable javaHome("JAVA_HOME", c.javaHome);
    testenv::ScopedVariable path("PATH", c.path);
    EXPECT_EQ(JdkTool::installedToolsFolder(), c.found);
  }
}

TEST(JdkTool, TheMachinesJdkHoldsItsTools) {
  std::string folder = JdkTool::installedToolsFolder();
  if (folder.empty()) GTEST_SKIP() << "no JDK on this machine";
  // The closing slash is part of the result, since callers such as the packaged file view's tests
  // put a tool's name straight after it.
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(JdkTool::holdsJavac(folder));
  EXPECT_FALSE(JdkTool::holdsJavac(testenv::freshFolder("nojdk").string() + "/"));
  EXPECT_TRUE(fs::exists(JdkTool::path(folder, JdkTool::Jdb)));
}

}  // namespace
