#pragma once

// The page "doclet files and paths" of the javadoc dialog: its template and the controls that show settings,
// each named after the setting it shows, and the page's other controls.
namespace tpl::docletFilesPage {
inline constexpr int templateId = 153;
inline constexpr int jdocDestination = 1046;
inline constexpr int jdocHelpfile = 1048;
inline constexpr int jdocStylesheet = 1056;
inline constexpr int jdocSubpackages = 1253;
inline constexpr int jdocExclude = 1254;
inline constexpr int jdocExcludesubdir = 1255;
inline constexpr int jdocTag = 1256;
inline constexpr int jdocTaglet = 1258;
inline constexpr int jdocTagletpath = 1257;
inline constexpr int browseDestination = 1047;
inline constexpr int browseHelpfile = 1051;
inline constexpr int browseStylesheet = 1067;
inline constexpr int addTaglet = 1068;
inline constexpr int clearTaglets = 1261;
inline constexpr int addTagletpath = 1259;
inline constexpr int clearTagletpath = 1260;
}  // namespace tpl::docletFilesPage
