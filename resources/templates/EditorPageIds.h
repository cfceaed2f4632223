#pragma once

// The page "Sourcecode editor" of the settings dialog: its template and its controls; those that
// show settings are named after the setting they show.
namespace tpl::editorPage {
inline constexpr int templateId = 143;
inline constexpr int editorNotepad = 1013;
inline constexpr int someOtherEditor = 1014;
inline constexpr int editorTarget = 1042;
inline constexpr int browse = 1015;
inline constexpr int editorLineArgumentsLabel = 1016;
inline constexpr int editorLineArguments = 1017;
inline constexpr int multipleSelectDialog = 1152;
inline constexpr int editorOpenAll = 1153;
}  // namespace tpl::editorPage
