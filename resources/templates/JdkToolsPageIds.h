#pragma once

// The page "JDK tools" of the settings dialog: its template and the controls that show settings,
// each named after the setting it shows.
namespace tpl::jdkToolsPage {
inline constexpr int templateId = 144;
inline constexpr int displayNotepad = 1017;
inline constexpr int javaPath = 1041;
}  // namespace tpl::jdkToolsPage
