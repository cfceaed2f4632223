#pragma once
#include <string>

namespace proc {

// A program path as the child will be started with it. GLib resolves a relative path after the
// child has changed to its own folder; ours resolve against this process's current folder.
std::string absoluteProgram(const std::string& path);

}  // namespace proc
