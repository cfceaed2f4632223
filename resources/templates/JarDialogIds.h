/*
 * Gives the jar dialog's template and its code common names for the same controls. The numbers
 * have to differ within this dialog but not across dialogs: 1102 is createArchive here and
 * jdocPackage on the javadoc options page, so a number identifies a control only together with its
 * template.
 */
#pragma once

// The dialog "jar": its template and its controls.
namespace tpl::jarDialog {
inline constexpr int templateId = 156;
inline constexpr int createArchive = 1102;
inline constexpr int updateArchive = 1103;
inline constexpr int archive = 1104;
inline constexpr int baseFolder = 1100;
inline constexpr int browseBaseFolder = 1112;
inline constexpr int allFiles = 1108;
inline constexpr int inputFiles = 1095;
inline constexpr int selectFiles = 1110;
inline constexpr int clearFiles = 1111;
inline constexpr int inputSubfolders = 1101;
inline constexpr int addAllSubfolders = 1107;
inline constexpr int selectSubfolders = 1069;
inline constexpr int clearSubfolders = 1070;
inline constexpr int noManifest = 1115;
inline constexpr int manifestFile = 1099;
inline constexpr int browseManifest = 1109;
inline constexpr int mainClass = 1242;
inline constexpr int classPath = 1243;
inline constexpr int addClassPath = 1067;
inline constexpr int clearClassPath = 1068;
inline constexpr int verbose = 1116;
inline constexpr int noCompression = 1114;
inline constexpr int openAsZip = 1105;
// Because this is the OK id, whatever handles ui::IdOk in this dialog handles this button too.
inline constexpr int runJar = 1;  // ui::IdOk
inline constexpr int createIndex = 1127;
inline constexpr int help = 1176;
}  // namespace tpl::jarDialog
