// How fast the console drains a program that prints a great deal: a Java program prints
// 1,000,000 lines of about 50 characters, run through the console (view shown on the offscreen
// platform, from the start of the run to the end banner) and, alternating, with its output sent
// to /dev/null. Prints the medians, the peak memory of this process and, last, the ratio of the
// medians.
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "console/ConsoleRun.h"
#include "console/OrvaneDoc.h"
#include "console/OrvaneView.h"
#include "platform/process/ChildProcess.h"
#include "resources/templates/Templates.h"
#include "tools/JdkTool.h"

// Compares the time a console view needs to take in a Java program's long output with the time the
// same program needs when it writes to /dev/null. main writes and compiles Drain.java in a
// temporary folder, then throughConsole and toDevNull take turns for the given rounds. Both
// timings include the start of a JVM. bannerShown tells the console side when its run is over,
// while spawnAndWait serves the compile and the /dev/null side.
extern char** environ;

namespace {

constexpr int rounds = 5;

// Counting from 1000000 keeps the number at seven digits, so each line has 11 + 7 + 31 = 49
// characters and a line break.
const char* const program = R"java(
public class Drain {
  public static void main(String[] args) {
    for (int i = 0; i < 1000000; ++i)
      System.out.println("drain line " + (1000000 + i) + " the quick brown fox jumps over");
  }
}
)java";

// Gives the exit status, or -1 when the program could not be started or was ended by a signal. The
// first word has to be a path, as posix_spawn does not search PATH.
int spawnAndWait(const std::vector<std::string>& words, bool toNull) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (toNull) posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid;
  int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The banner is looked for on the second to last line: with 5 lines index 3 is tested, and fewer
// than 2 lines mean not yet. Count and text are read under one lock, so they belong together.
bool bannerShown(OrvaneDoc& doc) {
  std::lock_guard<std::mutex> lock(doc.lock());
  int count = doc.lineCount();
  return count >= 2 && doc.lines()[count - 2].text() == ConsoleRun::endBanner;
}

double throughConsole(const std::string& folder) {
  auto start = std::chrono::steady_clock::now();
  OrvaneDoc doc("Drain");
  OrvaneView view(doc, {JdkTool::installedToolsFolder() + "java", "java -cp " + folder + " Drain", "", false});
  view.widget()->resize(800, 600);
  view.widget()->show();
  while (!bannerShown(doc)) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
  // Taken before doc and view are destroyed, so their teardown is not part of the time.
  return seconds(start);
}

double toDevNull(const std::string& folder) {
  auto start = std::chrono::steady_clock::now();
  spawnAndWait({JdkTool::installedToolsFolder() + "java", "-cp", folder, "Drain"}, true);
  return seconds(start);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before the QApplication, which picks its platform when constructed.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  tpl::installTemplates();
  proc::ChildProcess::ignoreBrokenPipes();
  std::filesystem::path folder = std::filesystem::temp_directory_path() / ("console_drain." + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Drain.java") << program;
  if (spawnAndWait({JdkTool::installedToolsFolder() + "javac", "-d", folder.string(), (folder / "Drain.java").string()},
                   false) != 0) {
    std::fprintf(stderr, "javac failed\n");
    return 1;
  }
  std::vector<double> console, devNull;
  for (int round = 0; round < rounds; ++round) {
    console.push_back(throughConsole(folder.string()));
    devNull.push_back(toDevNull(folder.string()));
    std::printf("round %d: console %.3f s, /dev/null %.3f s\n", round + 1, console.back(), devNull.back());
    std::fflush(stdout);
  }
  std::filesystem::remove_all(folder);
  struct rusage usage;
  // RUSAGE_SELF leaves out child processes, so the JVMs are not counted. Linux gives ru_maxrss in
  // kilobytes, hence the division by 1024 below.
  getrusage(RUSAGE_SELF, &usage);
  double consoleMedian = median(console), nullMedian = median(devNull);
  std::printf("median console: %.3f s\nmedian /dev/null: %.3f s\n", consoleMedian, nullMedian);
  std::printf("peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
  std::printf("ratio: %.2f\n", consoleMedian / nullMedian);
  return 0;
}
