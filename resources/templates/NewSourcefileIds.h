#pragma once

// "Create new sourcefile in project": its template and controls.
namespace tpl::newSourcefile {
inline constexpr int templateId = 193;
inline constexpr int explanation = 1215;
inline constexpr int templates = 1218;
inline constexpr int fileName = 1216;
inline constexpr int fileNameLabel = 1217;
inline constexpr int browseExisting = 1214;
inline constexpr int create = 1;  // ui::IdOk
inline constexpr int addTemplate = 1219;
inline constexpr int help = 1220;
// Ids of our own for the group and its label, which move up when the explanation is hidden.
inline constexpr int newFileGroup = 1290;
inline constexpr int fileTypeLabel = 1291;
}  // namespace tpl::newSourcefile
