#pragma once

// The page "Paths" of the settings dialog: its template and the controls that show settings,
// each named after the setting it shows.
namespace tpl::pathsPage {
inline constexpr int templateId = 184;
inline constexpr int cpFromEnvNever = 1138;
inline constexpr int cpFromEnvAlways = 1139;
inline constexpr int classpath = 1029;
inline constexpr int sourcepath = 1039;
inline constexpr int bootpath = 1043;
inline constexpr int extdirs = 1045;
}  // namespace tpl::pathsPage
