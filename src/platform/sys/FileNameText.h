#pragma once
#include <string>
#include <string_view>

// File names are bytes; the desktop shows text, and Java opens only names that are UTF-8.
namespace sys {

bool isUtf8(std::string_view name);
// The name as the desktop shows it: itself when it is UTF-8, else GLib's display name, in
// which what is no UTF-8 stands as replacement characters.
std::string displayName(const std::string& name);

}  // namespace sys
