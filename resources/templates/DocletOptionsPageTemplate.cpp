/*
 * Lays out the javadoc page for the doclet's options. Options that take a value are labelled text
 * fields on the left, and options that are simply on or off are check boxes in two columns on the
 * right. Labels and captions are javadoc's option names without the leading dash, so they are not
 * wording to be translated or polished.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/DocletOptionsPageIds.h"

using ui::ControlKind;
namespace id = tpl::docletOptionsPage;

namespace {
// Both halves share a row step of 18. A check box is 10 high and starts 2 below its row's field,
// which is 14 high, so the two centre on the same line: 9 + 5 and 7 + 7 are both 14. The check
// boxes are alphabetical within each column, and the right column holds the ones that begin with
// "no". The option noqualifier is a text field despite its name, because it takes a list of
// packages.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Static, "windowtitle", 7, 10, 50, 8, ui::style::NoWrap},
    {id::jdocWindowtitle, ControlKind::Edit, "", 61, 7, 125, 14},
    {ui::IdStatic, ControlKind::Static, "doctitle", 7, 28, 50, 8, ui::style::NoWrap},
    {id::jdocDoctitle, ControlKind::Edit, "", 61, 25, 125, 14},
    {ui::IdStatic, ControlKind::Static, "header", 7, 46, 50, 8, ui::style::NoWrap},
    {id::jdocHeader, ControlKind::Edit, "", 61, 43, 125, 14},
    {ui::IdStatic, ControlKind::Static, "footer", 7, 64, 50, 8, ui::style::NoWrap},
    {id::jdocFooter, ControlKind::Edit, "", 61, 61, 125, 14},
    {ui::IdStatic, ControlKind::Static, "bottom", 7, 82, 50, 8, ui::style::NoWrap},
    {id::jdocBottom, ControlKind::Edit, "", 61, 79, 125, 14},
    {ui::IdStatic, ControlKind::Static, "link", 7, 100, 50, 8, ui::style::NoWrap},
    {id::jdocLink, ControlKind::Edit, "", 61, 97, 125, 14},
    {ui::IdStatic, ControlKind::Static, "linkoffline", 7, 118, 50, 8, ui::style::NoWrap},
    {id::jdocLinkoffline, ControlKind::Edit, "", 61, 115, 125, 14},
    {ui::IdStatic, ControlKind::Static, "group", 7, 136, 50, 8, ui::style::NoWrap},
    {id::jdocGroup, ControlKind::Edit, "", 61, 133, 125, 14},
    {ui::IdStatic, ControlKind::Static, "docencoding", 7, 154, 50, 8, ui::style::NoWrap},
    {id::jdocDocencoding, ControlKind::Edit, "", 61, 151, 125, 14},
    {ui::IdStatic, ControlKind::Static, "charset", 7, 172, 50, 8, ui::style::NoWrap},
    {id::jdocCharset, ControlKind::Edit, "", 61, 169, 125, 14},
    {ui::IdStatic, ControlKind::Static, "noqualifier", 7, 190, 50, 8, ui::style::NoWrap},
    {id::jdocNoqualifier, ControlKind::Edit, "", 61, 187, 125, 14},
    {id::jdocAuthor, ControlKind::CheckBox, "author", 194, 9, 70, 10},
    {id::jdocBreakiterator, ControlKind::CheckBox, "breakiterator", 194, 27, 70, 10},
    {id::jdocDocfilessubdirs, ControlKind::CheckBox, "docfilessubdirs", 194, 45, 70, 10},
    {id::jdocLinksource, ControlKind::CheckBox, "linksource", 194, 63, 70, 10},
    {id::jdocSerialwarn, ControlKind::CheckBox, "serialwarn", 194, 81, 70, 10},
    {id::jdocSplitindex, ControlKind::CheckBox, "splitindex", 194, 99, 70, 10},
    {id::jdocUse, ControlKind::CheckBox, "use", 194, 117, 70, 10},
    {id::jdocVersion, ControlKind::CheckBox, "version", 194, 135, 70, 10},
    {id::jdocNocomment, ControlKind::CheckBox, "nocomment", 268, 9, 70, 10},
    {id::jdocNodeprecated, ControlKind::CheckBox, "nodeprecated", 268, 27, 70, 10},
    {id::jdocNodeprecatedlist, ControlKind::CheckBox, "nodeprecatedlist", 268, 45, 70, 10},
    {id::jdocNohelp, ControlKind::CheckBox, "nohelp", 268, 63, 70, 10},
    {id::jdocNoindex, ControlKind::CheckBox, "noindex", 268, 81, 70, 10},
    {id::jdocNonavbar, ControlKind::CheckBox, "nonavbar", 268, 99, 70, 10},
    {id::jdocNosince, ControlKind::CheckBox, "nosince", 268, 117, 70, 10},
    {id::jdocNotree, ControlKind::CheckBox, "notree", 268, 135, 70, 10},
};
}  // namespace

// The size equals that of the page "doclet files and paths". The right column ends at 268 + 70 =
// 338 of 340, so a longer caption there has no room to grow.
extern const ui::DialogTemplate docletOptionsPageTemplate{id::templateId, "doclet options", 340, 230, rows};
