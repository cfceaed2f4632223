#pragma once

// The page "javadoc files and paths" of the javadoc dialog: its template and the controls that show settings,
// each named after the setting it shows.
namespace tpl::javadocFilesPage {
inline constexpr int templateId = 151;
inline constexpr int jdocOverview = 1057;
inline constexpr int jdocDocletpath = 1059;
inline constexpr int jdocDocletfile = 1064;
}  // namespace tpl::javadocFilesPage
