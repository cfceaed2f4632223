#pragma once

// The "Compile messages" window: its template and controls.
namespace tpl::compileMessages {
inline constexpr int templateId = 214;
inline constexpr int list = 1001;
inline constexpr int detail = 1002;
inline constexpr int openLog = 1003;
inline constexpr int copy = 1004;
}  // namespace tpl::compileMessages
