/*
 * Lays out a page with two inputs for javadoc, Java files and packages. It has no OK or Cancel
 * row, as the surrounding dialog provides those.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/SourceFilesPageIds.h"

using ui::ControlKind;
namespace id = tpl::sourceFilesPage;

namespace {
// Add and Clear serve the file field above them; their right edge, 289 + 44 = 333, lines up with
// the field's.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Static, "Input to javadoc:  Java files", 7, 7, 200, 8, ui::style::NoWrap},
    {id::inputFiles, ControlKind::Edit, "", 7, 19, 326, 14},
    {id::addFile, ControlKind::PushButton, "Add...", 241, 37, 44, 14},
    {id::clearFiles, ControlKind::PushButton, "Clear", 289, 37, 44, 14},
    {ui::IdStatic, ControlKind::Static, "Input to javadoc:  Packages", 7, 62, 200, 8, ui::style::NoWrap},
    {id::jdocPackagelist, ControlKind::Edit, "", 7, 74, 326, 14},
};
}  // namespace

extern const ui::DialogTemplate sourceFilesPageTemplate{id::templateId, "source files", 340, 230, rows};
