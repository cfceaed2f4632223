/*
 * Lays out the javadoc page for paths and files as a constant table of labelled lines, and wraps
 * it in a template. Four path lines offer Add and Clear; the three lines below them offer a single
 * Browse button. Code reaches the fields and buttons by id, while the labels share one id and stay
 * fixed.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/JavadocFilesPageIds.h"

using ui::ControlKind;
namespace id = tpl::javadocFilesPage;

namespace {
// Lines are 18 units apart, with the label 3 units lower than its field. The path fields are 164
// wide to leave room for two buttons; the others are 208 wide, so they end at 81 + 208 = 289, just
// where the Add buttons end (249 + 40). NoWrap keeps each label on the one line that its height of
// 8 allows.
const ui::ControlRow rows[] = {
    {ui::IdStatic, ControlKind::Static, "sourcepath", 7, 10, 70, 8, ui::style::NoWrap},
    {id::sourcepath, ControlKind::Edit, "", 81, 7, 164, 14},
    {id::addSourcepath, ControlKind::PushButton, "Add...", 249, 7, 40, 14},
    {id::clearSourcepath, ControlKind::PushButton, "Clear", 293, 7, 40, 14},
    {ui::IdStatic, ControlKind::Static, "classpath", 7, 28, 70, 8, ui::style::NoWrap},
    {id::classpath, ControlKind::Edit, "", 81, 25, 164, 14},
    {id::addClasspath, ControlKind::PushButton, "Add...", 249, 25, 40, 14},
    {id::clearClasspath, ControlKind::PushButton, "Clear", 293, 25, 40, 14},
    {ui::IdStatic, ControlKind::Static, "bootclasspath", 7, 46, 70, 8, ui::style::NoWrap},
    {id::bootclasspath, ControlKind::Edit, "", 81, 43, 164, 14},
    {id::addBootclasspath, ControlKind::PushButton, "Add...", 249, 43, 40, 14},
    {id::clearBootclasspath, ControlKind::PushButton, "Clear", 293, 43, 40, 14},
    {ui::IdStatic, ControlKind::Static, "extdirs", 7, 64, 70, 8, ui::style::NoWrap},
    {id::extdirs, ControlKind::Edit, "", 81, 61, 164, 14},
    {id::addExtdirs, ControlKind::PushButton, "Add...", 249, 61, 40, 14},
    {id::clearExtdirs, ControlKind::PushButton, "Clear", 293, 61, 40, 14},
    {ui::IdStatic, ControlKind::Static, "Overview", 7, 82, 70, 8, ui::style::NoWrap},
    {id::jdocOverview, ControlKind::Edit, "", 81, 79, 208, 14},
    {id::browseOverview, ControlKind::PushButton, "Browse", 293, 79, 40, 14},
    {ui::IdStatic, ControlKind::Static, "docletpath", 7, 100, 70, 8, ui::style::NoWrap},
    {id::jdocDocletpath, ControlKind::Edit, "", 81, 97, 208, 14},
    {id::browseDocletpath, ControlKind::PushButton, "Browse", 293, 97, 40, 14},
    {ui::IdStatic, ControlKind::Static, "doclet classfile", 7, 118, 70, 8, ui::style::NoWrap},
    {id::jdocDocletfile, ControlKind::Edit, "", 81, 115, 208, 14},
    {id::browseDocletfile, ControlKind::PushButton, "Browse", 293, 115, 40, 14},
};
}  // namespace

// The size has to match the 340 by 230 page area that the javadoc dialog's tab control is laid out
// for.
extern const ui::DialogTemplate javadocFilesPageTemplate{id::templateId, "javadoc files and paths", 340, 230, rows};
