#pragma once

// "Add components to a path": its template and controls.
namespace tpl::addPathComponents {
inline constexpr int templateId = 185;
inline constexpr int description = 1170;
inline constexpr int pathText = 1169;
inline constexpr int addFolder = 1171;
inline constexpr int addArchive = 1172;
}  // namespace tpl::addPathComponents
