#pragma once

// The page "java" of the settings dialog: its template, the controls that show settings, each
// named after the setting it shows, and the page's other controls.
namespace tpl::javaPage {
inline constexpr int templateId = 146;
inline constexpr int javaVerbose = 1032;
inline constexpr int javaXfuture = 1123;
inline constexpr int javaXprof = 1124;
inline constexpr int javaJniValidate = 1125;
inline constexpr int javaAssertenable = 1180;
inline constexpr int javaAssertdisable = 1181;
inline constexpr int javaSystemassertenable = 1182;
inline constexpr int javaSystemassertdisable = 1183;
inline constexpr int javaGarbagecollector = 1184;
inline constexpr int javaXrunhprof = 1126;
inline constexpr int javaProperty = 1031;
inline constexpr int javaXms = 1129;
inline constexpr int javaXmx = 1130;
inline constexpr int javaXss = 1131;
inline constexpr int showJavaVersion = 1157;
}  // namespace tpl::javaPage
