#pragma once
#include <filesystem>
#include <initializer_list>
#include <string>

#include "support/TestEnv.h"

namespace testenv {

// A folder (created) holding executable stand-ins for the named tools; its path with a
// trailing "/", as a tools folder is written.
inline std::string fakeTools(const std::filesystem::path& folder, std::initializer_list<const char*> tools) {
  std::filesystem::create_directories(folder);
  for (const char* tool : tools) {
    writeFile(folder / tool, "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(folder / tool, std::filesystem::perms::owner_all);
  }
  return folder.string() + "/";
}

}  // namespace testenv
