#pragma once

// Ids of the dialog templates and of the sample dialogs that show every kind of control.
namespace tpl {

inline constexpr int About = 100;
inline constexpr int PortabilityWarning = 132;
inline constexpr int QuickCopyHint = 179;
inline constexpr int ConfigLocation = 183;
inline constexpr int AddPathComponents = 185;
inline constexpr int UsersGuide = 186;

inline constexpr int SampleDialog = 9001;
inline constexpr int SampleTabbed = 9002;
inline constexpr int SampleGeneralPage = 9003;
inline constexpr int SamplePathsPage = 9004;

// Makes every template below known to the ui layer; called once at start-up.
void installTemplates();

}  // namespace tpl
