/*
 * Lays out a results window from top to bottom: a line of totals, a tree, a read-only detail field
 * and the buttons. The first three start empty and are filled at runtime. Close uses ui::IdCancel,
 * and there is no OK row.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/TestResultsIds.h"

using ui::ControlKind;
namespace id = tpl::testResults;

namespace {
const ui::ControlRow rows[] = {
    {id::totals, ControlKind::Static, "", 7, 7, 326, 10, ui::style::NoWrap},
    {id::tree, ControlKind::TreeView, "", 7, 20, 326, 120},
    {id::detail, ControlKind::Edit, "", 7, 144, 326, 80, ui::style::MultiLine | ui::style::ReadOnly},
    {id::runFailed, ControlKind::PushButton, "&Run failed again", 7, 230, 80, 14},
    {id::help, ControlKind::PushButton, "&Help", 229, 230, 50, 14},
    {ui::IdCancel, ControlKind::PushButton, "&Close", 283, 230, 50, 14},
};
}  // namespace

extern const ui::DialogTemplate testResultsTemplate{id::templateId, "Test results", 340, 251, rows};
