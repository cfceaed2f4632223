/*
 * Runs real /bin/sh children through ChildProcess and checks their pipes, exit status, process
 * groups, signals and descriptors. Scripts that matter for process lifetime print their pids, and
 * the tests then ask the kernel about them through /proc or a process handle instead of relying on
 * the object under test alone. For a parent that is killed outright, the test program starts
 * itself again with a marker argument, and a static initializer catches that run before main.
 * Children that would sleep for long are killed by pid when a check on their end fails, so a
 * failure does not leave them behind.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/process/ChildProcess.h"
#include "platform/sys/Executable.h"
#include "support/TestEnv.h"

namespace {

using proc::ChildProcess;
using Output = ChildProcess::Output;
using namespace std::string_literals;

const char holdMarker[] = "--hold-a-child";

// When this test program is started with the marker as its first argument, it stands for an
// Orvane that runs a program: it starts a child, prints its own pid and the child's, and waits
// to be killed, before any test runs.
const bool holding = [] {
  // A static initializer gets no argc or argv, so the arguments are read from /proc, where a NUL
  // byte ends each one.
  std::ifstream in("/proc/self/cmdline");
  std::string argv((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t first = argv.find('\0');
  // The rest after the program name must be exactly the marker and its NUL, so a further argument
  // makes this an ordinary run. The s suffix matters: a plain "\0" would add nothing.
  if (first == std::string::npos || argv.compare(first + 1, std::string::npos, holdMarker + "\0"s) != 0) return false;
  static ChildProcess child;
  // exec lets sleep take over the shell's pid, so the pid printed by echo is that of the process
  // that keeps running. The exit codes 2, 3 and 4 tell which step failed.
  if (!child.start("/bin/sh", "sh -c \"echo $$; exec sleep 1000\"", "", {false, true, false})) _exit(2);
  char buffer[64];
  std::ptrdiff_t count = child.read(Output::Standard, buffer, sizeof buffer);
  if (count <= 0) _exit(3);
  // The child's text already ends with a newline, which completes the line that readLine waits for
  // in the outer test.
  std::string line = std::to_string(getpid()) + " " + std::string(buffer, static_cast<std::size_t>(count));
  if (::write(1, line.data(), line.size()) < 0) _exit(4);
  // pause returns after a handled signal, hence the loop. The initializer never returns here, so
  // main is not reached.
  for (;;) pause();
}();

// What readAll gathered from one stream; largestRead lets a test compare single reads with
// ReadLimit.
struct Collected {
  std::string text;
  std::size_t largestRead = 0;
  bool failed = false;
};

// Reads until the stream ends. A count of 0 is the normal end, a negative one an error, and the
// text read before either is kept.
Collected readAll(ChildProcess& child, Output which) {
  Collected result;
  char buffer[4096];
  for (;;) {
    std::ptrdiff_t count = child.read(which, buffer, sizeof buffer);
    if (count <= 0) {
      result.failed = count < 0;
      return result;
    }
    result.text.append(buffer, static_cast<std::size_t>(count));
    result.largestRead = std::max(result.largestRead, static_cast<std::size_t>(count));
  }
}

// Reads until a whole line has arrived; the children here print nothing more until told to.
std::string readLine(ChildProcess& child) {
  std::string line;
  char buffer[512];
  while (line.empty() || line.back() != '\n') {
    std::ptrdiff_t count = child.read(Output::Standard, buffer, sizeof buffer);
    // At the end of the stream or on an error the caller gets what has arrived, possibly an empty
    // string.
    if (count <= 0) break;
    line.append(buffer, static_cast<std::size_t>(count));
  }
  return line;
}

// A /bin/sh child running `script`, which holds no double quotes.
bool startShell(ChildProcess& child, const std::string& script, ChildProcess::Pipes pipes,
                const std::string& folder = "") {
  return child.start("/bin/sh", "sh -c \"" + script + "\"", folder, pipes);
}

// A descriptor that becomes readable when the process ends; -1 when it is gone already.
int processHandle(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0)); }

// Whether the process behind `handle` ends within 30 seconds, a real event; when it does not,
// it is killed, so that the test fails instead of leaving it behind. Closes the handle.
bool endsSoon(int handle, pid_t pid) {
  // poll ignores a negative descriptor and would wait out the whole 30 seconds, so callers check
  // the handle first.
  pollfd entry{handle, POLLIN, 0};
  bool ended = poll(&entry, 1, 30000) == 1;
  if (!ended) kill(pid, SIGKILL);
  close(handle);
  return ended;
}

// Gives a field of /proc/<pid>/stat, numbered from 1; field must be at least 3. The name may hold
// spaces and parentheses, so counting starts after the last ')'. For "7 (a b) S 1 7" the rest is
// "S 1 7", and field 5 takes three reads and gives "7".
std::string statField(pid_t pid, int field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string all;
  if (!std::getline(in, all)) return "";                    // gone, reaped
  std::istringstream rest(all.substr(all.rfind(')') + 2));  // after "pid (name) "
  std::string value;
  for (int i = 3; i <= field; ++i) rest >> value;
  return value;
}

class ChildProcessTest : public ::testing::Test {};

TEST_F(ChildProcessTest, OutputAndErrorArriveWhileAnotherThreadWaits) {
  ChildProcess child;
  ASSERT_TRUE(startShell(child,
                         "i=0; while [ $i -lt 1000 ]; do echo 0123456789012345678901234567890123456789;"
                         " echo abcdefghi >&2; i=$((i+1)); done; exit 3",
                         {false, true, true}));
  Collected output, error;
  std::thread outputReader([&] { output = readAll(child, Output::Standard); });
  std::thread errorReader([&] { error = readAll(child, Output::Error); });
  // Waits on this thread while the two readers are still draining the pipes; the results are
  // looked at only after both joins.
  int status = child.wait();
  outputReader.join();
  errorReader.join();
  EXPECT_EQ(status, 3);
  EXPECT_TRUE(child.hasEnded());
  EXPECT_FALSE(output.failed || error.failed);
  // 1000 lines of 40 digits and a newline make 41000 bytes; 1000 lines of 9 letters and a newline
  // make 10000.
  EXPECT_EQ(output.text.size(), 41000u);
  EXPECT_EQ(error.text.size(), 10000u);
  EXPECT_EQ(output.text.substr(0, 41), "0123456789012345678901234567890123456789\n");
  EXPECT_EQ(error.text.substr(0, 10), "abcdefghi\n");
  EXPECT_LE(output.largestRead, ChildProcess::ReadLimit);
  EXPECT_LE(error.largestRead, ChildProcess::ReadLimit);
}

TEST_F(ChildProcessTest, InputIsReadAndEchoedUntilClosed) {
  ChildProcess child;
  ASSERT_TRUE(startShell(child, "while read -r l; do echo got $l; done; echo done", {true, true, false}));
  Collected output;
  std::thread reader([&] { output = readAll(child, Output::Standard); });
  std::thread writer([&] {
    EXPECT_EQ(child.write("one\n", 4), 4);
    EXPECT_EQ(child.write("two\n", 4), 4);
  });
  // Both writes must be done before closeInput, which would otherwise take the pipe away from
  // them.
  writer.join();
  // The shell is still blocked in read; only the end of its input ends the loop.
  EXPECT_FALSE(child.hasEnded());
  child.closeInput();
  EXPECT_EQ(child.wait(), 0);
  reader.join();
  EXPECT_EQ(output.text, "got one\ngot two\ndone\n");
  // The descriptor is closed on our side, hence EBADF and not the EPIPE of a pipe without a
  // reader.
  EXPECT_EQ(child.write("x", 1), -1);
  EXPECT_EQ(errno, EBADF);
}

TEST_F(ChildProcessTest, ArgumentsComeFromTheCommandLineAfterItsFirstWord) {
  ChildProcess child;
  // The executable replaces the first word, so "ignored" must not show up. "zero" becomes the
  // shell's $0 and is therefore missing from "$@", which holds the other three, the last of them
  // empty.
  ASSERT_TRUE(child.start("/bin/sh", R"(ignored -c "echo $$; read x; printf '[%s]' \"$@\"" zero "a b" c\"d "")", "",
                          {true, true, false}));
  // The child now blocks in read, so its /proc entry can be examined before it goes on.
  pid_t pid = std::stoi(readLine(child));
  std::ifstream cmdline("/proc/" + std::to_string(pid) + "/cmdline");
  std::string argv((std::istreambuf_iterator<char>(cmdline)), std::istreambuf_iterator<char>());
  // The last two NULs end c"d and the empty argument.
  EXPECT_EQ(argv, "/bin/sh\0-c\0echo $$; read x; printf '[%s]' \"$@\"\0zero\0a b\0c\"d\0\0"s);
  child.closeInput();
  EXPECT_EQ(readAll(child, Output::Standard).text, "[a b][c\"d][]");
  EXPECT_EQ(child.wait(), 0);
}

TEST_F(ChildProcessTest, RunsInItsOwnFolderAndLeavesOursAlone) {
  std::filesystem::path folder = testenv::freshFolder("cwd");
  std::filesystem::path ours = std::filesystem::current_path();
  ChildProcess child;
  ASSERT_TRUE(startShell(child, "pwd", {false, true, false}, folder.string()));
  EXPECT_EQ(readAll(child, Output::Standard).text, std::filesystem::canonical(folder).string() + "\n");
  EXPECT_EQ(child.wait(), 0);
  // The current folder belongs to the whole process, so changing it here for the child would
  // affect every thread.
  EXPECT_EQ(std::filesystem::current_path(), ours);
}

TEST_F(ChildProcessTest, FailureToStartGivesTheErrorNumber) {
  std::filesystem::path folder = testenv::freshFolder("fail");
  testenv::writeFile(folder / "plain", "echo not executable\n");
  struct Case {
    std::string executable;
    std::string folder;
    int number;
  } cases[] = {
      {"/nonexistent/prog", "", ENOENT},
      {(folder / "plain").string(), "", EACCES},
      {"/bin/sh", (folder / "missing").string(), ENOENT},
      {"/bin/sh", (folder / "plain").string(), ENOTDIR},
  };
  // The last two cases name a good executable, so their error numbers can come only from the
  // folder. A child that never started counts as ended.
  for (const Case& c : cases) {
    ChildProcess child;
    EXPECT_FALSE(child.start(c.executable, "x -c true", c.folder, {true, true, true})) << c.executable;
    EXPECT_EQ(child.startError().number, c.number) << c.executable << " in " << c.folder;
    EXPECT_FALSE(child.startError().text.empty());
    EXPECT_TRUE(child.hasEnded());
  }
}

TEST_F(ChildProcessTest, WritingToAnEndedChildIsAnError) {
  ChildProcess child;
  ASSERT_TRUE(startShell(child, "exit 0", {true, false, false}));
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(child.write("late\n", 5), -1);
  // Getting EPIPE back also shows that SIGPIPE, which would end the test program by default, did
  // not.
  EXPECT_EQ(errno, EPIPE);
}

TEST_F(ChildProcessTest, StreamsThatAreNoPipesCannotBeUsed) {
  ChildProcess child;
  ASSERT_TRUE(startShell(child, "exit 0", {false, false, false}));
  char buffer[8];
  EXPECT_EQ(child.read(Output::Standard, buffer, sizeof buffer), -1);
  EXPECT_EQ(errno, EBADF);
  EXPECT_EQ(child.write("x", 1), -1);
  EXPECT_EQ(errno, EBADF);
  EXPECT_EQ(child.wait(), 0);
}

// A child that prints its pid and that of a grandchild in its group and never ends by itself.
// When a check fails, both are killed by pid so that the test fails instead of hanging.
class Family {
 public:
  // The prelude runs before sleep starts, so a signal it ignores is ignored by the grandchild too.
  // The final wait keeps the shell alive as the group's leader.
  Family(ChildProcess& child, const std::string& prelude) {
    EXPECT_TRUE(startShell(child, prelude + "sleep 1000 & echo $$ $!; wait", {false, true, false}));
    std::istringstream line(readLine(child));
    line >> child_ >> grandchild_;
    // Opened while the grandchild lives, the handle keeps meaning this process even if its pid is
    // used again.
    grandchildHandle_ = processHandle(grandchild_);
  }
  ~Family() {
    // A pid of 0 would make kill signal the test program's own group. The child's pid is read
    // first, so a positive grandchild pid means that both are known.
    if (::testing::Test::HasFailure() && grandchild_ > 0) {
      kill(child_, SIGKILL);
      kill(grandchild_, SIGKILL);
    }
    if (grandchildHandle_ >= 0) close(grandchildHandle_);
  }
  bool inOneGroup() const {
    // Field 5 is the process group; both must equal the child's pid, which makes the child the
    // leader.
    return grandchildHandle_ >= 0 && statField(grandchild_, 5) == std::to_string(child_) &&
           statField(child_, 5) == std::to_string(child_);
  }
  // Waits for the grandchild's end, a real event, for at most 30 seconds.
  bool grandchildEnds() {
    pollfd entry{grandchildHandle_, POLLIN, 0};
    return poll(&entry, 1, 30000) == 1;
  }

 private:
  pid_t child_ = 0;
  pid_t grandchild_ = 0;
  int grandchildHandle_ = -1;
};

TEST_F(ChildProcessTest, CancelKillsTheChildAndItsGroup) {
  ChildProcess child;
  Family family(child, "");
  ASSERT_TRUE(family.inOneGroup());
  child.cancel();
  // A death by signal is reported as 128 plus its number, as shells do: 137 for SIGKILL.
  EXPECT_EQ(child.wait(), 128 + SIGKILL);
  EXPECT_TRUE(family.grandchildEnds());
  EXPECT_EQ(readAll(child, Output::Standard).text, "");  // both writers are gone
}

// The ended child stays unreaped while the object lives, so its id, which is its group's, can
// belong to nobody else: a group signal after the end reaches only what the child left running.
// The object's end reaps it.
TEST_F(ChildProcessTest, TheEndedChildKeepsItsGroupIdUntilTheObjectGoes) {
  pid_t pid = 0;
  {
    ChildProcess child;
    // Without a wait the shell exits at once and leaves sleep running in its group, still holding
    // the output pipe. The wait below must return all the same.
    ASSERT_TRUE(startShell(child, "sleep 1000 & echo $$ $!", {false, true, false}));
    std::istringstream line(readLine(child));
    pid_t grandchild = 0;
    line >> pid >> grandchild;
    int handle = processHandle(grandchild);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(child.wait(), 0);
    // Field 3 is the state; Z is a process that has ended but is not reaped.
    EXPECT_EQ(statField(pid, 3), "Z");
    child.cancel();
    EXPECT_TRUE(endsSoon(handle, grandchild));
    EXPECT_EQ(statField(pid, 3), "Z");
  }
  EXPECT_FALSE(std::filesystem::exists("/proc/" + std::to_string(pid)));
}

// The kernel kills a child when the thread that forked it ends, so no child is forked from the
// thread that asks for it.
TEST_F(ChildProcessTest, AChildStartedFromAThreadThatHasEndedRunsOn) {
  ChildProcess child;
  std::thread([&] { EXPECT_TRUE(startShell(child, "read -r l; echo got $l", {true, true, false})); }).join();
  // The starting thread has been joined by now, so the answer proves that the child outlived it.
  EXPECT_EQ(child.write("x\n", 2), 2);
  EXPECT_EQ(readLine(child), "got x\n");
  EXPECT_EQ(child.wait(), 0);
}

TEST_F(ChildProcessTest, AChildEndsWithAParentThatIsKilledOutright) {
  ChildProcess parent;
  ASSERT_TRUE(parent.start(sys::executablePath(), "test "s + holdMarker, "", {false, true, false}));
  std::istringstream line(readLine(parent));
  pid_t parentPid = 0, grandchild = 0;
  line >> parentPid >> grandchild;
  ASSERT_GT(grandchild, 0);
  int handle = processHandle(grandchild);
  ASSERT_GE(handle, 0);
  // SIGKILL cannot be caught, so the parent has no chance to clean up after itself.
  kill(parentPid, SIGKILL);
  EXPECT_EQ(parent.wait(), 128 + SIGKILL);
  // The grandchild is not our own child and cannot be waited for, hence the handle.
  EXPECT_TRUE(endsSoon(handle, grandchild));
}

TEST_F(ChildProcessTest, TerminateEndsAGroupThatHeedsSigterm) {
  ChildProcess child;
  Family family(child, "");
  ASSERT_TRUE(family.inOneGroup());
  child.terminate();
  EXPECT_TRUE(child.hasEnded());
  // 143: SIGTERM alone was enough, and the shell had no need of SIGKILL.
  EXPECT_EQ(child.wait(), 128 + SIGTERM);
  EXPECT_TRUE(family.grandchildEnds());
}

TEST_F(ChildProcessTest, TerminateKillsAGroupThatIgnoresSigterm) {
  ChildProcess child;
  // An ignored signal stays ignored across exec, so neither the shell nor sleep reacts to SIGTERM.
  // The status 137 then shows that SIGKILL followed.
  Family family(child, "trap '' TERM; ");
  ASSERT_TRUE(family.inOneGroup());
  child.terminate();
  EXPECT_TRUE(child.hasEnded());
  EXPECT_EQ(child.wait(), 128 + SIGKILL);
  EXPECT_TRUE(family.grandchildEnds());
}

TEST_F(ChildProcessTest, DestroyingARunningChildEndsAndReapsIt) {
  pid_t pid = 0;
  {
    ChildProcess child;
    ASSERT_TRUE(startShell(child, "echo $$; exec sleep 1000", {false, true, false}));
    pid = std::stoi(readLine(child));
  }
  // Signal 0 only asks whether the process exists. An unreaped one would still be found, so ESRCH
  // proves the reaping as well.
  EXPECT_EQ(kill(pid, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

TEST_F(ChildProcessTest, ChildHasDefaultSignalsNothingBlockedAndItsOwnGroup) {
  sigset_t usr1, previous;
  sigemptyset(&usr1);
  sigaddset(&usr1, SIGUSR1);
  // A signal mask passes through fork and exec, so a blocked SIGUSR1 would show up in the child
  // unless it is cleared on the way.
  pthread_sigmask(SIG_BLOCK, &usr1, &previous);  // SIGPIPE is ignored already
  ChildProcess child;
  bool started = startShell(child,
                            "read -r s < /proc/$$/stat; set -- $s; echo $1 $5;"
                            " while read -r k v; do case $k in SigIgn:|SigBlk:) echo $k $v;; esac;"
                            " done < /proc/$$/status",
                            {false, true, false});
  // Restored before the assertion, which may leave the test early.
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  ASSERT_TRUE(started);
  std::istringstream lines(readAll(child, Output::Standard).text);
  std::string pid, group, ignored, blocked;
  lines >> pid >> group;
  // The kernel lists SigBlk before SigIgn. Skipping whitespace first removes the newline left
  // after the group number.
  std::getline(lines >> std::ws, blocked);
  std::getline(lines, ignored);
  EXPECT_EQ(pid, group);
  EXPECT_EQ(blocked, "SigBlk: 0000000000000000");
  EXPECT_EQ(ignored, "SigIgn: 0000000000000000");
  EXPECT_EQ(child.wait(), 0);
}

TEST_F(ChildProcessTest, ChildInheritsNoOtherDescriptor) {
  std::filesystem::path file = testenv::freshFolder("fd") / "ours";
  int plain = open(file.c_str(), O_WRONLY | O_CREAT, 0600);  // deliberately not close-on-exec
  ASSERT_GE(plain, 0);
  // The lowest free number from 100 up, out of the way of descriptors the shell opens itself; the
  // copy is not close-on-exec either.
  int high = fcntl(plain, F_DUPFD, 100);
  ASSERT_GE(high, 100);
  ChildProcess child;
  std::string fd = "/proc/$$/fd/" + std::to_string(high);
  ASSERT_TRUE(startShell(child, "if [ -e " + fd + " ]; then echo open; else echo closed; fi", {false, true, false}));
  EXPECT_EQ(readAll(child, Output::Standard).text, "closed\n");
  EXPECT_EQ(child.wait(), 0);
  close(high);
  close(plain);
}

}  // namespace
