#include <gtest/gtest.h>

#include <functional>

#include "javasrc/Compiler.h"
#include "settings/Settings.h"
#include "support/FakeJdk.h"
#include "support/MachineJdks.h"
#include "tools/Jdk.h"
#include "tools/JdkTool.h"
#include "util/Orvanefile.h"

namespace {

// A stand-in JDK that takes every option, so that the lists show the settings alone.
const std::string& standInJdk() {
  // Static, because the default argument below calls this function anew for each list, and one
  // folder is enough for them all.
  static const std::string tools = testenv::fakeTools(testenv::freshFolder("standin"), {"javac", "java"});
  return tools;
}

// The argument list with "|" between the entries, so that empty entries show.
std::string arguments(const std::function<void(Settings&)>& change, std::optional<std::string> classpath = {},
                      const std::string& tools = standInJdk()) {
  // The change runs after JAVA_PATH is set, so a case can put its own JDK there. The compiler is
  // made only after the change, and the last reset waits until the list has been read.
  Settings& settings = theSettings();
  settings.resetAll();
  settings.JAVA_PATH = tools;
  change(settings);
  Compiler compiler(std::move(classpath));
  std::string text;
  // The separator is left out only while the text is still empty. The entries "javac", "", "", "",
  // "-d" give "javac||||-d", so four bars in a row mean three empty entries.
  for (const std::string& entry : compiler.arguments()) text += (text.empty() ? "" : "|") + entry;
  settings.resetAll();
  return text;
}

TEST(CompilerArguments, FollowTheSettingsInTheirOrder) {
  struct Case {
    const char* what;
    std::function<void(Settings&)> change;
    std::string expected;
  } cases[] = {
      {"defaults", [](Settings&) {}, "javac||||-d|.|-g|-classpath .|-proc:none"},
      {"1.5, all warnings off",
       [](Settings& s) {
         // All five warning settings are on after a reset, as the next case shows by changing only
         // the version. With all five off the entry becomes -Xlint:none instead of staying empty.
         s.JAVAC_MY_JDKVERSION = "1.5";
         s.JAVAC_WARN_CONVERSION = s.JAVAC_WARN_PATH = s.JAVAC_WARN_SERIALIZE = s.JAVAC_WARN_FINALLY =
             s.JAVAC_WARN_SWITCH = 0;
       },
       "javac|-Xlint:none |||-d|.|-g|-classpath .|-proc:none"},
      {"1.5, all warnings on", [](Settings& s) { s.JAVAC_MY_JDKVERSION = "1.5"; },
       "javac|-Xlint:unchecked -Xlint:path -Xlint:serial -Xlint:finally -Xlint:fallthrough |||-d|.|-g|-classpath "
       ".|-proc:none"},
      {"1.5 with nowarn and path",
       [](Settings& s) {
         // Only the path warning stays on, so one -Xlint word is left. JAVAC_NOWARN adds nothing
         // for version 1.5.
         s.JAVAC_MY_JDKVERSION = "1.5";
         s.JAVAC_WARN_CONVERSION = s.JAVAC_WARN_SERIALIZE = s.JAVAC_WARN_FINALLY = s.JAVAC_WARN_SWITCH = 0;
         s.JAVAC_NOWARN = 1;
       },
       "javac|-Xlint:path |||-d|.|-g|-classpath .|-proc:none"},
      {"1.4 with switch check and nowarn",
       [](Settings& s) {
         // For 1.4 the only warning setting that shows is the switch check, still on from the
         // reset, and here -nowarn is added to the same entry.
         s.JAVAC_MY_JDKVERSION = "1.4";
         s.JAVAC_NOWARN = 1;
       },
       "javac|-Xswitchcheck -nowarn |||-d|.|-g|-classpath .|-proc:none"},
      {"pre-1.4 with nowarn", [](Settings& s) { s.JAVAC_NOWARN = 1; },
       "javac|-nowarn |||-d|.|-g|-classpath .|-proc:none"},
      {"an unknown version",
       [](Settings& s) {
         // A version outside the known ones gives no warning flags at all, not even -nowarn, which
         // the default version does give.
         s.JAVAC_MY_JDKVERSION = "9";
         s.JAVAC_NOWARN = 1;
       },
       "javac||||-d|.|-g|-classpath .|-proc:none"},
      {"every switch",
       [](Settings& s) {
         s.JAVAC_SOURCEOPTION = "1.4";
         s.JAVAC_TARGET_SPEC = "17";
         s.JAVAC_DESTINATION = "../classes";
         // Without debug the -g entry disappears altogether instead of leaving an empty one, and
         // so -O follows the destination directly.
         s.JAVAC_DEBUG = 0;
         s.JAVAC_FASTCODE = s.JAVAC_VERBOSE = s.JAVAC_DEPRECATION = 1;
         s.JAVAC_JOPTION = "-J-Xmx64m";
         s.SOURCEPATH = "src:gen";
         s.CLASSPATH = "lib/a.jar:.";
         s.BOOTPATH = "/boot/rt.jar";
         s.EXTDIRS = "/ext";
       },
       "javac||-source 1.4|-target 17|-d|../classes|-O|-verbose|-J-Xmx64m|-deprecation|-sourcepath|src:gen|"
       "-classpath lib/a.jar:.|-bootclasspath /boot/rt.jar|-extdirs /ext|-proc:none"},
      {"class path from the environment always",
       [](Settings& s) {
         // The environment's class path takes precedence: CLASSPATH is set to "x", yet no
         // -classpath entry appears.
         s.CP_FROM_ENV_ALWAYS = 1;
         s.CLASSPATH = "x";
       },
       "javac||||-d|.|-g|-proc:none"},
      {"path values with blanks are one word each",
       [](Settings& s) {
         // A space or a tab is enough to bring quotes. The final backslash of the extension folder
         // is doubled, since a single one would escape the closing quote.
         s.JAVAC_DESTINATION = "/out dir";
         s.SOURCEPATH = "/my src";
         s.CLASSPATH = "a b:c";
         s.BOOTPATH = "/boot\tpath";
         s.EXTDIRS = "/ext dir\\";
       },
       "javac||||-d|\"/out dir\"|-g|-sourcepath|\"/my src\"|-classpath \"a b:c\"|-bootclasspath \"/boot\tpath\"|"
       "-extdirs \"/ext dir\\\\\"|-proc:none"},
      {"a path list that the folder picker quoted loses its quotes", [](Settings& s) { s.CLASSPATH = "\"/a b\":/c"; },
       "javac||||-d|.|-g|-classpath \"/a b:/c\"|-proc:none"},
      {"no class path at all", [](Settings& s) { s.CP_FROM_ENV_NEVER = 0; }, "javac||||-d|.|-g|-proc:none"},
      {"values passed literally",
       [](Settings& s) {
         // The free options go in as one entry without quotes, blanks included, and $(x) has no
         // blank, so it stays bare too.
         s.JAVAC_JOPTION = "; rm -rf ~";
         s.SOURCEPATH = "$(x)";
       },
       "javac||||-d|.|-g|; rm -rf ~|-sourcepath|$(x)|-classpath .|-proc:none"},
  };
  for (const Case& c : cases) EXPECT_EQ(arguments(c.change), c.expected) << c.what;
}

TEST(CompilerArguments, AReleaseReplacesSourceTargetAndThePathsOfOldJdks) {
  // Sets all four values that a release must push out. javac refuses --release together with
  // -source, -target or -bootclasspath, so none of them may show in the first two cases. The
  // blanks in " 11 " are trimmed.
  auto everyPath = [](Settings& s) {
    s.JAVAC_SOURCEOPTION = "1.4";
    s.JAVAC_TARGET_SPEC = "1.4";
    s.BOOTPATH = "/boot/rt.jar";
    s.EXTDIRS = "/ext";
  };
  struct Case {
    const char* what;
    std::function<void(Settings&)> change;
    std::string expected;
  } cases[] = {
      {"a release", [&](Settings& s) { everyPath(s), s.JAVAC_RELEASE = " 11 "; },
       "javac||--release 11||-d|.|-g|-classpath .|-proc:none"},
      {"a release with preview features",
       [&](Settings& s) {
         // The preview switch takes the place of the target, which is empty beside a release.
         everyPath(s);
         s.JAVAC_RELEASE = "21";
         s.JAVA_ENABLE_PREVIEW = 1;
       },
       "javac||--release 21|--enable-preview|-d|.|-g|-classpath .|-proc:none"},
      // The stand-in says no version, so preview features have no release to go with.
      {"preview features without a release or a known JDK", [](Settings& s) { s.JAVA_ENABLE_PREVIEW = 1; },
       "javac||||-d|.|-g|-classpath .|-proc:none"},
      {"encoding and other options",
       [](Settings& s) {
         s.JAVAC_ENCODING = "ISO-8859-1";
         s.JAVAC_OTHER_OPTIONS = "-Xlint:all -Werror -parameters";
       },
       "javac||||-d|.|-g|-classpath .|-encoding ISO-8859-1|-Xlint:all -Werror -parameters|-proc:none"},
      {"an encoding is one word", [](Settings& s) { s.JAVAC_ENCODING = "x; rm -rf ~"; },
       "javac||||-d|.|-g|-classpath .|-encoding \"x; rm -rf ~\"|-proc:none"},
  };
  for (const Case& c : cases) EXPECT_EQ(arguments(c.change, {}, standInJdk()), c.expected) << c.what;
}

// The machine's JDKs: preview features go with the JDK's own release, and what a JDK refuses
// stays off its command line.
TEST(CompilerArguments, TheJdkDecidesWhatItTakes) {
  std::vector<std::string> jdks;
  // Either lookup may come back empty, and then that JDK is left out.
  for (const std::string& tools : {testenv::jdk17(), testenv::newerJdk()})
    if (!tools.empty()) jdks.push_back(tools);
  if (jdks.empty()) GTEST_SKIP() << "no JDK under /usr/lib/jvm";
  for (const std::string& tools : jdks) {
    SCOPED_TRACE(tools);
    std::shared_ptr<const Jdk> jdk = Jdk::of(tools);
    jdk->awaitTrial();
    // On JDK 17, for example, the preview switch must come with --release 17, although no release
    // was set.
    const std::string release = std::to_string(jdk->featureVersion());
    EXPECT_EQ(arguments([](Settings& s) { s.JAVA_ENABLE_PREVIEW = 1; }, {}, tools),
              "javac||--release " + release + "|--enable-preview|-d|.|-g|-classpath .|-proc:none");
    EXPECT_EQ(arguments(
                  [](Settings& s) {
                    // Four settings ask for something the JDK refuses or no longer has:
                    // -Xswitchcheck is dropped from the warnings, and target 1.4 and the extension
                    // folder each leave an empty entry. Only -nowarn and -source 11 remain.
                    s.JAVAC_MY_JDKVERSION = "1.4";
                    s.JAVAC_NOWARN = 1;
                    s.JAVAC_SOURCEOPTION = "11";
                    s.JAVAC_TARGET_SPEC = "1.4";
                    s.EXTDIRS = "/ext";
                  },
                  {}, tools),
              "javac|-nowarn |-source 11||-d|.|-g|-classpath .||-proc:none");
  }
  // Skips only after the checks above have run, so that a machine with a single JDK still tests
  // that one.
  if (jdks.size() < 2) GTEST_SKIP() << testenv::noNewerJdk;
}

TEST(CompilerArguments, AGivenClassPathWinsEvenWhenEmpty) {
  auto always = [](Settings& s) { s.CP_FROM_ENV_ALWAYS = 1; };
  // An empty class path is an empty word, not a missing one that would take the next word's place.
  EXPECT_EQ(arguments(always, std::string()), "javac||||-d|.|-g|-classpath \"\"|-proc:none");
  // A given path replaces the CLASSPATH setting, just as the empty one above wins over the
  // environment.
  EXPECT_EQ(arguments([](Settings& s) { s.CLASSPATH = "mine"; }, std::string("proj/classes")),
            "javac||||-d|.|-g|-classpath proj/classes|-proc:none");
}

// javac runs no processor from the class path unless the user asks: by the setting, or by a
// processor option of their own.
TEST(CompilerArguments, ProcessorsRunOnlyWhenAsked) {
  const std::string newer = "/usr/lib/jvm/temurin-25-jdk-amd64/bin/";
  // When -proc:none is left out, the class path is the last entry, so "-classpath ." stands for no
  // processor switch. The cases find an option after other words, in the form with "=" and as the
  // prefix "-proc:".
  struct Case {
    const char* what;
    std::function<void(Settings&)> change;
    const char* last;  // the last entry
  } cases[] = {
      {"not asked", [](Settings&) {}, "-proc:none"},
      {"asked, on a JDK before 21", [](Settings& s) { s.JAVAC_IMPLICIT_PROCESSORS = 1; }, "-classpath ."},
      {"a processor path of the user's", [](Settings& s) { s.JAVAC_JOPTION = "-J-Dx=1 -processorpath p.jar"; },
       "-classpath ."},
      {"a processor of the user's", [](Settings& s) { s.JAVAC_JOPTION = "-processor a.B"; }, "-classpath ."},
      {"the user's own -proc:", [](Settings& s) { s.JAVAC_JOPTION = "-proc:only"; }, "-classpath ."},
      {"a module path for processors", [](Settings& s) { s.JAVAC_JOPTION = "--processor-module-path=m"; },
       "-classpath ."},
  };
  for (const Case& c : cases) {
    const std::string text = arguments(c.change);
    // Cuts after the last bar: "-g|-classpath .|-proc:none" gives "-proc:none".
    EXPECT_EQ(text.substr(text.rfind('|') + 1), c.last) << c.what;
  }
  if (!JdkTool::holdsJavac(newer)) GTEST_SKIP() << "no JDK 25 in " << newer << ": -proc:full was not checked";
  EXPECT_EQ(Jdk::of(newer)->featureVersion(), 25);
  const std::string text = arguments([&](Settings& s) {
    s.JAVA_PATH = newer;
    s.JAVAC_IMPLICIT_PROCESSORS = 1;
  });
  EXPECT_EQ(text.substr(text.rfind('|') + 1), "-proc:full");
}

TEST(CompilerArguments, ProgramIsJavacInTheToolsFolder) {
  if (JdkTool::installedToolsFolder().empty()) GTEST_SKIP() << "no JDK on this machine";
  // Set directly, not through the helper, so this test does its own reset. The expected path has
  // no separator added, so the folder must end with a slash.
  theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
  EXPECT_EQ(Compiler().program(), JdkTool::installedToolsFolder() + "javac");
  theSettings().resetAll();
}

TEST(CompilerArguments, AMissingJavacIsReportedWithItsPath) {
  theSettings().JAVA_PATH = "/no/jdk/bin/";
  try {
    // The constructor itself must throw, before any arguments are asked for. The message joins the
    // full path, the system's error text and a hint about the settings, and the exception also
    // carries the path on its own.
    Compiler compiler;
    FAIL() << "no failure";
  } catch (const Orvanefile::FileNotOpenE& error) {
    EXPECT_EQ(error.message(),
              "Can't access compiler /no/jdk/bin/javac\nNo such file or directory\n"
              "Is the JDK installed? Is the tools directory (Settings!) set correctly?");
    EXPECT_EQ(error.fileName(), "/no/jdk/bin/javac");
  }
  theSettings().resetAll();
}

}  // namespace
