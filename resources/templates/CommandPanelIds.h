#pragma once

// The button bars of the file view and the project view, one template per arrangement, all with
// the same buttons.
namespace tpl::commandPanel {
inline constexpr int verticalTemplateId = 197;
inline constexpr int horizontalTemplateId = 198;
inline constexpr int flatTemplateId = 199;
inline constexpr int arrangeA = 1244;
inline constexpr int arrangeB = 1242;
inline constexpr int settings = 1000;
inline constexpr int switchView = 1;
inline constexpr int exit = 2;
}  // namespace tpl::commandPanel
