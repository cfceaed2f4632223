#pragma once

// The page "appletviewer" of the settings dialog: its template and the controls that show settings,
// each named after the setting it shows.
namespace tpl::appletviewerPage {
inline constexpr int templateId = 147;
inline constexpr int appletvJOption = 1033;
inline constexpr int appletvEncoding = 1034;
// The other controls.
inline constexpr int noAppletviewer = 1035;  // shown when the JDK has no appletviewer
}  // namespace tpl::appletviewerPage
