#pragma once

// The javadoc dialog. Its id also names the group of settings that its pages show (the reset of
// the javadoc settings).
namespace tpl::javadocDialog {
inline constexpr int templateId = 150;
inline constexpr int tabs = 1093;
}  // namespace tpl::javadocDialog
