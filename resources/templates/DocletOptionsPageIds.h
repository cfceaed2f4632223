#pragma once

// The page "doclet options" of the javadoc dialog: its template and the controls that show settings,
// each named after the setting it shows.
namespace tpl::docletOptionsPage {
inline constexpr int templateId = 154;
inline constexpr int jdocWindowtitle = 1068;
inline constexpr int jdocDoctitle = 1069;
inline constexpr int jdocHeader = 1070;
inline constexpr int jdocFooter = 1071;
inline constexpr int jdocBottom = 1072;
inline constexpr int jdocLink = 1087;
inline constexpr int jdocLinkoffline = 1088;
inline constexpr int jdocGroup = 1089;
inline constexpr int jdocDocencoding = 1090;
inline constexpr int jdocCharset = 1102;
inline constexpr int jdocNoqualifier = 1252;
inline constexpr int jdocUse = 1091;
inline constexpr int jdocVersion = 1092;
inline constexpr int jdocAuthor = 1093;
inline constexpr int jdocSplitindex = 1094;
inline constexpr int jdocBreakiterator = 1249;
inline constexpr int jdocDocfilessubdirs = 1250;
inline constexpr int jdocLinksource = 1248;
inline constexpr int jdocNocomment = 1251;
inline constexpr int jdocNodeprecated = 1095;
inline constexpr int jdocNodeprecatedlist = 1100;
inline constexpr int jdocNotree = 1096;
inline constexpr int jdocNosince = 1185;
inline constexpr int jdocNoindex = 1097;
inline constexpr int jdocNohelp = 1098;
inline constexpr int jdocNonavbar = 1099;
inline constexpr int jdocSerialwarn = 1101;
}  // namespace tpl::docletOptionsPage
