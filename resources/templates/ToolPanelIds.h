#pragma once

// The controls that the file view's and the project view's templates share, which the panel
// frame arranges.
namespace tpl::toolPanel {
inline constexpr int tabs = 1231;
inline constexpr int sourceGroup = 1239;
// Marks the column left of the tab control in the horizontal arrangement; visible where a view
// shows a group there.
inline constexpr int placeholder = 1238;
}  // namespace tpl::toolPanel
