#include <gtest/gtest.h>

#include "platform/ui/DialogTemplate.h"
#include "resources/templates/EditorPageIds.h"
#include "resources/templates/JdkToolsPageIds.h"
#include "resources/templates/PathsPageIds.h"
#include "resources/templates/ShortcutIds.h"

namespace {

const ui::ControlRow* rowOf(int templateId, int controlId) {
  const ui::DialogTemplate* dialog = ui::findTemplate(templateId);
  if (!dialog) return nullptr;
  for (const ui::ControlRow& row : dialog->controls)
    if (row.id == controlId) return &row;
  return nullptr;
}

// A choice of exactly one of two is a pair of radio buttons in a group of its own; the CLASSPATH
// pair stays two check boxes, as both off is a third state.
TEST(Templates, ExclusiveChoicesAreRadioButtons) {
  const struct {
    const char* what;
    int templateId, first, second;
    ui::ControlKind kind;
  } pairs[] = {
      {"diagnostics", tpl::jdkToolsPage::templateId, tpl::jdkToolsPage::displayNotepad, tpl::jdkToolsPage::displayEditor,
       ui::ControlKind::RadioButton},
      {"source editor", tpl::editorPage::templateId, tpl::editorPage::editorNotepad, tpl::editorPage::someOtherEditor,
       ui::ControlKind::RadioButton},
      {"execution", tpl::shortcut::templateId, tpl::shortcut::underOrvane, tpl::shortcut::withoutOrvane,
       ui::ControlKind::RadioButton},
      {"CLASSPATH", tpl::pathsPage::templateId, tpl::pathsPage::cpFromEnvNever, tpl::pathsPage::cpFromEnvAlways,
       ui::ControlKind::CheckBox},
  };
  for (const auto& pair : pairs) {
    SCOPED_TRACE(pair.what);
    const ui::ControlRow* first = rowOf(pair.templateId, pair.first);
    const ui::ControlRow* second = rowOf(pair.templateId, pair.second);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->kind, pair.kind);
    EXPECT_EQ(second->kind, pair.kind);
    if (pair.kind == ui::ControlKind::RadioButton) {
      EXPECT_TRUE(first->style & ui::style::Group) << "a group of its own";
      EXPECT_EQ(second, first + 1) << "no other control between the two";
    }
  }
}

}  // namespace
