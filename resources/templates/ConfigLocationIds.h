#pragma once

// The configuration-location dialog: its template and controls.
namespace tpl::configLocation {
inline constexpr int templateId = 183;
inline constexpr int locationText = 1167;
inline constexpr int browse = 1164;
inline constexpr int variableText = 1165;
}  // namespace tpl::configLocation
