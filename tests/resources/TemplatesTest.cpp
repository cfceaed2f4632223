#include <gtest/gtest.h>

#include <QWidget>
#include <map>

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameTemplate.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/frames/ConsoleFrame.h"
#include "resources/templates/EditorPageIds.h"
#include "resources/templates/JdkToolsPageIds.h"
#include "resources/templates/PathsPageIds.h"
#include "resources/templates/ShortcutIds.h"
#include "support/FontScale.h"
#include "support/Mnemonics.h"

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

// Every dialog fits the screen at the font sizes of desktops: one too big for it scrolls its
// controls, and the buttons that end it stay in sight.
class TemplatesAtScale : public testenv::AtFontScale {};

TEST_P(TemplatesAtScale, EveryDialogFitsTheScreenWithItsButtonsInSight) {
  ui::testing::ScriptedUi script;
  for (const ui::DialogTemplate* entry : ui::installedTemplates()) {
    SCOPED_TRACE("dialog " + std::to_string(entry->id));
    script->onAnyDialog([&](ui::Dialog& dialog) {
      const ui::Dialog::Window* window = ui::Dialog::Window::of(dialog);
      ASSERT_NE(window, nullptr);
      const QSize room = ui::roomOnScreen(window->widget);
      EXPECT_LE(window->widget->width(), room.width());
      EXPECT_LE(window->widget->height(), room.height());
      for (int id : {ui::IdOk, ui::IdCancel}) {
        const ui::Dialog::Window::Control* button = window->find(id);
        if (!button || button->widget->isHidden()) continue;
        const QRect shown(button->widget->mapTo(window->widget, QPoint(0, 0)), button->widget->size());
        EXPECT_TRUE(window->widget->rect().contains(shown)) << "button " << id;
      }
      EXPECT_EQ(ui::layoutProblems(dialog), std::vector<std::string>{});
      dialog.endDialog(ui::IdCancel);
    });
    ui::Dialog(entry->id).doModal();
  }
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, TemplatesAtScale, ::testing::Values(1.0, 1.25));

// Every push button in sight in a dialog has an underlined letter, and no two buttons in sight
// share one; later templates are held to it too.
TEST(Templates, EveryButtonInSightHasALetterOfItsOwn) {
  ui::testing::ScriptedUi script;
  for (const ui::DialogTemplate* entry : ui::installedTemplates()) {
    SCOPED_TRACE("dialog " + std::to_string(entry->id));
    script->onAnyDialog([&](ui::Dialog& dialog) {
      EXPECT_EQ(testenv::mnemonicProblems(ui::Dialog::Window::of(dialog)->widget), std::vector<std::string>{});
      dialog.endDialog(ui::IdCancel);
    });
    ui::Dialog(entry->id).doModal();
  }
}

// Each menu of the console: every item has a letter, none twice in one menu.
TEST(Templates, TheConsoleMenusHaveALetterForEveryItem) {
  std::map<QChar, QString> owners;
  std::string menu;
  for (const ui::MenuRow& row : res::consoleMenu.rows) {
    if (row.kind == ui::MenuRowKind::Separator) continue;
    const QString text = QString::fromUtf8(row.text);
    if (row.kind == ui::MenuRowKind::Popup) {
      owners.clear();
      menu = row.text;
      continue;
    }
    SCOPED_TRACE(menu);
    const QChar letter = testenv::markedLetter(text);
    EXPECT_FALSE(letter.isNull()) << row.text;
    EXPECT_TRUE(owners.emplace(letter, text).second) << row.text;
  }
}

}  // namespace
