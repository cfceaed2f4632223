#include <gtest/gtest.h>

#include <filesystem>

#include "support/FakeJdk.h"
#include "support/MachineJdks.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tools/Jdk.h"

namespace fs = std::filesystem;

namespace {

using Support = Jdk::Support;

TEST(Jdk, ReadsTheFeatureVersion) {
  struct Case {
    const char* text;
    // The number after "1." for old names, so "1.8.0_402" gives 8, and otherwise the first number,
    // so "17.0.15" gives 17. It is 0 when no version can be read, and the version text is then
    // empty.
    int feature;
    const char* version;
  };
  const Case releaseFiles[] = {
      {"IMPLEMENTOR=\"Debian\"\nJAVA_RUNTIME_VERSION=\"17.0.15+6\"\nJAVA_VERSION=\"17.0.15\"\n", 17, "17.0.15"},
      {"JAVA_VERSION=\"1.8.0_402\"\n", 8, "1.8.0_402"},
      {"JAVA_VERSION=\"25\"\n", 25, "25"},
      // Only the runtime's version, which is not the one to read.
      {"JAVA_RUNTIME_VERSION=\"21.0.1\"\n", 0, ""},
      {"JAVA_VERSION=garbage\n", 0, ""},
      {"", 0, ""},
  };
  for (const Case& c : releaseFiles) {
    SCOPED_TRACE(c.text);
    // A new string for each case, so that a version read in one case cannot show up in a later one
    // that expects none.
    std::string version;
    EXPECT_EQ(Jdk::featureOfReleaseFile(c.text, version), c.feature);
    EXPECT_EQ(version, c.version);
  }
  const Case versionOutputs[] = {
      {"openjdk version \"17.0.15\" 2025-04-15\nOpenJDK Runtime Environment\n", 17, "17.0.15"},
      {"java version \"1.8.0_402\"\n", 8, "1.8.0_402"},
      {"Unrecognized option\n", 0, ""},
  };
  for (const Case& c : versionOutputs) {
    SCOPED_TRACE(c.text);
    std::string version;
    EXPECT_EQ(Jdk::featureOfVersionOutput(c.text, version), c.feature);
    EXPECT_EQ(version, c.version);
  }
}

// The list may start on the line of "Supported releases:" or on the one below it, and it ends
// before the next option: "-s x" adds nothing. Help without that phrase gives an empty list.
TEST(Jdk, ReadsTheSupportedReleasesOnTheirLineOrTheNext) {
  struct Case {
    const char* what;
    const char* help;
    std::vector<int> releases;
  };
  const Case cases[] = {
      {"on the option's line",
       "  --release <release>\n        Compile for it. Supported releases: 7, 8, 9, 17\n  -s x\n",
       {7, 8, 9, 17}},
      {"on the next line",
       "  --release <release>\n        Supported releases: \n            8, 9, 10, 25\n  -s x\n",
       {8, 9, 10, 25}},
      {"old names count as their feature", "Supported releases: 1.6, 1.7, 8\n", {6, 7, 8}},
      {"no such line", "Usage: javac <options>\n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Jdk::releasesOfHelp(c.help), c.releases);
  }
}

// Each JDK of this machine: what it says of itself and of the options the settings offer.
TEST(Jdk, KnowsTheMachinesJdks) {
  struct Case {
    std::string folder;
    // 0 where the exact version is not known beforehand; such a JDK is only held to the minimum of
    // 17 checked below.
    int feature;
    // Expected at the front of supportedReleases(), whose back must be the JDK's own feature
    // version.
    int oldestRelease;
    std::vector<std::pair<std::string, Support>> java;
  };
  const std::string newer = testenv::newerJdk();
  std::vector<Case> cases;
  if (!testenv::jdk17().empty())
    cases.push_back({testenv::jdk17(),
                     17,
                     7,
                     {{"-Xfuture", Support::Ignored},  // it warns that the option is deprecated
                      {"-Xprof", Support::Ignored},
                      {"-Xincgc", Support::Refused},
                      {"-Xcheck:jni", Support::Taken}}});
  if (!newer.empty())
    cases.push_back({newer,
                     0,
                     8,
                     {{"-Xfuture", Support::Refused},
                      {"-Xprof", Support::Ignored},
                      {"-Xconcgc", Support::Refused},
                      {"-Xnoclassgc", Support::Taken}}});
  if (cases.empty()) GTEST_SKIP() << "no JDK under /usr/lib/jvm";
  for (const Case& c : cases) Jdk::of(c.folder);  // their trials run side by side
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    std::shared_ptr<const Jdk> jdk = Jdk::of(c.folder);
    ASSERT_NE(jdk, nullptr);
    // Compares the pointers, so a second object with equal contents would fail.
    EXPECT_EQ(Jdk::of(c.folder), jdk) << "cached";
    if (c.feature) {
      EXPECT_EQ(jdk->featureVersion(), c.feature);
    }
    EXPECT_GE(jdk->featureVersion(), 17);
    ASSERT_FALSE(jdk->supportedReleases().empty());
    EXPECT_EQ(jdk->supportedReleases().front(), c.oldestRelease);
    EXPECT_EQ(jdk->supportedReleases().back(), jdk->featureVersion());
    EXPECT_TRUE(jdk->has(JdkTool::Jshell));
    EXPECT_FALSE(jdk->has(JdkTool::Appletviewer));
    // The support of options is asked only after this wait. The version, the releases and the
    // tools are checked before it and so must be known without the trial's end.
    jdk->awaitTrial();
    for (const auto& [option, support] : c.java) EXPECT_EQ(jdk->support(JdkTool::Java, option), support) << option;
    // The value belongs to the option's text: javac refuses "-target 1.4" here but takes "-target
    // 17" below, so support cannot be decided by the option's name alone.
    const std::pair<JdkTool::Kind, std::string> refused[] = {
        {JdkTool::Javac, "-target 1.4"},       {JdkTool::Javac, "-source 1.3"},   {JdkTool::Javac, "-Xswitchcheck"},
        {JdkTool::Javac, "-bootclasspath /x"}, {JdkTool::Javadoc, "-extdirs /x"}, {JdkTool::Java, "-Xrunhprof:cpu=x"}};
    for (const auto& [tool, option] : refused) EXPECT_TRUE(jdk->refuses(tool, option)) << option;
    for (const char* taken : {"-g", "-Xlint:path", "-target 17", "-source 11"})
      EXPECT_EQ(jdk->support(JdkTool::Javac, taken), Support::Taken) << taken;
    EXPECT_EQ(jdk->support(JdkTool::Javadoc, "-author"), Support::Taken);
    EXPECT_EQ(jdk->note(JdkTool::Java, "-Xincgc"),
              jdk->name() == "JDK 17" ? "Not supported by JDK 17" : "Not supported by " + jdk->name());
    // The note follows the support: a refused option reads "Not supported by", an ignored one
    // "ignored by" with the JDK's name, and one that is taken has an empty note.
    EXPECT_EQ(jdk->note(JdkTool::Java, "-Xprof"), "ignored by " + jdk->name());
    EXPECT_EQ(jdk->note(JdkTool::Java, "-Xcheck:jni"), "");
  }
  // Skips at the end and not at the start, so a machine with JDK 17 alone still has that one
  // checked before the test reports that the newer one is absent.
  if (newer.empty()) GTEST_SKIP() << testenv::noNewerJdk;
}

TEST(Jdk, AFolderWithoutJavacIsNoJdkAndAChangedJdkIsLearntAnew) {
  fs::path root = testenv::freshFolder("jdkchange");
  // java alone is not enough: without javac the folder gives a null pointer, as the empty path
  // does.
  EXPECT_EQ(Jdk::of(testenv::fakeTools(root / "nojavac/bin", {"java"})), nullptr);
  EXPECT_EQ(Jdk::of(""), nullptr);
  // A stand-in JDK that says nothing but its release file.
  const std::string tools = testenv::fakeTools(root / "jdk/bin", {"javac", "java"});
  testenv::writeFile(root / "jdk/release", "JAVA_VERSION=\"11.0.2\"\n");
  std::shared_ptr<const Jdk> first = Jdk::of(tools);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->featureVersion(), 11);
  EXPECT_EQ(first->version(), "11.0.2");
  EXPECT_FALSE(first->has(JdkTool::Jshell));
  // The folder stays the same and only the release file changes, so an answer taken from the cache
  // by folder alone would still say 11.
  testenv::writeFile(root / "jdk/release", "JAVA_VERSION=\"21\"\n");
  std::shared_ptr<const Jdk> second = Jdk::of(tools);
  // first is still held here, so its address cannot have been used again and differing pointers do
  // prove a new object.
  EXPECT_NE(second, first);
  EXPECT_EQ(second->featureVersion(), 21);
  EXPECT_EQ(first->featureVersion(), 11) << "a JDK held stays what it was";
}

}  // namespace

namespace {

// Three JDK folders side by side: two real JDKs by links, one whose release file says nothing;
// a link twin of one of them is listed once.
TEST(JdkTool, ListsTheInstalledJdksNewestFirst) {
  const std::string newer = testenv::newerJdk();
  if (newer.empty() || testenv::jdk17().empty()) GTEST_SKIP() << testenv::noNewerJdk;
  const fs::path jvm = testenv::freshFolder("jvm");
  // The tools folder ends with a slash, so the first parent_path only removes that: "/x/jdk/bin/"
  // becomes "/x/jdk/bin", and the second gives the home "/x/jdk".
  const auto home = [](const std::string& tools) { return fs::path(tools).parent_path().parent_path(); };
  fs::create_directory_symlink(home(testenv::jdk17()), jvm / "jdk-17");
  fs::create_directory_symlink(home(newer), jvm / "jdk-newer");
  fs::create_directory_symlink(home(newer), jvm / "twin");
  testenv::fakeTools(jvm / "broken/bin", {"javac", "java"});
  testenv::writeFile(jvm / "broken/release", "JAVA_VERSION=garbage\n");
  // With JAVA_HOME or PATH left as they are, a JDK of this machine could join the list and upset
  // the count and the order expected below.
  testenv::ScopedVariable javaHome("JAVA_HOME", std::nullopt);
  testenv::ScopedVariable path("PATH", std::nullopt);
  const std::vector<JdkTool::Installed> found = JdkTool::installedJdks({jvm.string()});
  // Four folders give three entries, because jdk-newer and twin lead to the same real folder. The
  // entries carry canonical paths, and the JDK of unknown version comes last.
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].toolsFolder, fs::canonical(newer).string() + "/");
  EXPECT_EQ(found[1].toolsFolder, fs::canonical(testenv::jdk17()).string() + "/");
  EXPECT_EQ(found[2].toolsFolder, fs::canonical(jvm / "broken/bin").string() + "/");
  EXPECT_EQ(found[1].feature, 17);
  EXPECT_TRUE(found[1].label().starts_with("JDK 17.")) << found[1].label();
  // The folder name in the label is that of the link's target, not "jdk-17", the name of the link.
  EXPECT_TRUE(found[1].label().ends_with("(java-17-openjdk-amd64) \u2014 " + found[1].toolsFolder)) << found[1].label();
  EXPECT_EQ(found[2].label(), "JDK of unknown version (broken) \u2014 " + found[2].toolsFolder);
  // The welcome's pick: JAVA_HOME's JDK when it is set, else the newest.
  EXPECT_EQ(JdkTool::preferredToolsFolder({jvm.string()}), found[0].toolsFolder);
  testenv::ScopedVariable home17("JAVA_HOME", (jvm / "jdk-17").string());
  // The folder is built from JAVA_HOME as it was given, with the link jdk-17 left unresolved,
  // unlike the canonical paths of the list above.
  EXPECT_EQ(JdkTool::preferredToolsFolder({jvm.string()}), (jvm / "jdk-17/bin/").string());
}

}  // namespace
