#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/TestEnv.h"

namespace fs = std::filesystem;

extern char** environ;

namespace {

std::string helper() { return testenv::binaryDir() + "/tests/config_helper"; }

// Runs a command with ORVANE_CFGDIR set, its standard output on a pipe.
struct Child {
  pid_t pid = -1;
  int output = -1;

  Child(const std::string& program, std::vector<std::string> args, const fs::path& cfgdir) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
      if (std::string(*e).rfind("ORVANE_CFGDIR=", 0) != 0) env.push_back(*e);
    env.push_back("ORVANE_CFGDIR=" + cfgdir.string());
    args.insert(args.begin(), program);
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    output = fds[0];
  }
  ~Child() {
    if (output >= 0) close(output);
  }
  std::string readAll() {
    std::string text;
    char buf[512];
    ssize_t n;
    while ((n = read(output, buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
    return text;
  }
  int wait() {
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
  }
};

// What the helper writes, for the configuration file or (with the "project" word before the
// mode) for a project file.
struct SavedFile {
  std::vector<std::string> modeWords;
  std::string name;
};
const SavedFile configurationFile{{}, "Orvanedefault.CFG"};
const SavedFile projectFile{{"project"}, "project.jdp"};

std::vector<std::string> helperArgs(const SavedFile& saved, std::vector<std::string> args) {
  args.insert(args.begin(), saved.modeWords.begin(), saved.modeWords.end());
  return args;
}

std::string savedOnce(const char* set, const SavedFile& saved = configurationFile) {
  fs::path folder = testenv::freshFolder(std::string("ref") + set);
  Child child(helper(), helperArgs(saved, {"save", set}), folder);
  EXPECT_EQ(child.wait(), 0);
  return testenv::readFile(folder / saved.name);
}

// Names in the folder other than the file itself.
std::vector<std::string> othersThan(const fs::path& folder, const fs::path& file) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path() != file) names.push_back(entry.path().filename().string());
  return names;
}

void killWhileSaving(const SavedFile& saved) {
  const std::string first = savedOnce("A", saved), second = savedOnce("B", saved);
  ASSERT_FALSE(first.empty());
  ASSERT_NE(first, second);
  fs::path folder = testenv::freshFolder("kill");
  fs::path file = folder / saved.name;
  testenv::writeFile(file, first);
  std::mt19937 random(20261218);
  int sawFirst = 0, sawSecond = 0;
  for (int round = 0; round < 300; ++round) {
    Child child(helper(), helperArgs(saved, {"loop"}), folder);
    ASSERT_GT(child.pid, 0);
    // The writer has saved both contents once and says how long that took; the kill lands
    // anywhere within the next two saves, however slow the machine is.
    std::string ready;
    char c;
    while (read(child.output, &c, 1) == 1 && c != '\n') ready += c;
    ASSERT_EQ(ready.rfind("ready ", 0), 0u) << "round " << round << ": " << ready;
    const long pair = std::stol(ready.substr(6));
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<long>(0, pair)(random)));
    kill(child.pid, SIGKILL);
    int status = child.wait();
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
    std::string now = testenv::readFile(file);
    ASSERT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
    (now == first ? sawFirst : sawSecond)++;
  }
  EXPECT_GT(sawFirst, 0);
  EXPECT_GT(sawSecond, 0);
  // A kill may leave a temporary copy, but only under a name that a later save knows as its own.
  for (const std::string& name : othersThan(folder, file)) {
    // Opening a project records it in the configuration file.
    if (name == configurationFile.name) continue;
    EXPECT_EQ(name.rfind(saved.name + ".orvane-", 0), 0u) << name;
  }
}

TEST(ConfigurationSave, KilledWhileSavingLeavesOneWholeFile) { killWhileSaving(configurationFile); }

// Both blocks of a project file are replaced in one step.
TEST(ConfigurationSave, KilledWhileSavingAProjectLeavesOneWholeProjectFile) { killWhileSaving(projectFile); }

TEST(ConfigurationSave, FailedWriteKeepsTheOldFileAndSaysSo) {
  const std::string first = savedOnce("A");
  fs::path folder = testenv::freshFolder("full");
  fs::path file = folder / "Orvanedefault.CFG";
  testenv::writeFile(file, first);
  Child child(helper(), {"full", "B"}, folder);
  std::string output = child.readAll();
  EXPECT_EQ(child.wait(), 0);
  EXPECT_EQ(testenv::readFile(file), first);
  EXPECT_EQ(output, "File too large\nCan't save configuration data in " + file.string() + "\n");
  // Nothing is left behind in the folder.
  EXPECT_EQ(othersThan(folder, file), std::vector<std::string>{});
}

TEST(ConfigurationRead, FallsBackToTheProgramFoldersDefaultFile) {
  fs::path program = testenv::freshFolder("program");
  fs::copy_file(helper(), program / "config_helper");
  fs::path empty = testenv::freshFolder("emptycfg");

  Child none((program / "config_helper").string(), {"read"}, empty);
  EXPECT_EQ(none.readAll(), "8 \n");
  none.wait();

  testenv::writeFile(program / "Orvanedefault.CFG", "CLASSPATH  /from/program\n");
  Child fallback((program / "config_helper").string(), {"read"}, empty);
  EXPECT_EQ(fallback.readAll(), "0 /from/program\n");
  fallback.wait();

  // A folder in the file's place cannot be read: the fallback is read, as for a missing file.
  fs::create_directory(empty / "Orvanedefault.CFG");
  Child folder((program / "config_helper").string(), {"read"}, empty);
  EXPECT_EQ(folder.readAll(), "0 /from/program\n");
  folder.wait();
  fs::remove(program / "Orvanedefault.CFG");
  Child neither((program / "config_helper").string(), {"read"}, empty);
  EXPECT_EQ(neither.readAll(), "8 \n");
  neither.wait();
  fs::remove(empty / "Orvanedefault.CFG");

  testenv::writeFile(empty / "Orvanedefault.CFG", "CLASSPATH  /from/user\n");
  Child user((program / "config_helper").string(), {"read"}, empty);
  EXPECT_EQ(user.readAll(), "0 /from/user\n");
  user.wait();
}

}  // namespace
