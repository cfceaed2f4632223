#pragma once

// The file view: its template and the controls that its class uses.
namespace tpl::fileView {
inline constexpr int templateId = 130;
inline constexpr int switchView = 1;
inline constexpr int exit = 2;
}  // namespace tpl::fileView
