#pragma once
#include <filesystem>

namespace review {

// The console window of a jdb session with the machine's JDK that stops at a breakpoint and
// shows the local variables, drawn into a PNG file; false when the session does not get that far.
bool saveConsolePicture(const std::filesystem::path& file);

}  // namespace review
