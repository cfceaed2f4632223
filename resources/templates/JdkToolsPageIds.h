#pragma once

// The page "JDK tools" of the settings dialog: its template and the controls that show settings,
// each named after the setting it shows.
namespace tpl::jdkToolsPage {
inline constexpr int templateId = 144;
inline constexpr int displayNotepad = 1017;
inline constexpr int javaPath = 1041;
// The other controls.
inline constexpr int browse = 1006;
inline constexpr int displayEditor = 1018;
inline constexpr int onDesktop = 1204;
inline constexpr int inStartmenu = 1205;
inline constexpr int noJavacWarning = 1206;  // beside the tools folder when it holds no javac
}  // namespace tpl::jdkToolsPage
