#pragma once

// "Unable to open usersguide.htm": its template and controls.
namespace tpl::usersGuide {
inline constexpr int templateId = 186;
inline constexpr int messageText = 1174;
inline constexpr int find = 1173;
}  // namespace tpl::usersGuide
