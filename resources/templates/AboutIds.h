#pragma once

// The About box: its template and the controls that its class fills.
namespace tpl::about {
inline constexpr int templateId = 100;
inline constexpr int version = 1112;
inline constexpr int link = 1178;
inline constexpr int mirror = 1177;
}  // namespace tpl::about
