#pragma once

// The page "jdb" of the settings dialog: its template and the controls that show settings,
// each named after the setting it shows.
namespace tpl::jdbPage {
inline constexpr int templateId = 173;
inline constexpr int jdbLaunch = 1125;
inline constexpr int functionKeys = 1158;
}  // namespace tpl::jdbPage
