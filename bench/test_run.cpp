// What the project view's Test costs beyond the console launcher's own run: a generated project
// of 200 test methods in 20 test classes, compiled once, then run through Test (the up-to-date
// check, the launcher as a batch run, its report read into the results window) and by starting
// the same java -jar command directly, alternating. Prints the medians and ends with
// "test ratio: X", Test's median over the direct run's (goal: <= 1.1).
// Usage: test_run [ROUNDS]   (default 5; JAVA_PATH is the machine's JDK as Orvane finds it, the
// JUnit jar Debian's)
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/WinApp.h"
#include "bench/DirectJavac.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "project/ProjectView.h"
#include "resources/templates/MainPanelIds.h"
#include "resources/templates/ToolPageIds.h"
#include "resources/templates/Templates.h"
#include "settings/Settings.h"
#include "tools/JUnit.h"
#include "tools/JdkTool.h"
#include "tools/TestResultsWindow.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// With methodsPerClass this sizes both the generated sources and the final check, so 20 * 10 = 200
// tests have to show up in the results window for a run to count.
constexpr int classCount = 20;
constexpr int methodsPerClass = 10;

using bench::direct;
using bench::median;

// Adds no behaviour to the dialog; it gives ProjectView a parent built from the main panel's
// template.
class MainWindow : public ui::Dialog {
 public:
  MainWindow() : ui::Dialog(tpl::mainPanel::templateId) {}
};

}  // namespace

int main(int argc, char** argv) {
  // Five is also the minimum: an argument of 3, or a word that atoi turns into 0, still gives 5
  // rounds.
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  // The process id keeps two benchmarks running at the same time out of each other's files.
  const fs::path root = fs::temp_directory_path() / ("orvane-test-bench-" + std::to_string(getpid()));
  const fs::path folder = root / "project";
  fs::create_directories(root / "config");
  fs::create_directories(root / "reports");
  fs::create_directories(folder);
  setenv("ORVANE_CFGDIR", (root / "config/").c_str(), 1);
  // Qt reads the platform while QApplication is constructed, so this has to come first. A platform
  // chosen by the caller is kept.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication qt(argc, argv);
  tpl::installTemplates();
  WinApp app;
  ui::testing::ScriptedUi script;
  // A wrong test count sets this instead of returning, so the scratch tree is still removed. The
  // block below destroys the view and the window before that removal.
  int status = 0;
  {
    Settings& settings = theSettings();
    settings.JAVA_PATH = JdkTool::installedToolsFolder();
    const std::string jar = JUnit::jar(settings);
    if (settings.JAVA_PATH.empty() || jar.empty()) {
      std::fprintf(stderr, "no JDK, or no JUnit console launcher (Debian's junit5)\n");
      return 1;
    }
    settings.saveConfiguration();
    std::string sources;
    std::vector<std::string> names;
    for (int i = 0; i < classCount; ++i) {
      const std::string name = "C" + std::to_string(i) + "Test";
      std::ofstream out(folder / (name + ".java"));
      out << "import org.junit.jupiter.api.Test;\nimport static org.junit.jupiter.api.Assertions.*;\n"
          << "public class " << name << " {\n";
      // Both arguments are the same number, so each test passes and does almost no work; what is
      // timed is mostly startup and reporting.
      for (int m = 0; m < methodsPerClass; ++m) out << "  @Test void t" << m << "() { assertEquals(" << m << ", " << m << "); }\n";
      out << "}\n";
      names.push_back(name);
      // The separator goes only between names: "C0Test.java;C1Test.java;" and so on, with none at
      // either end.
      sources += (i ? ";" : "") + name + ".java";
    }
    const std::string path = (folder / "Bench.jdp").string();
    {
      ProjectContext created(path, ProjectContext::Create);
      created.sources().fromString(sources);
      created.save();
    }
    settings.setCurrentProject(std::make_unique<ProjectContext>(path, ProjectContext::Open));
    const std::string classpath = settings.currentProject()->classpath();
    // The output directory and the source names are relative, so they depend on the folder passed
    // to direct.
    std::vector<std::string> javacArguments{"-d", ".", "-g", "-classpath", classpath + ":" + jar};
    for (const std::string& name : names) javacArguments.push_back(name + ".java");
    direct(JdkTool::path(settings.JAVA_PATH, JdkTool::Javac), folder, javacArguments);

    // The same command as Test's.
    std::vector<std::string> launcher{"-jar", jar, "--class-path", classpath};
    // Two arguments per class, 40 in all, so a single JVM runs every class.
    for (const std::string& name : names) launcher.insert(launcher.end(), {"--select-class", name});
    launcher.insert(launcher.end(), {"--details=none", "--disable-banner", "--reports-dir", (root / "reports").string(),
                                     "--config=junit.platform.output.capture.stdout=true",
                                     "--config=junit.platform.output.capture.stderr=true"});
    const std::string java = JdkTool::path(settings.JAVA_PATH, JdkTool::Java);

    MainWindow main;
    ProjectView view(&main);
    // Both hold seconds; they become milliseconds only when printed.
    std::vector<double> orvane, plain;
    int shownTests = 0;
    // The handler runs inside doModal below, so the locals it captures by reference are still
    // alive.
    script->onDialog(main.templateId(), [&](ui::Dialog&) {
      view.create(main);
      view.updateButtons();
      auto test = [&] {
        auto start = Clock::now();
        view.page(tpl::toolPage::applicationIndex).clickButton(tpl::toolPage::test);
        // Events left queued by the click are handled before the clock stops, so that work counts
        // towards Test's time.
        QCoreApplication::processEvents();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        // Overwritten by each run, so the check after the dialog sees the last run's count.
        shownTests = view.testResults().report().totals().tests;
        return seconds;
      };
      test();  // warms the file cache and the JDK's files
      direct(java, folder, launcher, "java");
      // Taking the two in turn spreads any drift in the machine's speed over both medians.
      for (int i = 0; i < rounds; ++i) {
        orvane.push_back(test());
        plain.push_back(direct(java, folder, launcher, "java"));
      }
      // Without this doModal would not return.
      main.endDialog(ui::IdOk);
    });
    main.doModal();
    // The count starts at 0, so a handler that never ran fails here too, and no ratio is printed.
    if (!script->messages().empty() || shownTests != classCount * methodsPerClass) {
      std::fprintf(stderr, "the tests did not run cleanly: %d shown\n", shownTests);
      for (const std::string& message : script->messages()) std::fprintf(stderr, "%s\n", message.c_str());
      status = 1;
    } else {
      // Medians of 1.10 s and 1.00 s print a ratio of 1.100. Missing the goal leaves the exit
      // status at 0.
      const double a = median(orvane), b = median(plain);
      std::printf("rounds: %d, test methods: %d in %d classes\n", rounds, classCount * methodsPerClass, classCount);
      std::printf("project view Test median: %.1f ms\n", a * 1000);
      std::printf("java -jar directly median: %.1f ms\n", b * 1000);
      std::printf("test ratio: %.3f\n", a / b);
    }
    // The settings outlive this block and own the project, so it is released while its folder
    // still exists.
    settings.setCurrentProject(nullptr);
  }
  // With an error code a failed removal neither throws nor changes the result.
  std::error_code ec;
  fs::remove_all(root, ec);
  return status;
}
