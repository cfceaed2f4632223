// What Compile all of a project costs beyond one javac run: a generated project of 200 small
// source files compiled through the project view's "javac  all" (analysis, the source checks,
// one javac run into the batch log, the analysis after it) and by starting javac directly once
// on the same files with the same options, alternating; and through the project view again with
// javac kept ready (warm: after its first compile). Prints the medians, "warm ratio: X" (kept
// ready over javac's), "project overhead: N ms", the median of Orvane's own work around the
// compile (the same Compile all with a javac that does nothing; goal: under 50 ms for 200 files),
// and ends with "ratio: X", the project view's median with a javac child over javac's (goal:
// <= 1.2).
// Usage: project_compile [ROUNDS]   (default 5; JAVA_PATH is the machine's JDK as Orvane finds it)
#include <fcntl.h>
#include <sys/stat.h>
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
#include <memory>
#include <string>
#include <vector>

#include "app/WinApp.h"
#include "bench/BenchProgram.h"
#include "bench/DirectJavac.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "project/ProjectView.h"
#include "resources/templates/ProjectViewIds.h"
#include "resources/templates/Templates.h"
#include "settings/Settings.h"
#include "tools/JdkTool.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int fileCount = 200;

using bench::direct;
using bench::median;
using bench::MainWindow;

}  // namespace

int main(int argc, char** argv) {
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  const fs::path root = fs::temp_directory_path() / ("orvane-project-bench-" + std::to_string(getpid()));
  const fs::path folder = root / "project";
  fs::create_directories(folder);
  bench::useOwnConfiguration(root);
  QApplication qt(argc, argv);
  tpl::installTemplates();
  WinApp app;
  ui::testing::ScriptedUi script;
  int status = 0;
  {
    Settings& settings = theSettings();
    settings.JAVA_PATH = JdkTool::installedToolsFolder();
    if (settings.JAVA_PATH.empty()) {
      std::fprintf(stderr, "no javac on PATH\n");
      return 1;
    }
    settings.saveConfiguration();
    std::string sources;
    std::vector<std::string> names;
    for (int i = 0; i < fileCount; ++i) {
      const std::string name = "C" + std::to_string(i);
      std::ofstream(folder / (name + ".java"))
          << "public class " << name << " {\n  int value() { return " << i << "; }\n}\n";
      names.push_back(name + ".java");
      sources += (i ? ";" : "") + names.back();
    }
    const std::string path = (folder / "Bench.jdp").string();
    {
      ProjectContext created(path, ProjectContext::Create);
      created.sources().fromString(sources);
      created.save();
    }
    settings.setCurrentProject(std::make_unique<ProjectContext>(path, ProjectContext::Open));
    // The same options as the project view's javac: the defaults and the project's class path.
    std::vector<std::string> arguments{"-d", ".", "-g", "-classpath", settings.currentProject()->classpath()};
    arguments.insert(arguments.end(), names.begin(), names.end());
    const std::string javac = JdkTool::path(settings.JAVA_PATH, JdkTool::Javac);

    MainWindow main;
    ProjectView view(&main);
    std::vector<double> orvane, plain, warm, overhead;
    // A javac that ends at once: what Compile all then takes is Orvane's own work.
    const fs::path idleTools = root / "idle-jdk";
    fs::create_directories(idleTools);
    std::ofstream(idleTools / "javac") << "#!/bin/sh\nexit 0\n";
    chmod((idleTools / "javac").c_str(), 0755);
    const std::string tools = settings.JAVA_PATH;
    script->onDialog(main.templateId(), [&](ui::Dialog&) {
      view.create(main);
      auto compileAll = [&] {
        auto start = Clock::now();
        view.clickButton(tpl::projectView::compileAll);
        QCoreApplication::processEvents();
        return std::chrono::duration<double>(Clock::now() - start).count();
      };
      auto compileAllKeptReady = [&](bool keepReady) {
        settings.JAVAC_KEEP_READY = keepReady;
        return compileAll();
      };
      compileAllKeptReady(false);  // warms the file cache and the JDK's files
      compileAllKeptReady(true);   // and starts the service
      direct(javac, folder, arguments);
      for (int i = 0; i < rounds; ++i) {
        orvane.push_back(compileAllKeptReady(false));
        plain.push_back(direct(javac, folder, arguments));
        warm.push_back(compileAllKeptReady(true));
      }
      settings.JAVAC_KEEP_READY = false;
      settings.JAVA_PATH = idleTools.string() + "/";
      for (int i = 0; i < rounds; ++i) overhead.push_back(compileAll());
      settings.JAVA_PATH = tools;
      main.endDialog(ui::IdOk);
    });
    main.doModal();
    if (!script->messages().empty() || !fs::exists(folder / "C199.class")) {
      std::fprintf(stderr, "the project did not compile cleanly\n");
      for (const std::string& message : script->messages()) std::fprintf(stderr, "%s\n", message.c_str());
      status = 1;
    } else {
      const double a = median(orvane), b = median(plain), c = median(warm);
      std::printf("rounds: %d, files: %d\n", rounds, fileCount);
      std::printf("project view Compile all median: %.1f ms\n", a * 1000);
      std::printf("javac directly median: %.1f ms\n", b * 1000);
      std::printf("project view Compile all kept ready median: %.1f ms\n", c * 1000);
      std::printf("warm ratio: %.3f\n", c / b);
      std::printf("project overhead: %.0f ms\n", median(overhead) * 1000);
      std::printf("ratio: %.3f\n", a / b);
    }
    settings.setCurrentProject(nullptr);
  }
  std::error_code ec;
  fs::remove_all(root, ec);
  return status;
}
