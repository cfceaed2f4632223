#pragma once

// The page "Sourcecode editor" of the settings dialog: its template and the controls that show settings,
// each named after the setting it shows.
namespace tpl::editorPage {
inline constexpr int templateId = 143;
inline constexpr int editorNotepad = 1013;
inline constexpr int editorOpenAll = 1153;
inline constexpr int editorTarget = 1042;
}  // namespace tpl::editorPage
