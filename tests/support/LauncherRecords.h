#pragma once
// What a launcher process of the test build, started with ORVANE_UI_SCRIPT, writes into its
// script file, and how a test finds that process.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/shell/StandInApps.h"
#include "support/TestEnv.h"

namespace testenv {

// The launcher processes of the program whose scripted interface writes into `script`.
inline std::vector<pid_t> launchersWith(const std::filesystem::path& script) {
  namespace fs = std::filesystem;
  const std::string variable = "ORVANE_UI_SCRIPT=" + script.string();
  std::vector<pid_t> pids;
  for (const auto& process : fs::directory_iterator("/proc")) {
    const std::string name = process.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code error;
    if (fs::read_symlink(process.path() / "exe", error) != fs::path(binaryDir()) / "orvane") continue;
    const std::string environment = readFile(process.path() / "environ");
    if (environment.find(variable + '\0') != std::string::npos) pids.push_back(std::stoi(name));
  }
  return pids;
}

// Waits until a record of the script passes the test; false when none has after 20 seconds.
inline bool waitForRecord(const std::filesystem::path& script, const std::function<bool(const std::string&)>& test) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    for (const std::string& record : standin::lines(script))
      if (test(record)) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

inline bool waitForRecord(const std::filesystem::path& script, const std::string& record) {
  return waitForRecord(script, [&record](const std::string& line) { return line == record; });
}

}  // namespace testenv
