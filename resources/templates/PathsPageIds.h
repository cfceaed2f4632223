#pragma once

// The page "Paths" of the settings dialog: its template, the controls that show settings, each
// named after the setting it shows, and the page's buttons.
namespace tpl::pathsPage {
inline constexpr int templateId = 184;
inline constexpr int cpFromEnvNever = 1138;
inline constexpr int cpFromEnvAlways = 1139;
inline constexpr int classpath = 1029;
inline constexpr int sourcepath = 1039;
inline constexpr int bootpath = 1043;
inline constexpr int extdirs = 1045;
inline constexpr int addSourcepath = 1067;
inline constexpr int clearSourcepath = 1068;
inline constexpr int addBootclasspath = 1069;
inline constexpr int clearBootclasspath = 1070;
inline constexpr int addExtdirs = 1071;
inline constexpr int clearExtdirs = 1072;
inline constexpr int addClasspath = 1065;
inline constexpr int clearClasspath = 1066;
inline constexpr int copyClasspathEnv = 1137;
inline constexpr int junitJar = 1310;
inline constexpr int browseJunitJar = 1311;
}  // namespace tpl::pathsPage
