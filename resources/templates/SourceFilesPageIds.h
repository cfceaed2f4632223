#pragma once

// The page "source files" of the javadoc dialog: its template and the controls that show settings,
// each named after the setting it shows, and the page's other controls.
namespace tpl::sourceFilesPage {
inline constexpr int templateId = 155;
inline constexpr int jdocPackagelist = 1101;
// The Java files to document, a variable of the dialog, and its buttons.
inline constexpr int inputFiles = 1055;
inline constexpr int addFile = 1085;
inline constexpr int clearFiles = 1086;
}  // namespace tpl::sourceFilesPage
