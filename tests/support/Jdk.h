#pragma once
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

// The machine's JDK, as the tests find it: the folder of the javac on PATH, links resolved,
// with a trailing "/" as JAVA_PATH holds it. Empty when there is none.
namespace jdk {

inline std::string toolsFolder() {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path ? path : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    std::error_code ec;
    std::filesystem::path javac = std::filesystem::canonical(std::filesystem::path(folder) / "javac", ec);
    if (!ec) return javac.parent_path().string() + "/";
  }
  return {};
}

}  // namespace jdk
