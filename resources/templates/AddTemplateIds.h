#pragma once

// "Add template for new sourcefiles": its template and controls.
namespace tpl::addTemplate {
inline constexpr int templateId = 194;
inline constexpr int file = 1223;
inline constexpr int browse = 1224;
inline constexpr int description = 1225;
inline constexpr int help = 1227;
}  // namespace tpl::addTemplate
