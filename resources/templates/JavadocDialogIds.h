#pragma once

// The javadoc dialog. Its id also names the group of settings that its pages show (the reset of
// the javadoc settings).
namespace tpl::javadocDialog {
inline constexpr int templateId = 150;
inline constexpr int tabs = 1093;
inline constexpr int help = 1048;
// The tab indexes of the pages.
inline constexpr int sourceFilesPageIndex = 0;
inline constexpr int javadocFilesPageIndex = 1;
inline constexpr int javadocOptionsPageIndex = 2;
inline constexpr int docletFilesPageIndex = 3;
inline constexpr int docletOptionsPageIndex = 4;
}  // namespace tpl::javadocDialog
