#pragma once

// The page "javadoc options" of the javadoc dialog: its template and the controls that show settings,
// each named after the setting it shows.
namespace tpl::javadocOptionsPage {
inline constexpr int templateId = 152;
inline constexpr int jdocLocale = 1060;
inline constexpr int jdocEncoding = 1062;
inline constexpr int jdocJoption = 1063;
inline constexpr int jdocPublic = 1052;
inline constexpr int jdocProtected = 1049;
inline constexpr int jdocPrivate = 1050;
inline constexpr int jdocPackage = 1102;
inline constexpr int jdocVerbose = 1054;
inline constexpr int jdocQuiet = 1247;
inline constexpr int jdocDocletoptions = 1066;
}  // namespace tpl::javadocOptionsPage
