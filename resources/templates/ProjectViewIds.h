#pragma once
#include "resources/templates/ToolPanelIds.h"

// The project view panel; its tab control and the group boxes " Project " (the panel frame's
// placeholder column) and " Source (.java) " are the panel frame's (ToolPanelIds.h).
namespace tpl::projectView {
inline constexpr int templateId = 157;
inline constexpr int newProject = 1134;
inline constexpr int openProject = 1136;
inline constexpr int files = 1135;
inline constexpr int edit = 1139;
inline constexpr int compileAll = 1133;
inline constexpr int compileChanged = 1140;
}  // namespace tpl::projectView
