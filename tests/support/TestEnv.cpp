#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/process/ChildProcess.h"

namespace fs = std::filesystem;

namespace testenv {
namespace {
fs::path theRoot;
std::atomic<int> folderCount{0};
}  // namespace

void setUp() {
  std::string pattern = (fs::temp_directory_path() / "orvane-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  theRoot = pattern;
  // Others (the unprivileged user of permission tests) must be able to walk into the root.
  chmod(theRoot.c_str(), 0755);
  const char* dirs[][2] = {{"HOME", "home"},
                           {"XDG_CONFIG_HOME", "home/.config"},
                           {"XDG_DATA_HOME", "home/.local/share"},
                           {"XDG_CACHE_HOME", "home/.cache"},
                           {"XDG_STATE_HOME", "home/.local/state"},
                           {"XDG_RUNTIME_DIR", "runtime"}};
  for (auto& [name, sub] : dirs) {
    fs::path p = theRoot / sub;
    fs::create_directories(p);
    setenv(name, p.c_str(), 1);
  }
  chmod((theRoot / "runtime").c_str(), 0700);
  // A system data folder of the test's own comes first, where a test installs desktop entries;
  // the folders a parent test chose, or the usual ones, follow.
  fs::create_directories(theRoot / "system-data");
  const char* inherited = std::getenv("XDG_DATA_DIRS");
  const std::string dataDirs =
      (theRoot / "system-data").string() + ":" + (inherited && *inherited ? inherited : "/usr/local/share:/usr/share");
  setenv("XDG_DATA_DIRS", dataDirs.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  unsetenv("ORVANE_CFGDIR");
  unsetenv("ORVANE_UI_SCRIPT");
  // As the program does at its start: a write to a child that has closed its input fails.
  proc::ChildProcess::ignoreBrokenPipes();
}

void tearDown() {
  std::error_code ec;
  if (!theRoot.empty()) fs::remove_all(theRoot, ec);
}

fs::path root() { return theRoot; }
std::string sourceDir() { return ORVANE_SOURCE_DIR; }
std::string binaryDir() { return ORVANE_BINARY_DIR; }

fs::path freshFolder(const std::string& hint) {
  fs::path p = theRoot / "t" / (hint + std::to_string(++folderCount));
  fs::create_directories(p);
  return p;
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> filesBelow(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.push_back(fs::relative(entry.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

void backdate(const fs::path& path, long secondsAgo) {
  struct utimbuf times;
  times.actime = times.modtime = std::time(nullptr) - secondsAgo;
  utime(path.c_str(), &times);
}

int run(const std::vector<std::string>& argv, std::string* output) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    dup2(fds[1], 2);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(fds[1]);
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) text.append(buf, n);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (output) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string runCurrentTestAsNobody(const std::string& definition) {
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string output;
  run({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "env", definition,
       fs::read_symlink("/proc/self/exe").string(),
       std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()},
      &output);
  return output;
}

}  // namespace testenv

// GLib's worker thread reaps children and hands results over through locks that the thread
// sanitizer cannot see, so every test binary reads the project's suppressions however it is run.
extern "C" const char* __tsan_default_options() {
  return "suppressions=" ORVANE_SOURCE_DIR "/tests/sanitizer/tsan.supp";
}
