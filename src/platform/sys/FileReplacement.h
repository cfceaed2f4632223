#pragma once
#include <string>

namespace sys {

// Replaces a file's whole content in one step: the new bytes go to a temporary file beside the
// real one (a symbolic link is followed to it), are synced, keep the old file's mode, and are
// renamed over it. On failure the old file is as it was and `error` holds the system's text.
// The temporary file is unnamed where the file system allows and is linked in as
// NAME.orvane-XXXXXX just before the rename; such names that a killed save left behind (regular
// files of this user with one link, unchanged for ten minutes) are removed by the next save.
bool replaceFileContents(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace sys
