/*
 * Lays out the window that lists compile messages above a read-only detail field, with buttons for
 * the log, copying and closing.
 */
#include "platform/ui/DialogTemplate.h"
#include "resources/templates/CompileMessagesIds.h"

using ui::ControlKind;
namespace id = tpl::compileMessages;
namespace style = ui::style;

namespace {
// Close carries IdCancel. ExtendedSel lets several messages be selected at once, and FixedPitch
// keeps columns aligned in the detail text.
const ui::ControlRow rows[] = {
    {id::list, ControlKind::ReportList, "", 4, 4, 412, 128, style::ExtendedSel},
    {id::detail, ControlKind::Edit, "", 4, 136, 412, 66, style::MultiLine | style::ReadOnly | style::FixedPitch},
    {id::openLog, ControlKind::PushButton, "Open log", 4, 208, 56, 14},
    {id::copy, ControlKind::PushButton, "Copy", 64, 208, 56, 14},
    {ui::IdCancel, ControlKind::PushButton, "Close", 360, 208, 56, 14},
};
}  // namespace

extern const ui::DialogTemplate compileMessagesTemplate{id::templateId, "Compile messages", 420, 226, rows};
