// A child process for the settings tests, working in the configuration folder that
// ORVANE_CFGDIR names:
//   config_helper save A|B   saves one of two sets of values once
//   config_helper loop       saves the two sets in turn until killed; once both are saved it
//                            prints "ready N", N the microseconds that the two saves took
//   config_helper read       reads the configuration and prints the status and CLASSPATH
//   config_helper full A|B   saves as on a full disk (no file may grow past 200 bytes) and
//                            prints the messages shown
//   config_helper project save A|B, config_helper project loop
//                            as save and loop, for the project file project.jdp in that folder
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/sys/Environment.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "settings/Settings.h"

namespace {

void setValues(Settings& settings, bool second) {
  settings.resetAll();
  if (!second) {
    settings.CLASSPATH = "/first/lib";
    settings.JAVAC_DEBUG = 0;
    settings.RECENT_PROJECTS.fromString("/p/one.jdp");
  } else {
    // Much longer, so that a kill often lands in the middle of writing it.
    settings.CLASSPATH = "/second/lib";
    settings.JDOC_HEADER = std::string(256 * 1024, 'h');
    settings.WINDOW_POSITION.fromString("10;20");
  }
}

// Mode save saves one of the two value sets once; mode loop saves them in turn until killed.
template <typename Save, typename Set>
int saveInMode(const std::string& mode, const char* set, Save save, Set setValuesFor) {
  if (mode == "save" && set) {
    setValuesFor(std::strcmp(set, "B") == 0);
    save();
    return 0;
  }
  if (mode == "loop") {
    const auto start = std::chrono::steady_clock::now();
    for (long n = 0;; ++n) {
      setValuesFor(n % 2 == 1);
      save();
      if (n == 1) {
        auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        const std::string ready = "ready " + std::to_string(took.count()) + "\n";
        if (write(STDOUT_FILENO, ready.data(), ready.size()) != static_cast<ssize_t>(ready.size())) return 1;
      }
    }
  }
  return 2;
}

int saveProject(const std::string& mode, const char* set) {
  std::optional<std::string> folder = sys::getEnv("ORVANE_CFGDIR");
  if (!folder) return 2;
  ProjectContext project(*folder + "/project.jdp", ProjectContext::Create);
  return saveInMode(
      mode, set, [&project] { project.save(); },
      [&project](bool second) {
        setValues(theSettings(), second);
        project.htmlFile = second ? "Second.html" : "First.html";
        project.multiMain = second;
      });
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "project") return saveProject(argc > 2 ? argv[2] : "", argc > 3 ? argv[3] : nullptr);
  Settings settings;
  if (mode == "save" || mode == "loop")
    return saveInMode(
        mode, argc > 2 ? argv[2] : nullptr, [&settings] { settings.saveConfiguration(); },
        [&settings](bool second) { setValues(settings, second); });
  if (mode == "full" && argc > 2) {
    struct rlimit limit {
      200, 200
    };
    signal(SIGXFSZ, SIG_IGN);
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 1;
    ui::testing::ScriptedUi script;
    setValues(settings, std::strcmp(argv[2], "B") == 0);
    settings.saveConfiguration();
    for (const std::string& message : script->messages()) std::printf("%s\n", message.c_str());
    return 0;
  }
  if (mode == "read") {
    ReadStatus status = settings.readConfiguration();
    std::printf("%u %s\n", status.flags(), settings.CLASSPATH.c_str());
    return 0;
  }
  return 2;
}
