/*
 * Lays out the javadoc page for files and paths as one row per option: a label with the option's
 * name, a text field and, where a path or a list is entered, buttons beside it. The setting fields
 * have ids of their own, while the labels share IdStatic.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/DocletFilesPageIds.h"

using ui::ControlKind;
namespace id = tpl::docletFilesPage;

namespace {
// Rows are 18 apart, with labels 3 below their fields. A field's width depends on its buttons, so
// that each row ends at 333: 95 + 238 with none, 95 + 194 + 4 + 40 with Browse, and 95 + 150 + 4 +
// 40 + 4 + 40 with Add and Clear.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Static, "destination", 7, 10, 84, 8, ui::style::NoWrap},
    {id::jdocDestination, ControlKind::Edit, "", 95, 7, 194, 14},
    {id::browseDestination, ControlKind::PushButton, "Browse", 293, 7, 40, 14},
    {ui::IdStatic, ControlKind::Static, "helpfile", 7, 28, 84, 8, ui::style::NoWrap},
    {id::jdocHelpfile, ControlKind::Edit, "", 95, 25, 194, 14},
    {id::browseHelpfile, ControlKind::PushButton, "Browse", 293, 25, 40, 14},
    {ui::IdStatic, ControlKind::Static, "stylesheetfile", 7, 46, 84, 8, ui::style::NoWrap},
    {id::jdocStylesheet, ControlKind::Edit, "", 95, 43, 194, 14},
    {id::browseStylesheet, ControlKind::PushButton, "Browse", 293, 43, 40, 14},
    {ui::IdStatic, ControlKind::Static, "subpackages", 7, 64, 84, 8, ui::style::NoWrap},
    {id::jdocSubpackages, ControlKind::Edit, "", 95, 61, 238, 14},
    {ui::IdStatic, ControlKind::Static, "exclude", 7, 82, 84, 8, ui::style::NoWrap},
    {id::jdocExclude, ControlKind::Edit, "", 95, 79, 238, 14},
    {ui::IdStatic, ControlKind::Static, "excludedocfilessubdir", 7, 100, 84, 8, ui::style::NoWrap},
    {id::jdocExcludesubdir, ControlKind::Edit, "", 95, 97, 238, 14},
    {ui::IdStatic, ControlKind::Static, "tag", 7, 118, 84, 8, ui::style::NoWrap},
    {id::jdocTag, ControlKind::Edit, "", 95, 115, 238, 14},
    {ui::IdStatic, ControlKind::Static, "taglet", 7, 136, 84, 8, ui::style::NoWrap},
    {id::jdocTaglet, ControlKind::Edit, "", 95, 133, 150, 14},
    {id::addTaglet, ControlKind::PushButton, "Add...", 249, 133, 40, 14},
    {id::clearTaglets, ControlKind::PushButton, "Clear", 293, 133, 40, 14},
    {ui::IdStatic, ControlKind::Static, "tagletpath", 7, 154, 84, 8, ui::style::NoWrap},
    {id::jdocTagletpath, ControlKind::Edit, "", 95, 151, 150, 14},
    {id::addTagletpath, ControlKind::PushButton, "Add...", 249, 151, 40, 14},
    {id::clearTagletpath, ControlKind::PushButton, "Clear", 293, 151, 40, 14},
};
}  // namespace

// An id is meaningful only together with its page: 1068 is addTaglet here but jdocWindowtitle on
// the page "doclet options".
extern const ui::DialogTemplate docletFilesPageTemplate{id::templateId, "doclet files and paths", 340, 230, rows};
