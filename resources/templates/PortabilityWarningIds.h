#pragma once

// "Java Portability Warning": its template and controls.
namespace tpl::portabilityWarning {
inline constexpr int templateId = 132;
inline constexpr int dontDisplay = 1043;
}  // namespace tpl::portabilityWarning
