#pragma once

// "Select class with main()": its template and list of classes.
namespace tpl::projMainClass {
inline constexpr int templateId = 160;
inline constexpr int classes = 1155;
}  // namespace tpl::projMainClass
