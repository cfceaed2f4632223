#pragma once

// The page "source files" of the javadoc dialog: its template and the controls that show settings,
// each named after the setting it shows.
namespace tpl::sourceFilesPage {
inline constexpr int templateId = 155;
inline constexpr int jdocPackagelist = 1101;
}  // namespace tpl::sourceFilesPage
