#pragma once

// "Define which files belong to the project": its template and controls.
namespace tpl::projectFiles {
inline constexpr int templateId = 159;
inline constexpr int projectList = 1146;
inline constexpr int otherList = 1148;
inline constexpr int addToProject = 1149;
inline constexpr int removeFromProject = 1147;
inline constexpr int selectAll = 1150;
inline constexpr int selectNone = 1151;
inline constexpr int createFile = 1206;
inline constexpr int multiMain = 1154;
inline constexpr int help = 1222;
}  // namespace tpl::projectFiles
