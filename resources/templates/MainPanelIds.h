#pragma once

// The main window: a template without controls of its own, the panels' area.
namespace tpl::mainPanel {
inline constexpr int templateId = 158;
inline constexpr const char* caption = "Orvane";
}  // namespace tpl::mainPanel
