#pragma once

// The page "javadoc files and paths" of the javadoc dialog: its template and the controls that show settings,
// each named after the setting it shows, and the page's other controls.
namespace tpl::javadocFilesPage {
inline constexpr int templateId = 151;
inline constexpr int jdocOverview = 1057;
inline constexpr int jdocDocletpath = 1059;
inline constexpr int jdocDocletfile = 1064;
inline constexpr int browseOverview = 1058;
inline constexpr int browseDocletpath = 1061;
inline constexpr int browseDocletfile = 1065;
// The alternative paths of this run, variables of the dialog, and their buttons.
inline constexpr int sourcepath = 1073;
inline constexpr int classpath = 1074;
inline constexpr int bootclasspath = 1075;
inline constexpr int extdirs = 1076;
inline constexpr int addSourcepath = 1077;
inline constexpr int addClasspath = 1078;
inline constexpr int addBootclasspath = 1079;
inline constexpr int addExtdirs = 1080;
inline constexpr int clearSourcepath = 1081;
inline constexpr int clearClasspath = 1082;
inline constexpr int clearBootclasspath = 1083;
inline constexpr int clearExtdirs = 1084;
}  // namespace tpl::javadocFilesPage
