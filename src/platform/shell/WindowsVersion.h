#pragma once

namespace shell {

// Whether the system is the one old release whose limits some settings work around; this one never is.
constexpr bool isWindows98() { return false; }

}  // namespace shell
