#pragma once
#include <filesystem>

namespace review {

// The console window of a debugger run with output of every colour, typed input and a
// selection, drawn into a PNG file; false when the run does not get that far.
bool saveConsolePicture(const std::filesystem::path& file);

}  // namespace review
