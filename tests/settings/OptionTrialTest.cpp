#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/WinApp.h"
#include "platform/sys/Environment.h"
#include "platform/ui/ScriptedInterface.h"
#include "settings/OptionTrial.h"
#include "settings/Settings.h"
#include "support/TestEnv.h"
#include "tools/BatchLog.h"
#include "tools/Jdk.h"
#include "tools/JdkTool.h"

namespace fs = std::filesystem;
using Change = std::function<void(Settings&)>;

namespace {

class OptionTrialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (JdkTool::installedToolsFolder().empty()) GTEST_SKIP() << "no JDK on PATH";
  }

  // Settings with the machine's JDK as tools folder, then the change.
  static void prepare(Settings& settings, const Change& change) {
    settings.JAVA_PATH = JdkTool::installedToolsFolder();
    change(settings);
  }

  std::string log() { return testenv::readFile(app.batchLog().path()); }
  // The messages and questions; a progress window shows when a run takes its time.
  bool nothingAsked() {
    return script->messages().empty() && script->texts(ui::testing::Record::Kind::Question).empty();
  }

  WinApp app;
  ui::testing::ScriptedUi script;
};

TEST_F(OptionTrialTest, ARefusalShowsTheToolsLine) {
  struct Case {
    const char* what;
    Change change;
    std::string shown;  // the line of the message; empty: no message
  } cases[] = {
      {"the JDK 1.4 warnings with switchcheck",
       [](Settings& s) {
         s.JAVAC_MY_JDKVERSION = "1.4";
         s.JAVAC_XSWITCHCHECK = 1;
       },
       "error: invalid flag: -Xswitchcheck"},
      // javac warns about the boot class path first: the error line is the one that tells.
      {"a source version javac no longer supports", [](Settings& s) { s.JAVAC_SOURCEOPTION = "1.4"; },
       "error: Source option 1.4 is no longer supported. Use 7 or later."},
      // Only a warning, yet javac exits with an error: its first line tells.
      {"a target below the default source", [](Settings& s) { s.JAVAC_TARGET_SPEC = "1.5"; },
       "warning: target release 1.5 conflicts with default source release 17"},
      {"an initial heap size java cannot read", [](Settings& s) { s.JAVA_XMS = "abc"; },
       "Invalid initial heap size: -Xmsabc"},
      // A warning of java's own with exit code 0 is no refusal.
      {"a deprecated java option", [](Settings& s) { s.JAVA_XFUTURE = 1; }, ""},
      {"options both tools take",
       [](Settings& s) {
         s.JAVAC_DEPRECATION = 1;
         s.JAVAC_JOPTION = "-J-Xmx64m";
         s.JAVA_XMX = "128m";
         s.JAVA_PROPERTY = "-Da=b";
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script->clear();
    Settings opened, shown;
    prepare(opened, [](Settings&) {});
    prepare(shown, c.change);
    OptionTrial trial(opened);
    script->answerOk();
    EXPECT_TRUE(trial.accepted(shown));
    const std::vector<std::string> questions = script->texts(ui::testing::Record::Kind::Question);
    if (c.shown.empty()) {
      EXPECT_TRUE(nothingAsked());
    } else {
      ASSERT_EQ(questions.size(), 1u);
      EXPECT_NE(questions[0].find("\n" + c.shown + "\n"), std::string::npos) << questions[0];
    }
  }
}

TEST_F(OptionTrialTest, TheDefaultsAfterARefusedSettingShowNothing) {
  Settings opened, shown;
  prepare(opened, [](Settings& s) {
    s.JAVAC_MY_JDKVERSION = "1.4";
    s.JAVAC_XSWITCHCHECK = 1;
    s.JAVA_XMS = "abc";
  });
  prepare(shown, [](Settings&) {});
  OptionTrial trial(opened);
  EXPECT_TRUE(trial.accepted(shown));
  EXPECT_TRUE(nothingAsked());
  // Both tools ran: the last run was java's.
  EXPECT_TRUE(log().starts_with("\n\njava -classpath . -version\n\n")) << log();
}

// What a release leaves out, and what the JDK is known to refuse, is named at OK.
TEST_F(OptionTrialTest, OkNamesWhatTheCommandLinesLeaveOut) {
  Jdk::of(JdkTool::installedToolsFolder())->awaitTrial();
  Settings opened, shown;
  prepare(opened, [](Settings&) {});
  prepare(shown, [](Settings& s) {
    s.JAVAC_RELEASE = "11";
    s.JAVAC_SOURCEOPTION = "1.4";
    s.EXTDIRS = "/ext";
    s.JAVA_GARBAGECOLLECTOR = "Incremental";
  });
  OptionTrial trial(opened);
  script->answerOk();
  EXPECT_TRUE(trial.accepted(shown));
  const std::vector<std::string> questions = script->texts(ui::testing::Record::Kind::Question);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_NE(questions[0].find("With --release 11, javac takes no -source, -extdirs: they are kept in the settings"),
            std::string::npos)
      << questions[0];
  EXPECT_NE(questions[0].find(" does not support these options; they are kept in the settings and left out of its "
                              "command lines:\n-Xincgc"),
            std::string::npos)
      << questions[0];
}

TEST_F(OptionTrialTest, CancelKeepsTheDialogOpenAndOkKeepsTheOptions) {
  Settings opened, shown;
  prepare(opened, [](Settings&) {});
  prepare(shown, [](Settings& s) { s.JAVA_XMS = "abc"; });
  OptionTrial trial(opened);
  script->answerCancel();
  EXPECT_FALSE(trial.accepted(shown));
  // Cancelled options are tried again at the next OK; kept ones are not.
  script->answerOk();
  EXPECT_TRUE(trial.accepted(shown));
  EXPECT_TRUE(trial.accepted(shown));
  const std::vector<std::string> questions = script->texts(ui::testing::Record::Kind::Question);
  ASSERT_EQ(questions.size(), 2u);
  EXPECT_TRUE(questions[0].starts_with("Java settings:\n\n")) << questions[0];
  EXPECT_EQ(questions[0].find("Javac settings"), std::string::npos);
}

// A value that javac would read as an option of its own is not tried: the question says so.
TEST_F(OptionTrialTest, AValueThatWouldBeReadAsAnOptionIsNotTried) {
  Settings opened, shown;
  prepare(opened, [](Settings& s) { s.JAVAC_TARGET_SPEC = "@gone"; });
  prepare(shown, [](Settings& s) { s.JAVAC_TARGET_SPEC = "-J-javaagent:x.jar"; });
  OptionTrial trial(opened);
  script->answerCancel();
  EXPECT_FALSE(trial.accepted(shown));
  const std::vector<std::string> questions = script->texts(ui::testing::Record::Kind::Question);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_TRUE(
      questions[0].starts_with("Javac settings:\n\nThe value of JAVAC_TARGET_SPEC holds \"-J-javaagent:x.jar\""))
      << questions[0];
  EXPECT_EQ(log(), "");
}

TEST_F(OptionTrialTest, BothToolsRefusingShowOneMessage) {
  Settings opened, shown;
  prepare(opened, [](Settings&) {});
  prepare(shown, [](Settings& s) {
    s.JAVAC_SOURCEOPTION = "1.4";
    s.JAVA_XMS = "abc";
  });
  OptionTrial trial(opened);
  script->answerOk();
  EXPECT_TRUE(trial.accepted(shown));
  const std::vector<std::string> questions = script->texts(ui::testing::Record::Kind::Question);
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_TRUE(questions[0].starts_with("Javac settings:\n\n")) << questions[0];
  EXPECT_NE(questions[0].find("\n\nJava settings:\n\n"), std::string::npos) << questions[0];
}

TEST_F(OptionTrialTest, NothingIsTriedWithoutAChangeOrAToolsFolder) {
  struct Case {
    const char* what;
    Change opened;
    Change shown;
  } cases[] = {
      {"options unchanged", [](Settings& s) { s.JAVA_XMS = "abc"; }, [](Settings& s) { s.JAVA_XMS = "abc"; }},
      {"no tools folder", [](Settings&) {},
       [](Settings& s) {
         s.JAVA_PATH.clear();
         s.JAVA_XMS = "abc";
       }},
      {"a tools folder without the tools", [](Settings&) {},
       [](Settings& s) {
         s.JAVA_PATH = testenv::freshFolder("notools").string() + "/";
         s.JAVA_XMS = "abc";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    script->clear();
    Settings opened, shown;
    prepare(opened, c.opened);
    prepare(shown, c.shown);
    OptionTrial trial(opened);
    EXPECT_TRUE(trial.accepted(shown));
    EXPECT_EQ(script->records(), std::vector<ui::testing::Record>{});
    EXPECT_EQ(app.batchLog().path(), "");
  }
}

TEST_F(OptionTrialTest, JavacLeavesNothingBehind) {
  const fs::path destination = testenv::freshFolder("classes");
  const fs::path temporary = testenv::freshFolder("tmp");
  sys::setEnv("TMPDIR", temporary.string());
  Settings opened, shown;
  prepare(opened, [](Settings&) {});
  prepare(shown, [&](Settings& s) { s.JAVAC_DESTINATION = destination.string(); });
  OptionTrial trial(opened);
  EXPECT_TRUE(trial.accepted(shown));
  // The JDK's own trial of the options, which began with these settings, also leaves nothing.
  Jdk::of(shown.JAVA_PATH)->awaitTrial();
  sys::unsetEnv("TMPDIR");
  EXPECT_TRUE(nothingAsked());
  // No class file in the destination, and the source's temporary folder is gone.
  EXPECT_TRUE(fs::is_empty(destination));
  EXPECT_TRUE(fs::is_empty(temporary));
  // javac ran and wrote nothing.
  ASSERT_NE(app.batchLog().path(), "");
  EXPECT_TRUE(log().empty()) << log();
}

TEST(OptionTrialRefusalLine, TheFirstLineThatIsNoWarning) {
  struct Case {
    const char* output;
    const char* line;
  } cases[] = {
      {"error: invalid flag: -X\nUsage: javac\n", "error: invalid flag: -X"},
      {"warning: [options] a\nerror: b\n1 error\n", "error: b"},
      {"warning: only\nwarning: two\n", "warning: only"},
      // Blank lines and CR LF ends count for nothing.
      {"\n\r\nInvalid initial heap size: -Xmsabc\r\nError: Could not\r\n", "Invalid initial heap size: -Xmsabc"},
      {"no line end", "no line end"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(OptionTrial::refusalLine(c.output), c.line) << c.output;
}

}  // namespace
