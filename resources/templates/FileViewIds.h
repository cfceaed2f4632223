#pragma once
#include "resources/templates/ToolPanelIds.h"

// The file view panel; its tab control and group boxes are the panel frame's (ToolPanelIds.h).
namespace tpl::fileView {
inline constexpr int templateId = 130;
inline constexpr int newFile = 1240;
inline constexpr int browse = 1006;
inline constexpr int edit = 1007;
inline constexpr int javac = 1008;
inline constexpr int source = 1009;
}  // namespace tpl::fileView
