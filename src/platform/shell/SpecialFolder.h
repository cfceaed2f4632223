#pragma once
#include <string>

namespace shell {

// The folders that shortcuts go into, by the numbers that stored settings use.
enum class SpecialFolder { Desktop = 0, StartMenu = 11 };

// The XDG desktop folder, or $XDG_DATA_HOME/applications for the start menu; without a
// trailing "/". The folder need not exist yet.
std::string specialFolderPath(SpecialFolder folder);

}  // namespace shell
