// What a compile through Orvane costs beyond javac itself: one small source file compiled
// through Compiler::compile (settings saved, source checked, javac run into the batch log) with
// javac started anew, by starting javac directly with the same arguments in the same folder,
// and through Compiler::compile with javac kept ready (warm: after its first compile), in turn.
// Prints the medians, "ratio: X" (Orvane's child compile over javac's; goal: <= 1.05), the
// service's resident memory after the rounds and after 100 compiles of the file (goal: under
// 200 MB), then compiles a 100 MB source (one class whose body repeats a small method) through
// the service and prints its resident memory 30 s after the answer (goal: at most 300 MB, 0
// when it ended), "warm ratio: X" (the warm compile over javac's; goal: <= 0.25) and "archived
// ratio: X" (the child compile once javac's own JVM has its class-data archive). Last, the
// first compile of a service, its start included, in a folder of its own, 10 rounds in turn with
// the service's class-data archive, without it and javac directly: "first compile ratio: X"
// (with the archive over javac's; goal: <= 0.5), the same without, and the archive's size.
// Usage: compile_overhead [ROUNDS]   (default 15; JAVA_PATH is the machine's JDK as Orvane finds it)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/WinApp.h"
#include "bench/BenchProgram.h"
#include "bench/DirectJavac.h"
#include "javasrc/Compiler.h"
#include "platform/sys/ProcessMemory.h"
#include "settings/Settings.h"
#include "tools/ClassDataArchive.h"
#include "tools/CompileService.h"
#include "tools/FileForSubprocess.h"
#include "tools/JdkTool.h"
#include "tools/Subprocess.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench::direct;
using bench::median;

const char helloSource[] =
    "public class Hello {\n  public static void main(String[] args) {\n    System.out.println(\"Hello\");\n  }\n}\n";

double throughOrvane(const fs::path& source, bool keepReady) {
  theSettings().JAVAC_KEEP_READY = keepReady;
  auto start = Clock::now();
  FileForSubprocess target(source.string());
  Compiler compiler;
  if (compiler.compile(target, 1)) {
    std::fprintf(stderr, "javac reported diagnostics\n");
    std::exit(1);
  }
  if (compiler.compiledBy() != (keepReady ? "service" : "javac")) {
    std::fprintf(stderr, "compiled by %s\n", compiler.compiledBy().c_str());
    std::exit(1);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The process's resident memory in MB; 0 when it cannot be read.
double residentMegabytes(int pid) { return static_cast<double>(sys::residentBytes(pid)) / (1 << 20); }

// The service's resident memory 30 s after it answered a compile of a 100 MB source.
double residentAfterAHugeCompile(const fs::path& folder, const CompileService& service) {
  const fs::path source = folder / "Huge.java";
  {
    std::ofstream out(source);
    out << "public class Huge {\n";
    const std::string method = "  int m(int x) { return x + 1; }\n";
    for (std::size_t written = 0; written < (100u << 20); written += method.size()) out << method;
    out << "}\n";
  }
  theSettings().JAVAC_KEEP_READY = 1;
  FileForSubprocess target(source.string());
  Compiler compiler;
  compiler.compile(target, 1);
  if (compiler.compiledBy() != "service") {
    std::fprintf(stderr, "the huge source was compiled by %s\n", compiler.compiledBy().c_str());
    std::exit(1);
  }
  std::printf("service resident memory right after the 100 MB source: %.0f MB\n",
              service.pid() ? residentMegabytes(service.pid()) : 0.0);
  std::this_thread::sleep_for(std::chrono::seconds(30));
  return service.pid() ? residentMegabytes(service.pid()) : 0.0;
}

// A new service's first compile: each round compiles in a folder made anew, which the running
// service does not serve.
double firstCompile(const fs::path& root, int round, const fs::path& cache) {
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  const fs::path folder = root / ("first-" + std::to_string(round) + "-" + cache.filename().string());
  fs::create_directories(folder);
  std::ofstream(folder / "Hello.java") << helloSource;
  return throughOrvane(folder / "Hello.java", true);
}

// The first compile ratios with and without the archive, and the archive's size.
void firstCompiles(const fs::path& root, const std::string& javac, const std::vector<std::string>& arguments,
                   CompileService& service) {
  const fs::path with = root / "cache-with", without = root / "cache-without";
  firstCompile(root, -1, with);
  service.makeArchive();
  service.waitForArchive();
  const std::string archive = service.archivePath();
  if (archive.empty() || !fs::exists(archive)) {
    std::fprintf(stderr, "the archive was not made\n");
    std::exit(1);
  }
  std::vector<double> archived, plain, bare;
  for (int round = 0; round < 10; ++round) {
    archived.push_back(firstCompile(root, round, with));
    const fs::path folder = root / ("direct-" + std::to_string(round));
    fs::create_directories(folder);
    std::ofstream(folder / "Hello.java") << helloSource;
    plain.push_back(direct(javac, folder, arguments));
    bare.push_back(firstCompile(root, round, without));
  }
  const double a = median(archived), b = median(plain), c = median(bare);
  std::printf("first compile with the archive median: %.1f ms\n", a * 1000);
  std::printf("first compile without the archive median: %.1f ms\n", c * 1000);
  std::printf("javac directly median: %.1f ms\n", b * 1000);
  std::printf("archive size: %.1f MB\n", static_cast<double>(fs::file_size(archive)) / (1 << 20));
  std::printf("first compile ratio without the archive: %.3f\n", c / b);
  std::printf("first compile ratio: %.3f\n", a / b);
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
  fs::path root = fs::temp_directory_path() / ("orvane-compile-bench-" + std::to_string(getpid()));
  fs::create_directories(root / "src");
  bench::useOwnConfiguration(root);
  QApplication qt(argc, argv);
  WinApp app;
  {
    theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
    if (theSettings().JAVA_PATH.empty()) {
      std::fprintf(stderr, "no javac on PATH\n");
      return 1;
    }
    fs::path source = root / "src" / "Hello.java";
    std::ofstream(source) << helloSource;
    // The same command line: the compiler's own entries, split as the run splits them.
    std::vector<std::string> arguments = {"-d", ".", "-g", "-classpath", ".", "-proc:none", "Hello.java"};
    const std::string javac = theSettings().JAVA_PATH + "javac";
    const std::string commandText = Subprocess::commandText(Compiler().arguments());
    if (commandText != "javac -d . -g -classpath . -proc:none") {
      std::fprintf(stderr, "the compiler's arguments are not the defaults: %s\n", commandText.c_str());
      return 1;
    }

    std::vector<double> orvane, plain, warm;
    throughOrvane(source, false);  // warms the file cache and the JDK's files
    direct(javac, source.parent_path(), arguments);
    throughOrvane(source, true);  // the service's first compile
    for (int i = 0; i < rounds; ++i) {
      orvane.push_back(throughOrvane(source, false));
      plain.push_back(direct(javac, source.parent_path(), arguments));
      warm.push_back(throughOrvane(source, true));
    }
    double a = median(orvane), b = median(plain), c = median(warm);
    std::printf("rounds: %d\n", rounds);
    std::printf("Compiler::compile median: %.1f ms\n", a * 1000);
    std::printf("javac directly median: %.1f ms\n", b * 1000);
    std::printf("Compiler::compile kept ready median: %.1f ms\n", c * 1000);
    std::printf("ratio: %.3f\n", a / b);
    std::printf("service resident memory: %.0f MB\n", residentMegabytes(app.compileService().pid()));
    for (int i = 0; i < 100; ++i) throughOrvane(source, true);
    std::printf("service resident memory after 100 more compiles: %.0f MB\n",
                residentMegabytes(app.compileService().pid()));
    std::printf("service resident memory 30 s after a 100 MB source: %.0f MB\n",
                residentAfterAHugeCompile(root / "src", app.compileService()));
    std::printf("warm ratio: %.3f\n", c / b);
    // The javac child with the archive of javac's JVM, which the first child compiles left
    // to be made.
    app.javacArchive().makePendingNow();
    app.javacArchive().waitUntilMade();
    std::vector<double> archived;
    for (int i = 0; i < rounds; ++i) archived.push_back(throughOrvane(source, false));
    std::printf("Compiler::compile with javac's archive median: %.1f ms\n", median(archived) * 1000);
    std::printf("archived ratio: %.3f\n", median(archived) / b);
    firstCompiles(root, javac, arguments, app.compileService());
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
