#pragma once

// The program's web pages, which the About box and the welcome link to.
namespace weblinks {
inline constexpr const char* home = "https://orvane.example/";
inline constexpr const char* mirror = "https://mirror.orvane.example/";
}  // namespace weblinks
