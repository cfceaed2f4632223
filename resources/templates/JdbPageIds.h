#pragma once

// The page "jdb" of the settings dialog: its template, the controls that show settings, each
// named after the setting it shows, and the page's other controls.
namespace tpl::jdbPage {
inline constexpr int templateId = 173;
inline constexpr int jdbLaunch = 1125;
// The field of F5; the page's function-key value is bound to it.
inline constexpr int functionKeys = 1158;
inline constexpr int keyF6 = 1162;
inline constexpr int keyF7 = 1163;
inline constexpr int keyF8 = 1164;
inline constexpr int keyF9 = 1166;
inline constexpr int keyF10 = 1167;
inline constexpr int keyF11 = 1168;
inline constexpr int keyF12 = 1169;
// The fields of F5 to F12, in key order.
inline constexpr int keyFields[] = {functionKeys, keyF6, keyF7, keyF8, keyF9, keyF10, keyF11, keyF12};
// The key modifier boxes.
inline constexpr int shift = 1261;
inline constexpr int ctrl = 1262;
inline constexpr int alt = 1263;
}  // namespace tpl::jdbPage
