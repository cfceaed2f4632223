#pragma once
#include <string>

namespace sys {

// Replaces a file's whole content in one step: the new bytes go to a temporary file beside the
// real one (a symbolic link is followed to it), are synced, keep the old file's mode, and are
// renamed over it. On failure the old file is as it was and `error` holds the system's text.
bool replaceFileContents(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace sys
