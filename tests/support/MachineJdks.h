#pragma once
#include <filesystem>
#include <string>

#include "tools/Jdk.h"

namespace testenv {

// The tools folder of Debian's JDK 17, empty when this machine has none.
inline std::string jdk17() {
  const std::string folder = "/usr/lib/jvm/java-17-openjdk-amd64/bin/";
  return std::filesystem::exists(folder + "javac") ? folder : std::string();
}

// The tools folder of the newest JDK under /usr/lib/jvm that is newer than 17; empty when none.
// A test that needs it skips with testenv::noNewerJdk.
inline std::string newerJdk() {
  std::string found;
  int newest = 17;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/usr/lib/jvm", error)) {
    const std::string bin = entry.path().string() + "/bin/";
    if (entry.is_symlink() || !std::filesystem::exists(bin + "javac")) continue;
    std::string version;
    const int feature = Jdk::featureOfReleaseFile(
        [&] {
          std::string text;
          if (std::FILE* file = std::fopen((entry.path() / "release").c_str(), "re")) {
            char buffer[4096];
            text.assign(buffer, std::fread(buffer, 1, sizeof buffer, file));
            std::fclose(file);
          }
          return text;
        }(),
        version);
    if (feature > newest) {
      newest = feature;
      found = bin;
    }
  }
  return found;
}

inline constexpr const char* noNewerJdk = "no JDK newer than 17 under /usr/lib/jvm";

}  // namespace testenv
