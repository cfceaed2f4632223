#pragma once

// The main window, which holds the file view and the project view.
namespace tpl::mainPanel {
inline constexpr int templateId = 158;
}  // namespace tpl::mainPanel
