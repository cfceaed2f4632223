/*
 * Runs real child processes through Subprocess and checks what reaches the batch log, the scripted
 * user interface and the runner's own results. Most tests take one path: entries are added to a
 * runner, run() starts the program, and the log is read back as a header with the command text,
 * followed by what the tool wrote. Messages and progress windows gather in the script, so a test
 * that loops over cases clears it before each run. Where a real program such as seq or javac is
 * used, a direct run of it supplies the expected text.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/ui/BatchWait.h"
#include "platform/ui/ScriptedInterface.h"
#include "platform/ui/Services.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tools/BatchLog.h"
#include "tools/FileForSubprocess.h"
#include "tools/JdkTool.h"
#include "tools/Subprocess.h"

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
using Kind = ui::testing::Record::Kind;

namespace {

std::string tool(const std::string& name) { return testenv::sourceDir() + "/tests/fixtures/batch/" + name; }

// A process id written by a stand-in tool.
int recordedPid(const fs::path& file) {
  // The tool writes the file in its own time, hence the wait. ASSERT_TRUE can't stand here, as it
  // needs a function that returns void; after a failed wait std::stoi still runs and throws on
  // text without a number.
  EXPECT_TRUE(standin::waitForFile(file));
  return std::stoi(testenv::readFile(file));
}

// Signal 0 delivers nothing and only looks the process up; an error other than ESRCH, such as
// EPERM, still means that it exists. A killed child nobody has waited for counts as existing too,
// so false also shows that it was reaped.
bool processExists(int pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

// While it lives no file of this process grows past `bytes`: the kernel refuses the write that
// would pass the limit as it refuses one on a full disk, for root as for a user. The signal that
// comes with the refusal is ignored meanwhile.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &former_);
    rlimit limit = former_;
    // Only the soft limit drops. The hard one keeps its value from the copy, so the destructor may
    // raise the soft limit again without privileges.
    limit.rlim_cur = bytes;
    // Ignored before the limit drops: by default SIGXFSZ ends the process, while with the signal
    // ignored the write fails with EFBIG.
    formerAction_ = signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    // The reverse order of the constructor: the signal gets its former action only once the limit
    // is lifted.
    setrlimit(RLIMIT_FSIZE, &former_);
    signal(SIGXFSZ, formerAction_);
  }
  // A copy would restore the limit a first time while the other object still relies on it.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit former_;
  sighandler_t formerAction_;
};

class SubprocessTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testenv::freshFolder("batch"); }

  std::string log() { return testenv::readFile(app.batchLog().path()); }
  // Tests compare the whole log with this text plus the output, so stray text before or after
  // fails them too.
  static std::string header(const std::string& commandText) { return "\n\n" + commandText + "\n\n"; }

  // A run of a stand-in tool with its name as first entry, then the arguments.
  bool runTool(const std::string& name, const Words& arguments, int logMode = 1,
               const FileForSubprocess* extra = nullptr) {
    Subprocess runner(tool(name));
    runner.addArgument(name);
    for (const std::string& argument : arguments) runner.addArgument(argument);
    return runner.run(extra, logMode);
  }

  // Members are built in this order and destroyed in reverse, so the app outlives the script.
  WinApp app;
  ui::testing::ScriptedUi script;
  fs::path folder;
};

TEST_F(SubprocessTest, StandardErrorGoesIntoTheLogAfterTheHeader) {
  EXPECT_TRUE(runTool("to-stderr", {"X.java:1: error: ';' expected"}));
  EXPECT_EQ(log(), header("to-stderr X.java:1: error: ';' expected") + "X.java:1: error: ';' expected\n");
  // A quick run shows no progress window and reports nothing.
  EXPECT_EQ(script->records(), std::vector<ui::testing::Record>{});
}

// False from run() means no output here, not failure: /bin/true ends with 0 and still gives false,
// while a shell that writes a line and exits with 3 gives true in the last test.
TEST_F(SubprocessTest, QuietToolGivesFalseAndAnEmptiedLog) {
  // Leaves text in the log, so that the empty log at the end proves the quiet run cleared it and
  // left no header.
  ASSERT_TRUE(runTool("to-stderr", {"old"}));
  Subprocess quiet("/bin/true");
  quiet.addArgument("true");
  EXPECT_FALSE(quiet.run(nullptr, 1));
  EXPECT_FALSE(quiet.producedOutput());
  EXPECT_EQ(quiet.outputCount(), 0);
  EXPECT_EQ(log(), "");
}

// Mode 2 keeps the first run's text and adds its own header and output; mode 1 starts afresh, so
// after the third run only "third" is left.
TEST_F(SubprocessTest, LogModeTwoAppendsASecondHeader) {
  EXPECT_TRUE(runTool("to-stderr", {"first"}));
  EXPECT_TRUE(runTool("print-args", {"second"}, 2));
  EXPECT_EQ(log(), header("to-stderr first") + "first\n" + header("print-args second") + "second\n");
  EXPECT_TRUE(runTool("print-args", {"third"}, 1));
  EXPECT_EQ(log(), header("print-args third") + "third\n");
}

TEST_F(SubprocessTest, OutputStillInThePipesWhenTheToolEndsReachesTheLog) {
  Subprocess runner("/usr/bin/seq");
  // About 589 kB of numbers, many times what a pipe holds, so the tool can end while its last
  // lines are still unread.
  for (const char* entry : {"seq", "100000"}) runner.addArgument(entry);
  EXPECT_TRUE(runner.run(nullptr, 1));
  std::string expected;
  ASSERT_EQ(testenv::run({"/usr/bin/seq", "100000"}, &expected), 0);
  EXPECT_EQ(log(), header("seq 100000") + expected);
}

TEST_F(SubprocessTest, EmptyEntriesAddNothingAndTheFirstEntryIsNotPassed) {
  Subprocess runner(tool("print-args"));
  for (const char* entry : {"javac", "", "-g", "X.java"}) runner.addArgument(entry);
  EXPECT_TRUE(runner.run(nullptr, 1));
  EXPECT_EQ(log(), header("javac -g X.java") + "-g\nX.java\n");
  // Empty entries leave no double blank and the leading blanks go: "", "  a", "", "b c", "" become
  // "a b c".
  EXPECT_EQ(Subprocess::commandText({"", "  a", "", "b c", ""}), "a b c");
  EXPECT_EQ(Subprocess::commandText({"", ""}), "");
}

TEST_F(SubprocessTest, SettingValuesReachTheToolAsTheyStand) {
  // No shell sees the text: quotes group as the Windows run-time library reads them.
  EXPECT_TRUE(runTool("print-args", {"; rm -rf ~", "$(touch pwned)", "\"a b\"", "`x`"}));
  // The header shows the text with its quotes, the tool gets it split: "; rm -rf ~" arrives as
  // four words, "a b" in quotes as one word without them.
  EXPECT_EQ(log(),
            header("print-args ; rm -rf ~ $(touch pwned) \"a b\" `x`") + ";\nrm\n-rf\n~\n$(touch\npwned)\na b\n`x`\n");
  // A shell would have run the touch and left this file in the current folder.
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(SubprocessTest, RunTargetGivesTheFolderAndTheLastArguments) {
  fs::path sub = folder / "with blank";
  fs::create_directories(sub);
  FileForSubprocess target((sub / "X.class").string());
  target.appendArgument("one two");
  // run() enters the target's folder for the tool, so the folder of this process is compared
  // before and after.
  std::string before = sys::currentFolder();
  Subprocess runner("/bin/sh");
  // The shell takes pwd;echo as its whole script. The words behind it become parameters the script
  // doesn't read, so echo prints just a line break.
  for (const char* entry : {"sh", "-c", "pwd;echo", "--"}) runner.addArgument(entry);
  EXPECT_TRUE(runner.run(&target, 1));
  // "-c pwd;echo -- one two": the shell runs pwd, then echo with the words after "--".
  EXPECT_EQ(log(), header("sh -c pwd;echo -- one two") + sub.string() + "\n" + "\n");
  EXPECT_EQ(sys::currentFolder(), before);
}

// The limit is 255 entries, the runner's own and the target's together: 256 + 0 fails on the own
// entries with (1), 255 + 1 and 200 + 56 fail on the target's with (2). A refused run must not
// touch the log of the run before.
TEST_F(SubprocessTest, TooManyEntriesStartNothing) {
  ASSERT_TRUE(runTool("to-stderr", {"kept"}));
  const std::string kept = log();
  struct Case {
    int own;
    int extra;
    const char* message;
  } cases[] = {
      {256, 0, "Subprocess argument list too long (1)."},
      {255, 1, "Subprocess argument list too long (2)."},
      {200, 56, "Subprocess argument list too long (2)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    script->clear();
    Subprocess runner(tool("print-args"));
    for (int i = 0; i < c.own; ++i) runner.addArgument("a");
    FileForSubprocess target((folder / "X.java").string());
    for (int i = 0; i < c.extra; ++i) target.appendArgument("b");
    EXPECT_FALSE(runner.run(&target, 1));
    EXPECT_EQ(script->messages(), Words{c.message});
    EXPECT_EQ(log(), kept);
  }
  // 255 entries and the end marker fill the vector.
  Subprocess full(tool("print-args"));
  // The first entry is not passed on, so print-args gets 254 words; its output makes run() true
  // and shows that it started.
  for (int i = 0; i < 255; ++i) full.addArgument(i == 0 ? "print-args" : "a");
  EXPECT_TRUE(full.run(nullptr, 1));
}

TEST_F(SubprocessTest, StartFailuresAreReportedAndLeaveTheLog) {
  ASSERT_TRUE(runTool("to-stderr", {"kept"}));
  const std::string kept = log();
  Subprocess missing((folder / "no-such-tool").string());
  missing.addArgument("no-such-tool");
  EXPECT_FALSE(missing.run(nullptr, 1));
  // The tool itself exists this time; the folder "gone" doesn't, so the run fails on entering it.
  FileForSubprocess nowhere((folder / "gone" / "X.java").string());
  EXPECT_FALSE(runTool("print-args", {}, 1, &nowhere));
  EXPECT_EQ(script->messages(), (Words{"Can't start " + (folder / "no-such-tool").string() +
                                           "\ng_spawn_async_with_pipes_and_fds error 2\nNo such file or directory",
                                       "Subprocess::run(): _chdir error"}));
  // Neither failure may empty the log or add a header to it.
  EXPECT_EQ(log(), kept);
}

TEST_F(SubprocessTest, ALogThatCannotBeWrittenIsReported) {
  // A file where the configuration folder and the temporary folder should be.
  fs::path notAFolder = folder / "file";
  testenv::writeFile(notAFolder, "x");
  // A path below a regular file fails with ENOTDIR even for root, whom missing write permission
  // would not stop. Both variables point there, so neither folder can take the log.
  const testenv::ScopedVariable configuration("ORVANE_CFGDIR", notAFolder.string());
  const testenv::ScopedVariable temporary("TMPDIR", notAFolder.string());
  Subprocess runner(tool("to-stderr"));
  for (const char* entry : {"to-stderr", "lost"}) runner.addArgument(entry);
  EXPECT_FALSE(runner.run(nullptr, 1));
  // Tells this false from that of a tool that wrote nothing.
  EXPECT_TRUE(runner.failedWithMessage());
  EXPECT_EQ(script->messages(),
            Words{"Not a directory\nCan't write the log file " + (notAFolder / "Orvane_LOG1.tmp").string() + "."});
}

TEST_F(SubprocessTest, ALogThatTheDiskCannotHoldIsReportedAndHasNoGap) {
  std::string output;
  // The full output is fetched before any limit is set, as the text to cut the expected log from.
  ASSERT_EQ(testenv::run({"/usr/bin/seq", "3000"}, &output), 0);
  const std::string head = header("seq 3000");
  // Nothing fits; the header fits but not all of the output.
  for (std::size_t limit : {std::size_t(0), head.size() + 1000}) {
    SCOPED_TRACE(limit);
    script->clear();
    Subprocess seq("/usr/bin/seq");
    for (const char* entry : {"seq", "3000"}) seq.addArgument(entry);
    bool wrote;
    {
      // The inner block lifts the limit before the checks, so that it covers nothing but the run.
      FileSizeLimit full(limit);
      wrote = seq.run(nullptr, 1);
    }
    // The tool's report is not taken for no report at all, nor is a log that lacks it shown.
    EXPECT_TRUE(wrote);
    EXPECT_TRUE(seq.failedWithMessage());
    EXPECT_FALSE(seq.logToShow());
    EXPECT_EQ(script->messages(), Words{"File too large\nCan't write the log file " + app.batchLog().path() + "."});
    // The header once, then the output as far as the disk took it.
    const std::string logged = log();
    // The log must be an unbroken start of header and output: empty for limit 0, and for the
    // second limit the 12 characters of the header with the first 1000 of the output.
    EXPECT_EQ(logged, (head + output).substr(0, limit));
    // The sizes are unsigned, so a log shorter than the header must give 0 here rather than a
    // difference that wraps round.
    EXPECT_EQ(seq.outputCount(), static_cast<long>(logged.size() > head.size() ? logged.size() - head.size() : 0));
  }
  // The next run writes its log again.
  script->clear();
  EXPECT_TRUE(runTool("to-stderr", {"again"}));
  EXPECT_EQ(log(), header("to-stderr again") + "again\n");
  EXPECT_TRUE(script->messages().empty());
}

TEST_F(SubprocessTest, CancelEndsTheToolAndReportsNothing) {
  fs::path pidFile = folder / "pid";
  int ticks = 0;
  ui::Timer timer([&ticks] { ++ticks; });
  timer.start(1);
  int pid = 0;
  // Starts at -1, so the 0 expected at the end also proves that the progress callback ran.
  int ticksWhileWaiting = -1;
  script->onProgress([&](ui::BatchWait& wait) {
    // Waiting for the recorded id makes sure the tool is running before it is cancelled.
    pid = recordedPid(pidFile);
    ticksWhileWaiting = ticks;
    wait.cancel();
  });
  Subprocess runner(tool("never-ends"));
  runner.addArgument("never-ends");
  runner.addArgument(pidFile.string());
  EXPECT_FALSE(runner.run(nullptr, 1));
  EXPECT_TRUE(runner.cancelled());
  EXPECT_FALSE(runner.producedOutput());
  // Process id 0 would make kill() address this process's own group, and the next check would mean
  // nothing.
  ASSERT_NE(pid, 0);
  EXPECT_FALSE(processExists(pid));
  // The progress window named what ran; nothing else was shown, and no timer ticked meanwhile.
  EXPECT_EQ(script->records(), (std::vector<ui::testing::Record>{{Kind::Progress, "never-ends " + pidFile.string()}}));
  EXPECT_EQ(ticksWhileWaiting, 0);
}

// The grandchild inherits the pipes and keeps them open, so a run that waited for their end would
// hang. The tool's own end has to finish it.
TEST_F(SubprocessTest, AGrandchildHoldingThePipesDoesNotKeepTheRunGoing) {
  fs::path pidFile = folder / "pid";
  EXPECT_TRUE(runTool("leaves-grandchild", {pidFile.string()}));
  EXPECT_EQ(log(), header("leaves-grandchild " + pidFile.string()) + "tool done\n");
  int pid = recordedPid(pidFile);
  EXPECT_TRUE(processExists(pid));
  // Nothing else in the test ends the grandchild, so it would live on.
  kill(pid, SIGKILL);
}

TEST_F(SubprocessTest, JavacDiagnosticsAreTheLogAfterTheHeader) {
  fs::path source = folder / "Broken.java";
  testenv::writeFile(source, "public class Broken {\n  int x = ;\n}\n");
  const std::string program = JdkTool::path(JdkTool::installedToolsFolder(), JdkTool::Javac);
  Subprocess javac(program);
  // "." is the target's folder, which run() enters; the direct run below names the same folder in
  // full.
  for (const char* entry : {"javac", "", "-d", "."}) javac.addArgument(entry);
  FileForSubprocess target(source.string());
  // javac repeats the path as it was given, so both runs get the full one and their texts can
  // match exactly.
  target.appendArgument(source.string());
  ASSERT_TRUE(javac.run(&target, 1));
  std::string direct;
  ASSERT_NE(testenv::run({program, "-d", folder.string(), source.string()}, &direct), 0);
  // Keeps the comparison below from passing on two texts without a diagnostic.
  ASSERT_NE(direct.find("error"), std::string::npos);
  EXPECT_EQ(log(), header("javac -d . " + source.string()) + direct);
  EXPECT_EQ(javac.outputCount(), static_cast<long>(direct.size()));
}

}  // namespace

TEST_F(SubprocessTest, TheLastRunKeepsItsExitCodeAndItsOutputAfterTheHeader) {
  Subprocess refusing("/bin/sh");
  // The inner quotes keep the script one word; without them the shell would get only "echo" as its
  // script.
  for (const char* entry : {"sh", "-c", "\"echo refused >&2; exit 3\""}) refusing.addArgument(entry);
  EXPECT_TRUE(refusing.run(nullptr, 1));
  EXPECT_EQ(refusing.exitCode(), 3);
  EXPECT_EQ(refusing.loggedOutput(), "refused\n");

  Subprocess quiet("/bin/true");
  quiet.addArgument("true");
  EXPECT_FALSE(quiet.run(nullptr, 1));
  EXPECT_EQ(quiet.exitCode(), 0);
  EXPECT_EQ(quiet.loggedOutput(), "");

  Subprocess missing((folder / "no-such-tool").string());
  missing.addArgument("no-such-tool");
  EXPECT_FALSE(missing.run(nullptr, 1));
  // A tool that never started has no exit code, which reads as -1, apart from the 0 of a quiet
  // success.
  EXPECT_EQ(missing.exitCode(), -1);
}
