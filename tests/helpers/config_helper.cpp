// A child process for the settings tests, working in the configuration folder that
// ORVANE_CFGDIR names:
//   config_helper save A|B   saves one of two sets of values once
//   config_helper loop       saves the two sets in turn until killed; once both are saved it
//                            prints "ready N", N the microseconds that the two saves took
//   config_helper read       reads the configuration and prints the status and CLASSPATH
//   config_helper full A|B   saves as on a full disk (no file may grow past 200 bytes) and
//                            prints the messages shown
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/ui/ScriptedInterface.h"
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

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  Settings settings;
  if (mode == "save" && argc > 2) {
    setValues(settings, std::strcmp(argv[2], "B") == 0);
    settings.saveConfiguration();
    return 0;
  }
  if (mode == "loop") {
    const auto start = std::chrono::steady_clock::now();
    for (long n = 0;; ++n) {
      setValues(settings, n % 2 == 1);
      settings.saveConfiguration();
      if (n == 1) {
        auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
        const std::string ready = "ready " + std::to_string(took.count()) + "\n";
        if (write(STDOUT_FILENO, ready.data(), ready.size()) != static_cast<ssize_t>(ready.size())) return 1;
      }
    }
  }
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
