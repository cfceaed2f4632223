#pragma once

// The settings dialog "Orvane settings". Its id also names the group of settings that its
// pages show (the reset of the settings dialog).
namespace tpl::settingsDialog {
inline constexpr int templateId = 148;
inline constexpr int tabs = 1092;
inline constexpr int saveAs = 1036;
inline constexpr int load = 1037;
inline constexpr int copyright = 1038;
inline constexpr int help = 1168;

// The indexes of the pages, in the order of the tabs.
inline constexpr int jdkToolsPageIndex = 0;
inline constexpr int javacPageIndex = 1;
inline constexpr int javaPageIndex = 2;
inline constexpr int jdbPageIndex = 3;
inline constexpr int appletviewerPageIndex = 4;
inline constexpr int editorPageIndex = 5;
inline constexpr int pathsPageIndex = 6;
}  // namespace tpl::settingsDialog
