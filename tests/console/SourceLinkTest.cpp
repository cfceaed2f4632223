/*
 * Checks how a line of console output is turned into a source file and line number, and how that
 * file is then looked up on disk. Parsing gives a relative path built from the package, or the
 * path as the compiler printed it. The lookup tries that path against a list of folders, which can
 * be derived from the run's folder and its command line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "console/SourceLink.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;

namespace {

// The package gives the folders. A stack frame names its file in the parentheses; a debugger line
// has none, so the file comes from the class name, without the part from "$" on: app.Tool$Inner
// becomes app/Tool.java.
TEST(SourceLink, ReadsTheThreeFormsAndNothingElse) {
  struct Case {
    const char* line;
    std::optional<std::pair<std::string, int>> expected;
  } cases[] = {
      {"\tat app.Tool.main(Tool.java:12)", {{"app/Tool.java", 12}}},
      {"\tat com.acme.util.Cfg$Entry.read(Cfg.java:7)", {{"com/acme/util/Cfg.java", 7}}},
      {"\tat app.Tool.lambda$main$0(Tool.java:30)", {{"app/Tool.java", 30}}},
      {"\tat Hello.main(Hello.java:3)", {{"Hello.java", 3}}},
      // A module's frame names the module first.
      {"\tat java.base/java.lang.Integer.parseInt(Integer.java:652)", {{"java/lang/Integer.java", 652}}},
      {"Tool.java:12: error: cannot find symbol", {{"Tool.java", 12}}},
      {"/w/a b/Tool.java:4: warning: [rawtypes] found raw type: List", {{"/w/a b/Tool.java", 4}}},
      {"Breakpoint hit: \"thread=main\", app.Tool.main(), line=12 bci=3", {{"app/Tool.java", 12}}},
      {"Step completed: \"thread=main\", app.Tool$Inner.run(), line=40 bci=0", {{"app/Tool.java", 40}}},
      // None: no line, a native frame, an unknown source, other text.
      {"\tat app.Tool.main(Unknown Source)", std::nullopt},
      {"\tat jdk.internal.misc.Unsafe.park(Native Method)", std::nullopt},
      {"\tat app.Tool.main(Tool.java:0)", std::nullopt},
      {"Exception in thread \"main\" java.lang.IllegalStateException: at app.Tool", std::nullopt},
      {"error: invalid flag: -x", std::nullopt},
      {"main[1] ", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<SourceLink> link = SourceLink::of(c.line);
    // Stops the test on a mismatch, since the lines below read both values.
    ASSERT_EQ(link.has_value(), c.expected.has_value()) << c.line;
    if (!link) continue;
    EXPECT_EQ(link->file, c.expected->first) << c.line;
    EXPECT_EQ(link->line, c.expected->second) << c.line;
  }
}

// The run's folder, as the package root or the package's own folder, and its source path.
TEST(SourceLink, TheSourceIsFoundBelowTheRunsFoldersAndItsSourcePath) {
  // The blank and the non-ASCII letter in the folder's name must survive both the command line's
  // quotes and the lookup.
  const fs::path root = testenv::freshFolder("sources");
  fs::create_directories(root / "src ä" / "app");
  testenv::writeFile(root / "src ä" / "app" / "Tool.java", "package app;\n");
  fs::create_directories(root / "classes");
  const std::string tool = (root / "src ä" / "app" / "Tool.java").string();
  const SourceLink frame = *SourceLink::of("at app.Tool.main(Tool.java:3)");
  EXPECT_EQ(frame.find({(root / "src ä").string()}), tool);
  EXPECT_EQ(frame.find({(root / "src ä" / "app").string()}), tool);
  // An empty string means that no folder holds the file.
  EXPECT_EQ(frame.find({(root / "classes").string()}), "");
  const std::vector<std::string> folders =
      SourceLink::runFolders((root / "classes").string(), "jdb -classpath . -sourcepath \"../src ä\" app.Tool");
  // Relative entries are joined to the run's folder as text, so "/." and "/.." remain in the list.
  EXPECT_EQ(folders, (std::vector<std::string>{(root / "classes").string(), (root / "classes").string() + "/.",
                                               (root / "classes").string() + "/../src ä"}));
  // The match lies below "classes/../src ä", yet the path comes back without the detour.
  EXPECT_EQ(frame.find(folders), tool);
  // javac's path is taken as it stands, from the run's folder when relative.
  EXPECT_EQ(SourceLink::of("app/Tool.java:1: error: x")->find({(root / "src ä").string()}), tool);
  // A bare file name carries no package, so the file one folder deeper is not found.
  EXPECT_EQ(SourceLink::of("Tool.java:1: error: x")->find({(root / "src ä").string()}), "");
  // An absolute path needs no folders at all.
  EXPECT_EQ(SourceLink::of(tool + ":1: error: x")->find({}), tool);
}

}  // namespace
