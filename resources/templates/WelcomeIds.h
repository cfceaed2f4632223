#pragma once

// The welcome of a first use or an upgrade: its template and the controls that its class fills.
namespace tpl::welcome {
inline constexpr int templateId = 200;
inline constexpr int body = 1272;
inline constexpr int heading = 1273;
inline constexpr int link = 1178;
inline constexpr int mirror = 1177;
}  // namespace tpl::welcome
