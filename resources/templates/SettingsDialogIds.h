#pragma once

// The settings dialog "Orvane settings". Its id also names the group of settings that its
// pages show (the reset of the settings dialog).
namespace tpl::settingsDialog {
inline constexpr int templateId = 148;
inline constexpr int tabs = 1092;
}  // namespace tpl::settingsDialog
