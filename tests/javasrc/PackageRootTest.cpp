/*
 * Checks how the root folder of a package is worked out, from a folder and a package name or from
 * a source's own package declaration, and how it is joined with a source path. A root that can't
 * be determined is an empty optional, not an exception.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "javasrc/PackageRoot.h"
#include "support/TestEnv.h"
#include "util/Filespec.h"

namespace fs = std::filesystem;

namespace {

// The folder's last names must equal the package's parts whole and in the same case: "myapp" and
// "App" don't end in app. Removing all names leaves "/", not an empty string. An empty package has
// no root.
TEST(PackageRoot, TheFolderMinusThePackagesPath) {
  struct Case {
    const char* folder;
    const char* package;
    std::optional<std::string> root;
  } cases[] = {
      {"/w/java/app", "app", "/w/java"},
      {"/w/java/app/", "app", "/w/java"},
      {"/w/src/com/acme/tools", "com.acme.tools", "/w/src"},
      {"/app", "app", "/"},
      {"/w/java/app", "", std::nullopt},
      {"/w/java/other", "app", std::nullopt},
      {"/w/java/myapp", "app", std::nullopt},
      {"/w/com/acme", "org.acme", std::nullopt},
      {"/w/java/App", "app", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PackageRoot::of(c.folder, c.package), c.root) << c.folder << " " << c.package;
}

// Broken.java declares the right package, but its surplus brace makes the analysis fail, and that
// gives no root. A missing file is treated the same way.
TEST(PackageRoot, OfASourceByItsPackageDeclaration) {
  const fs::path root = testenv::freshFolder("with blank") / "java";
  fs::create_directories(root / "app");
  struct Case {
    const char* file;
    const char* text;
    std::optional<std::string> root;
  } cases[] = {
      {"app/Tool.java", "package app;\npublic class Tool {}\n", root.string()},
      {"app/Loose.java", "public class Loose {}\n", std::nullopt},
      {"app/Wrong.java", "package other;\npublic class Wrong {}\n", std::nullopt},
      {"app/Broken.java", "package app;\n}\n", std::nullopt},
  };
  for (const Case& c : cases) {
    testenv::writeFile(root / c.file, c.text);
    EXPECT_EQ(PackageRoot::ofSource(Filespec((root / c.file).string())), c.root) << c.file;
  }
  EXPECT_EQ(PackageRoot::ofSource(Filespec((root / "app/Missing.java").string())), std::nullopt);
}

// An empty part adds no colon, so the value never starts or ends with an empty entry in these
// cases.
TEST(PackageRoot, TheSourcePathPutsTheRootFirstInOneValue) {
  EXPECT_EQ(PackageRoot::sourcepath("", ""), "");
  EXPECT_EQ(PackageRoot::sourcepath("", "/mine"), "/mine");
  EXPECT_EQ(PackageRoot::sourcepath("/w/java", ""), "/w/java");
  EXPECT_EQ(PackageRoot::sourcepath("/w/java", "/mine:/more"), "/w/java:/mine:/more");
}

}  // namespace
