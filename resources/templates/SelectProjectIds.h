#pragma once

// "Select existing project": its template and controls.
namespace tpl::selectProject {
inline constexpr int templateId = 181;
inline constexpr int recentProjects = 1160;
inline constexpr int recentGroup = 1163;
inline constexpr int browse = 1161;
inline constexpr int associate = 1245;
}  // namespace tpl::selectProject
