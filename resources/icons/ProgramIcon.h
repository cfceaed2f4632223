#pragma once

namespace res {

// The program's icon (128): every window shows it; installed as the desktop's icon "orvane".
inline constexpr const char* programIcon = ":/icons/orvane.svg";

}  // namespace res
