#pragma once

// "Select folder": its template and its list of subfolders.
namespace tpl::selectSubdirectory {
inline constexpr int templateId = 180;
inline constexpr int folders = 1159;
}  // namespace tpl::selectSubdirectory
