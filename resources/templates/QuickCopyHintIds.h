#pragma once

// The console's quick-copy hint: its template (texts only, no controls with ids).
namespace tpl::quickCopyHint {
inline constexpr int templateId = 179;
}  // namespace tpl::quickCopyHint
