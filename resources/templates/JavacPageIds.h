#pragma once

// The page "javac" of the settings dialog: its template, the controls that show settings, each
// named after the setting it shows, and the page's other controls.
namespace tpl::javacPage {
inline constexpr int templateId = 145;
inline constexpr int javacDebug = 1026;
inline constexpr int javacFastcode = 1024;
inline constexpr int javacVerbose = 1027;
inline constexpr int javacSoundOnsuccess = 1021;
inline constexpr int javacSoundOnerror = 1022;
inline constexpr int javacTargetSpec = 1028;
inline constexpr int javacSourceoption = 1179;
inline constexpr int javacMyJdkversion = 1269;
inline constexpr int javacDeprecation = 1044;
inline constexpr int javacNowarn = 1270;
inline constexpr int javacXswitchcheck = 1271;
inline constexpr int javacWarnConversion = 1264;
inline constexpr int javacWarnPath = 1265;
inline constexpr int javacWarnSerialize = 1266;
inline constexpr int javacWarnFinally = 1267;
inline constexpr int javacWarnSwitch = 1268;
inline constexpr int javacDestination = 1040;
inline constexpr int javacJoption = 1117;
inline constexpr int javacKeepReady = 1272;
inline constexpr int javacImplicitProcessors = 1273;
inline constexpr int javacMessageList = 1274;
inline constexpr int javacRelease = 1278;
inline constexpr int javacEncoding = 1279;
inline constexpr int javacOtherOptions = 1280;
inline constexpr int javaEnablePreview = 1281;
// The edit boxes of the "User-defined" source and target options.
inline constexpr int sourceOptionText = 1186;
inline constexpr int targetOptionText = 1122;
inline constexpr int browseDestination = 1007;
}  // namespace tpl::javacPage
