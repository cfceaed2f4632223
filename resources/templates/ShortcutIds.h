/*
 * Names the ids that tie the shortcut dialog's layout to the code that handles its controls.
 */
#pragma once

// "Create desktop shortcut to Java application": its template and controls.
namespace tpl::shortcut {
inline constexpr int templateId = 192;
inline constexpr int application = 1188;
inline constexpr int browseApplication = 1189;
inline constexpr int name = 1201;
inline constexpr int description = 1198;
inline constexpr int onDesktop = 1190;
inline constexpr int inStartmenu = 1191;
inline constexpr int startmenuFolder = 1192;
inline constexpr int browseStartmenu = 1194;
inline constexpr int inLocation = 1195;
inline constexpr int location = 1193;
inline constexpr int browseLocation = 1196;
inline constexpr int underOrvane = 1199;
inline constexpr int withoutOrvane = 1200;
inline constexpr int settings = 1202;
// Written as a number because this header does not include the ui layer; it must stay equal to
// ui::IdOk, as close must to ui::IdCancel.
inline constexpr int create = 1;  // ui::IdOk
inline constexpr int help = 1207;
inline constexpr int close = 2;  // ui::IdCancel
}  // namespace tpl::shortcut
