// What a batch run adds to running a tool: a trivial program that writes one line, run through
// Subprocess::run (child, two reader threads, the batch log, the UI thread's wait) and directly
// (the same child through the process layer, its pipes read to the end, then waited for),
// alternating. Prints both medians and, last, the difference in milliseconds.
// Usage: subprocess_overhead [ROUNDS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/WinApp.h"
#include "platform/process/ChildProcess.h"
#include "platform/ui/ScriptedInterface.h"
#include "platform/ui/Services.h"
#include "tools/Subprocess.h"

namespace fs = std::filesystem;

namespace {

const char* const program = "/bin/echo";

double milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double throughSubprocess() {
  auto start = std::chrono::steady_clock::now();
  Subprocess runner{std::string(program)};
  runner.addArgument("echo");
  runner.addArgument("Hello.java:1: error: class, interface, enum, or record expected");
  if (!runner.run(nullptr, 1)) {
    std::fprintf(stderr, "the batch run wrote nothing\n");
    std::exit(1);
  }
  return milliseconds(std::chrono::steady_clock::now() - start);
}

double direct() {
  auto start = std::chrono::steady_clock::now();
  proc::ChildProcess child;
  if (!child.start(program, " Hello.java:1: error: class, interface, enum, or record expected", "",
                   {false, true, true})) {
    std::fprintf(stderr, "cannot start %s\n", program);
    std::exit(1);
  }
  char buffer[proc::ChildProcess::ReadLimit];
  std::size_t total = 0;
  for (auto which : {proc::ChildProcess::Output::Standard, proc::ChildProcess::Output::Error})
    for (std::ptrdiff_t count; (count = child.read(which, buffer, sizeof buffer)) > 0;)
      total += static_cast<std::size_t>(count);
  child.wait();
  if (total == 0) std::exit(1);
  return milliseconds(std::chrono::steady_clock::now() - start);
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  if (rounds < 1) rounds = 1;
  std::string pattern = (fs::temp_directory_path() / "subprocess_overhead-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  setenv("ORVANE_CFGDIR", pattern.c_str(), 1);
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  proc::ChildProcess::ignoreBrokenPipes();
  int appArgc = 1;
  ui::Application application(appArgc, argv, "subprocess_overhead");
  double result = 0;
  {
    WinApp app;
    ui::testing::ScriptedUi script;  // nothing may wait for a person
    std::vector<double> batch, plain;
    for (int i = 0; i < 5; ++i) {
      throughSubprocess();
      direct();
    }
    for (int i = 0; i < rounds; ++i) {
      batch.push_back(throughSubprocess());
      plain.push_back(direct());
    }
    std::printf("rounds: %d\n", rounds);
    std::printf("Subprocess::run, median: %.3f ms\n", median(batch));
    std::printf("direct start, read and wait, median: %.3f ms\n", median(plain));
    result = median(batch) - median(plain);
    if (!script->records().empty()) std::printf("unexpected messages or progress windows\n");
  }
  fs::remove_all(pattern);
  std::printf("subprocess_overhead_ms: %.3f\n", result);
  return 0;
}
