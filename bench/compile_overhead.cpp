// What a compile through Orvane costs beyond javac itself: one small source file compiled
// through Compiler::compile (settings saved, source checked, javac run into the batch log) and
// by starting javac directly with the same arguments in the same folder, alternating.
// Prints both medians and ends with "ratio: X", Orvane's median over javac's (goal: <= 1.05).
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
#include <vector>

#include "app/WinApp.h"
#include "bench/DirectJavac.h"
#include "javasrc/Compiler.h"
#include "settings/Settings.h"
#include "tools/FileForSubprocess.h"
#include "tools/JdkTool.h"
#include "tools/Subprocess.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench::direct;
using bench::median;

double throughOrvane(const fs::path& source) {
  auto start = Clock::now();
  FileForSubprocess target(source.string());
  Compiler compiler;
  if (compiler.compile(target, 1)) {
    std::fprintf(stderr, "javac reported diagnostics\n");
    std::exit(1);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
  fs::path root = fs::temp_directory_path() / ("orvane-compile-bench-" + std::to_string(getpid()));
  fs::create_directories(root / "config");
  fs::create_directories(root / "src");
  setenv("ORVANE_CFGDIR", (root / "config/").c_str(), 1);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication qt(argc, argv);
  WinApp app;
  {
    theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
    if (theSettings().JAVA_PATH.empty()) {
      std::fprintf(stderr, "no javac on PATH\n");
      return 1;
    }
    fs::path source = root / "src" / "Hello.java";
    std::ofstream(source) << "public class Hello {\n  public static void main(String[] args) {\n"
                             "    System.out.println(\"Hello\");\n  }\n}\n";
    // The same command line: the compiler's own entries, split as the run splits them.
    std::vector<std::string> arguments = {"-d", ".", "-g", "-classpath", ".", "Hello.java"};
    const std::string javac = theSettings().JAVA_PATH + "javac";
    if (Subprocess::commandText(Compiler().arguments()) != "javac -d . -g -classpath .") {
      std::fprintf(stderr, "the compiler's arguments are not the defaults\n");
      return 1;
    }

    std::vector<double> orvane, plain;
    throughOrvane(source);  // warms the file cache and the JDK's files
    direct(javac, source.parent_path(), arguments);
    for (int i = 0; i < rounds; ++i) {
      orvane.push_back(throughOrvane(source));
      plain.push_back(direct(javac, source.parent_path(), arguments));
    }
    double a = median(orvane), b = median(plain);
    std::printf("rounds: %d\n", rounds);
    std::printf("Compiler::compile median: %.1f ms\n", a * 1000);
    std::printf("javac directly median: %.1f ms\n", b * 1000);
    std::printf("ratio: %.3f\n", a / b);
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  return 0;
}
