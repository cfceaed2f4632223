/*
 * Checks the file utilities on a real file system: opening and reopening files, numbered log
 * files, replacing a file's content through a commit, system error texts and the program's
 * folders. Tests that write do so in fresh folders and read the result back from disk, including
 * mode bits and links where these matter. The folders for log files and configuration are found
 * through environment variables, so a test sets them before the call that looks them up. Failures
 * to open, create or commit arrive as Orvanefile::FileNotOpenE and are compared by their message.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <functional>

#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "util/AtomicFile.h"
#include "util/Orvanefile.h"
#include "util/ProgramIdentity.h"
#include "util/SystemErrorText.h"
#include "util/Tempfile.h"

namespace fs = std::filesystem;

namespace {

// Turns the expected failure into a string, so that one EXPECT_EQ covers both the throw and its
// text. An action that throws nothing gives the fallback text, which shows up as a mismatch; other
// exceptions pass through.
std::string fileNotOpenMessage(const std::function<void()>& action) {
  try {
    action();
  } catch (const Orvanefile::FileNotOpenE& e) {
    return e.message();
  }
  return "<no exception>";
}

// Points the configuration folder at a fresh folder for one test.
class ConfigFolder {
 public:
  // The variable belongs to the whole process, and the destructor removes it instead of restoring
  // an earlier value, so two of these must not overlap.
  ConfigFolder() : path_(testenv::freshFolder("cfg")) { setenv("ORVANE_CFGDIR", path_.c_str(), 1); }
  ~ConfigFolder() { unsetenv("ORVANE_CFGDIR"); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

TEST(Orvanefile, OpensInItsModes) {
  fs::path dir = testenv::freshFolder("files");
  std::string name = (dir / "a.txt").string();
  {
    Orvanefile out(name, Orvanefile::Write);
    std::fputs("one\n", out.stream());
  }
  {
    // The block above has closed its stream, so "one" is on disk before this appends; the folder
    // and the name may also be given apart.
    Orvanefile more(dir.string(), "a.txt", Orvanefile::AppendRead);
    std::fputs("two\n", more.stream());
  }
  Orvanefile in(name, Orvanefile::Read);
  char line[16];
  ASSERT_TRUE(std::fgets(line, sizeof line, in.stream()));
  EXPECT_STREQ(line, "one\n");
  in.open(Orvanefile::NoMode);  // again from the start
  ASSERT_TRUE(std::fgets(line, sizeof line, in.stream()));
  EXPECT_STREQ(line, "one\n");
  EXPECT_EQ(testenv::readFile(name), "one\ntwo\n");
}

TEST(Orvanefile, Failures) {
  // Constructing from a Filespec does not open the file, so the missing folder goes unnoticed here
  // and only stream() throws.
  Orvanefile notOpened(Filespec("/nowhere/x.txt"), Orvanefile::Read);
  EXPECT_EQ(fileNotOpenMessage([&] { notOpened.stream(); }), "Attempt to access file that has not been opened.");
  // NoMode repeats the mode of an earlier open; a new object has none to repeat. The message gives
  // the name without its folder.
  EXPECT_EQ(fileNotOpenMessage([] { Orvanefile f("/tmp/my file.txt", Orvanefile::NoMode); }),
            "Orvanefile::open(): Don't know how to open \"my file.txt\"");
  EXPECT_EQ(fileNotOpenMessage([] { Orvanefile f("/nowhere/x.txt", Orvanefile::Read); }), "No such file or directory");
  // A folder is no file to read, as with every other mode.
  EXPECT_EQ(fileNotOpenMessage([] { Orvanefile f(testenv::freshFolder("dir").string(), Orvanefile::Read); }),
            "Is a directory");
  // Written out because the helper returns the message alone, and here the exception's other
  // values matter.
  try {
    Orvanefile f("/nowhere/x.txt", Orvanefile::Write);
    FAIL();
  } catch (const Orvanefile::FileNotOpenE& e) {
    EXPECT_EQ(e.fileName(), "/nowhere/x.txt");
    EXPECT_EQ(e.object(), "unknown");
  }
}

// Without the flag, each program started through exec would inherit the open descriptor.
TEST(Orvanefile, StreamsAreCloseOnExec) {
  fs::path dir = testenv::freshFolder("cloexec");
  Orvanefile out((dir / "x").string(), Orvanefile::Write);
  EXPECT_TRUE(fcntl(fileno(out.stream()), F_GETFD) & FD_CLOEXEC);
}

TEST(Tempfile, NamesFilesInTheConfigurationFolderAndRemovesThem) {
  ConfigFolder cfg;
  fs::path first = cfg.path() / "Orvane_LOG1.tmp";
  {
    Tempfile log("Orvane_LOG");
    log.create(Orvanefile::Write);
    EXPECT_EQ(log.name().path(), first.string());
    std::fputs("x", log.stream());
    struct stat st;
    ASSERT_EQ(stat(first.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Number 1 is in use by the live log, so the same prefix moves on to number 2.
    Tempfile second("Orvane_LOG");
    second.create(Orvanefile::AppendRead);
    EXPECT_EQ(second.name().path(), (cfg.path() / "Orvane_LOG2.tmp").string());
    log.create(Orvanefile::Write);  // an object with a name keeps it
    EXPECT_EQ(log.name().path(), first.string());
  }
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(cfg.path() / "Orvane_LOG2.tmp"));
}

TEST(Tempfile, TakesOverOnlyADayOldFileOfItsOwn) {
  ConfigFolder cfg;
  fs::path one = cfg.path() / "Orvane_LOG1.tmp";
  testenv::writeFile(one, "old");
  // An hour is less than a day: the file may still be in use, so number 1 is passed over.
  testenv::backdate(one, 3600);
  {
    Tempfile log("Orvane_LOG");
    log.create(Orvanefile::Write);
    EXPECT_EQ(log.name().path(), (cfg.path() / "Orvane_LOG2.tmp").string());
  }
  chmod(one.c_str(), 0644);
  // Two days, 172800 seconds, are past the limit, so number 1 is now taken over and emptied.
  testenv::backdate(one, 2 * 86400);
  Tempfile log("Orvane_LOG");
  log.create(Orvanefile::Write);
  EXPECT_EQ(log.name().path(), one.string());
  // Closing flushes the stream but keeps the file, which goes only with the object.
  log.close();
  EXPECT_EQ(testenv::readFile(one), "");
  // The old file's looser mode does not carry over to the new log.
  struct stat st;
  ASSERT_EQ(stat(one.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(Tempfile, NeverTakesALinkOrAnotherUsersFile) {
  ConfigFolder cfg;
  fs::path victims = testenv::freshFolder("victim");
  fs::path target = victims / "precious.txt";
  testenv::writeFile(target, "keep me");
  testenv::backdate(target, 3 * 86400);
  // Opening number 1 for writing through this link would empty the target.
  fs::create_symlink(target, cfg.path() / "Orvane_LOG1.tmp");
  // A hard link to another of the user's files looks like a stale log of one's own.
  fs::path linked = victims / "linked.txt";
  testenv::writeFile(linked, "keep me too");
  fs::create_hard_link(linked, cfg.path() / "Orvane_LOG2.tmp");
  // Both names share one inode, so this ages Orvane_LOG2.tmp as well; only the link count of 2
  // tells it from a stale log.
  testenv::backdate(linked, 3 * 86400);
  fs::path foreign = cfg.path() / "Orvane_LOG3.tmp";
  testenv::writeFile(foreign, "theirs");
  testenv::backdate(foreign, 3 * 86400);
  // Giving a file away needs root. Otherwise the file is removed, number 3 is free, and the
  // expected name below shifts from 4 to 3.
  bool chowned = getuid() == 0 && chown(foreign.c_str(), 65534, 65534) == 0;
  if (!chowned) fs::remove(foreign);

  Tempfile log("Orvane_LOG");
  log.create(Orvanefile::Write);
  EXPECT_EQ(log.name().path(), (cfg.path() / (chowned ? "Orvane_LOG4.tmp" : "Orvane_LOG3.tmp")).string());
  EXPECT_EQ(testenv::readFile(target), "keep me");
  EXPECT_EQ(testenv::readFile(linked), "keep me too");
  if (chowned) {
    EXPECT_EQ(testenv::readFile(foreign), "theirs");
  }
}

// A configuration folder that cannot hold files leaves the file to the temporary folder; when
// that cannot hold it either, the failure is reported.
TEST(Tempfile, GoesToTheTemporaryFolderWhenTheConfigurationFolderCannotHoldFiles) {
  // A path below a regular file cannot be created even by root, whom a folder without write
  // permission would not stop.
  fs::path blocker = testenv::freshFolder("blocked") / "file";
  testenv::writeFile(blocker, "");
  const fs::path temporary = testenv::freshFolder("tmp");
  const testenv::ScopedVariable configuration("ORVANE_CFGDIR", (blocker / "cfg").string());
  {
    const testenv::ScopedVariable elsewhere("TMPDIR", temporary.string());
    Tempfile log("Orvane_LOG");
    log.create(Orvanefile::Write);
    EXPECT_EQ(log.name().path(), (temporary / "Orvane_LOG1.tmp").string());
    EXPECT_TRUE(fs::exists(temporary / "Orvane_LOG1.tmp"));
  }
  EXPECT_FALSE(fs::exists(temporary / "Orvane_LOG1.tmp"));
  // Now both candidate folders lie below the regular file, so create() has nowhere left to go.
  const testenv::ScopedVariable nowhere("TMPDIR", (blocker / "tmp").string());
  Tempfile log("Orvane_LOG");
  EXPECT_EQ(fileNotOpenMessage([&] { log.create(Orvanefile::Write); }), "Not a directory");
  EXPECT_FALSE(log.isOpen());
}

TEST(AtomicFile, ReplacesTheContentKeepingModeAndLinks) {
  fs::path dir = testenv::freshFolder("atomic");
  fs::path real = dir / "real.cfg";
  testenv::writeFile(real, "old\n");
  chmod(real.c_str(), 0640);
  fs::create_symlink(real, dir / "link.cfg");
  {
    // Opened through the link: the commit must replace the file behind it, as a rename onto the
    // link's own path would turn the link into a regular file.
    AtomicFile file((dir / "link.cfg").string());
    std::fputs("new\n", file.stream());
    EXPECT_EQ(testenv::readFile(real), "old\n");  // nothing lands before the commit
    file.commit();
  }
  EXPECT_TRUE(fs::is_symlink(dir / "link.cfg"));
  EXPECT_EQ(testenv::readFile(real), "new\n");
  struct stat st;
  ASSERT_EQ(stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  {
    // Destroyed without a commit, so its text is dropped and the file stays as it was.
    AtomicFile dropped(real.string());
    std::fputs("never\n", dropped.stream());
  }
  EXPECT_EQ(testenv::readFile(real), "new\n");
}

// The constructor and stream() raise nothing for a missing folder; the error surfaces in commit(),
// so a caller has to be ready for it there.
TEST(AtomicFile, AFailedCommitIsReported) {
  AtomicFile file("/nowhere/at/all.cfg");
  std::fputs("x", file.stream());
  EXPECT_EQ(fileNotOpenMessage([&] { file.commit(); }), "No such file or directory");
  EXPECT_FALSE(fs::exists("/nowhere/at/all.cfg"));
}

// Leftovers of killed saves beside a file, and what one save does with them.
class AtomicFileLeftovers : public ::testing::Test {
 protected:
  fs::path folder = testenv::freshFolder("leftovers");
  fs::path file = folder / "Orvanedefault.CFG";

  // Backdates last, because writing the content sets a new modification time.
  fs::path plant(const std::string& suffix, long secondsAgo) {
    fs::path path = folder / ("Orvanedefault.CFG.orvane-" + suffix);
    testenv::writeFile(path, "left over");
    testenv::backdate(path, secondsAgo);
    return path;
  }
  void save() {
    AtomicFile out(file.string());
    std::fputs("saved\n", out.stream());
    out.commit();
  }
};

TEST_F(AtomicFileLeftovers, ASaveRemovesOnlyOldRegularFilesOfItsOwnWithOneLink) {
  // 660 seconds count as old and the 300 of the young file do not: a recent file may belong to a
  // save still running.
  const long old = 11 * 60;
  fs::path stale = plant("a1B2c3", old);
  fs::path young = plant("d4E5f6", 5 * 60);
  fs::path linked = plant("g7H8i9", old);
  fs::create_hard_link(linked, folder / "second-name");
  fs::path target = folder / "target";
  testenv::writeFile(target, "keep");
  fs::path symlink = folder / "Orvanedefault.CFG.orvane-j0K1l2";
  fs::create_symlink(target, symlink);
  // Ages the link itself rather than its target, so that it is kept for being a link and not for
  // being young.
  const struct timespec times[2] = {{std::time(nullptr) - old, 0}, {std::time(nullptr) - old, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, symlink.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
  // Names that are not ours to remove: another file's, and not the pattern.
  fs::path otherFile = folder / "Other.CFG.orvane-m3N4o5";
  testenv::writeFile(otherFile, "other");
  testenv::backdate(otherFile, old);
  // Seven characters after the dash, where the pattern has six.
  fs::path otherPattern = plant("p6Q7r8s", old);

  save();
  EXPECT_EQ(testenv::readFile(file), "saved\n");
  EXPECT_FALSE(fs::exists(stale));
  for (const fs::path& kept : {young, linked, otherFile, otherPattern}) EXPECT_TRUE(fs::exists(kept)) << kept;
  EXPECT_TRUE(fs::is_symlink(symlink));
  EXPECT_EQ(testenv::readFile(target), "keep");
}

TEST_F(AtomicFileLeftovers, AnotherUsersFileIsKept) {
  if (getuid() != 0) GTEST_SKIP() << "needs root to give a file to another user";
  // Name, age and link count all fit a leftover, so the owner alone decides.
  fs::path foreign = plant("t9U0v1", 11 * 60);
  ASSERT_EQ(chown(foreign.c_str(), 65534, 65534), 0);
  save();
  EXPECT_TRUE(fs::exists(foreign));
}

TEST_F(AtomicFileLeftovers, ASaveLeavesNothingBehind) {
  testenv::writeFile(file, "old\n");
  save();
  save();
  // The single entry is the saved file: neither the first save nor the one replacing it leaves a
  // working file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(SystemErrorText, NamesTheOperationAndTheError) {
  EXPECT_EQ(systemErrorText("CreatePipe()", ENOENT), "CreatePipe() error 2\nNo such file or directory");
  // Without an error argument the text comes from errno, so it is set directly before the call.
  errno = EACCES;
  EXPECT_EQ(systemErrorText("open"), "open error 13\nPermission denied");
}

TEST(ProgramIdentity, Folders) {
  const std::string& folder = ProgramIdentity::programFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // rfind from position 0 can match only at the start, which makes this a prefix test.
  EXPECT_EQ(ProgramIdentity::programFile().rfind(folder, 0), 0u);
  EXPECT_TRUE(fs::exists(ProgramIdentity::programFile()));

  // Copied because the variable is removed below and put back from this string; it must be set
  // when the test starts.
  std::string config = getenv("XDG_CONFIG_HOME");
  EXPECT_EQ(ProgramIdentity::configurationFolder(), config + "/orvane/");
  // The folder is worked out on each call: ORVANE_CFGDIR comes first, then XDG_CONFIG_HOME, then
  // .config in HOME.
  setenv("ORVANE_CFGDIR", "/tmp/cfg", 1);
  EXPECT_EQ(ProgramIdentity::configurationFolder(), "/tmp/cfg");  // unchanged, no "/" added
  unsetenv("ORVANE_CFGDIR");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(ProgramIdentity::configurationFolder(), std::string(getenv("HOME")) + "/.config/orvane/");
  // Later tests in this process rely on the same configuration folder.
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
}
