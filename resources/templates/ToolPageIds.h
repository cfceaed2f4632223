#pragma once

// The page of the tool panels' tab control: three buttons whose texts each panel sets, and a
// field below them.
namespace tpl::toolPage {
inline constexpr int templateId = 195;
inline constexpr int left = 1228;
inline constexpr int middle = 1229;
inline constexpr int right = 1230;
// Shown on the application page only, beside Run.
inline constexpr int test = 1232;
inline constexpr int field = 1223;
// A fourth button, on the utilities page only: jshell.
inline constexpr int extra = 1233;

// The pages by tab index.
inline constexpr int applicationIndex = 0;
inline constexpr int appletIndex = 1;
inline constexpr int utilitiesIndex = 2;
inline constexpr int pageCount = 3;
}  // namespace tpl::toolPage
