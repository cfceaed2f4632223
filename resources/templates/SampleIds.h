#pragma once

// The sample dialogs with every kind of control, for the review pictures and the tests of the ui
// layer.
namespace tpl::sampleDialog {
inline constexpr int templateId = 9001;
inline constexpr int name = 101;
inline constexpr int readOnly = 102;
inline constexpr int disabled = 103;
inline constexpr int checkBox = 104;
inline constexpr int firstChoice = 105;
inline constexpr int secondChoice = 106;
inline constexpr int list = 107;
inline constexpr int combo = 108;
inline constexpr int dropList = 109;
inline constexpr int icon = 110;
inline constexpr int link = 111;
inline constexpr int hiddenTabs = 112;
inline constexpr int apply = 113;
}  // namespace tpl::sampleDialog

namespace tpl::sampleTabbed {
inline constexpr int templateId = 9002;
inline constexpr int tabs = 120;
}  // namespace tpl::sampleTabbed

namespace tpl::sampleGeneralPage {
inline constexpr int templateId = 9003;
inline constexpr int destination = 130;
inline constexpr int browse = 131;
inline constexpr int debug = 132;
inline constexpr int verbose = 133;
}  // namespace tpl::sampleGeneralPage

namespace tpl::samplePathsPage {
inline constexpr int templateId = 9004;
inline constexpr int classpath = 140;
inline constexpr int add = 141;
inline constexpr int clear = 142;
}  // namespace tpl::samplePathsPage
