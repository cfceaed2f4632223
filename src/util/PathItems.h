#pragma once
#include <string>
#include <vector>

// The items of a path list (a class path, a source path, PATH), split at ':'. Every item is
// kept, empty ones too, so a list has at least one; each caller decides what an empty one means.
std::vector<std::string> pathItems(const std::string& list);
