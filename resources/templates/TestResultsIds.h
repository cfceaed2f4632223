#pragma once

// The "Test results" window: the totals, the tree of test classes and their tests, the detail
// pane of the chosen test, and its buttons.
namespace tpl::testResults {
inline constexpr int templateId = 210;
inline constexpr int totals = 1320;
inline constexpr int tree = 1321;
inline constexpr int detail = 1322;
inline constexpr int runFailed = 1323;
inline constexpr int help = 1324;
}  // namespace tpl::testResults
