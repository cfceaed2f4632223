/*
 * Lays out the jar dialog as a constant table of rows, grouped from top to bottom in the order of
 * the work: choose an archive, choose its contents, set the manifest, set options, run. The table
 * also fixes the state in which the dialog opens, since several controls start disabled or
 * read-only. Code has to change that state through the ids as the user proceeds.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/JarDialogIds.h"

using ui::ControlKind;
namespace id = tpl::jarDialog;
namespace style = ui::style;

namespace {
// The archive field is read-only, so its text has to come from code, not typing. The controls for
// all files, individual files and subfolders start disabled, as do Run jar and Create index, while
// the base folder can be entered at once. Labels and group boxes share ui::IdStatic and so cannot
// be told apart by id. Buttons sit one unit above their 12-unit fields to share a centre line: 111
// + 14 / 2 and 112 + 12 / 2 are both 118. Help is the default button, although Run jar holds the
// OK id.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::GroupBox, " Select archive ", 6, 4, 328, 50},
    {id::createArchive, ControlKind::PushButton, "Create new archive", 12, 16, 100, 14},
    {id::updateArchive, ControlKind::PushButton, "Update existing archive", 118, 16, 110, 14},
    {id::archive, ControlKind::Edit, "", 12, 35, 316, 12, style::ReadOnly},

    {ui::IdStatic, ControlKind::GroupBox, " Select contents ", 6, 58, 328, 108},
    {ui::IdStatic, ControlKind::Static, "Base folder", 12, 72, 44, 8},
    {id::baseFolder, ControlKind::Edit, "", 60, 70, 216, 12},
    {id::browseBaseFolder, ControlKind::PushButton, "Browse", 282, 69, 46, 14},
    {id::allFiles, ControlKind::CheckBox, "Add all files,\nincluding all subfolders", 60, 87, 160, 18, style::Disabled},
    {ui::IdStatic, ControlKind::Static, "Individual\nfiles", 12, 110, 44, 18},
    {id::inputFiles, ControlKind::Edit, "", 60, 112, 166, 12, style::Disabled},
    {id::selectFiles, ControlKind::PushButton, "Select...", 230, 111, 46, 14, style::Disabled},
    {id::clearFiles, ControlKind::PushButton, "Clear", 282, 111, 46, 14, style::Disabled},
    {ui::IdStatic, ControlKind::Static, "Complete\nsubfolders", 12, 136, 44, 18},
    {id::inputSubfolders, ControlKind::Edit, "", 60, 138, 114, 12, style::Disabled},
    {id::addAllSubfolders, ControlKind::PushButton, "Add all", 178, 137, 46, 14, style::Disabled},
    {id::selectSubfolders, ControlKind::PushButton, "Select...", 230, 137, 46, 14, style::Disabled},
    {id::clearSubfolders, ControlKind::PushButton, "Clear", 282, 137, 46, 14, style::Disabled},

    {ui::IdStatic, ControlKind::GroupBox, " Manifest ", 6, 170, 328, 102},
    {id::noManifest, ControlKind::CheckBox, "Don't create manifest", 12, 183, 150, 10},
    {ui::IdStatic, ControlKind::Static, "Manifest\ninput file", 12, 198, 44, 18},
    {id::manifestFile, ControlKind::Edit, "", 60, 200, 216, 12},
    {id::browseManifest, ControlKind::PushButton, "Browse", 282, 199, 46, 14},
    {ui::IdStatic, ControlKind::Static, "Main\nClass", 12, 222, 44, 18},
    {id::mainClass, ControlKind::Edit, "", 60, 224, 268, 12},
    {ui::IdStatic, ControlKind::Static, "Class\nPath", 12, 246, 44, 18},
    {id::classPath, ControlKind::Edit, "", 60, 248, 166, 12},
    {id::addClassPath, ControlKind::PushButton, "Add...", 230, 247, 46, 14},
    {id::clearClassPath, ControlKind::PushButton, "Clear", 282, 247, 46, 14},

    {ui::IdStatic, ControlKind::GroupBox, " Archive options ", 6, 276, 328, 46},
    {id::verbose, ControlKind::CheckBox, "verbose", 12, 289, 100, 10},
    {id::noCompression, ControlKind::CheckBox, "no ZIP compression", 118, 289, 140, 10},
    {id::openAsZip, ControlKind::CheckBox, "Open jar archive as zip after jar operation", 12, 305, 300, 10},

    {ui::IdStatic, ControlKind::GroupBox, " Run jar ", 6, 326, 170, 32},
    {id::runJar, ControlKind::PushButton, "Run jar", 12, 338, 76, 14, style::Disabled},
    {id::createIndex, ControlKind::PushButton, "Create index", 94, 338, 76, 14, style::Disabled},
    {id::help, ControlKind::DefPushButton, "Help", 214, 338, 56, 14},
    {ui::IdCancel, ControlKind::PushButton, "Cancel", 278, 338, 56, 14},
};
}  // namespace

// The height follows from the rows: the last group ends at 326 + 32 = 358, plus a margin of 6
// gives 364. An added row means moving what lies below it and raising this value.
extern const ui::DialogTemplate jarDialogTemplate{id::templateId, "jar", 340, 364, rows};
