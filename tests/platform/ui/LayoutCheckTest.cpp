/*
 * Opens dialogs from their templates and collects what ui::layoutProblems says about them. One
 * suite runs the installed templates at three font scales, another test looks for ids given twice,
 * and the last one feeds in a crowded template to prove that the check reports an overlap.
 * Scripted actions close each dialog from inside doModal, so no test waits for a user.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/ScriptedInterface.h"
#include "support/FontScale.h"

namespace {

// Every registered template, at the usual font sizes of desktops: nothing cut off, nothing on
// top of anything else.
class EveryTemplate : public testenv::AtFontScale {};

TEST_P(EveryTemplate, ShowsAllTextWithoutOverlaps) {
  ui::testing::ScriptedUi script;
  std::vector<std::string> problems;
  // The action runs while the dialog is open, when its controls have their real sizes. It must end
  // the dialog so that doModal returns to the loop.
  script->onAnyDialog([&](ui::Dialog& dialog) {
    for (const std::string& problem : ui::layoutProblems(dialog)) problems.push_back(problem);
    dialog.endDialog(ui::IdCancel);
  });
  // With no templates installed the loop would check nothing and the test would pass.
  ASSERT_FALSE(ui::installedTemplates().empty());
  for (const ui::DialogTemplate* entry : ui::installedTemplates()) {
    ui::Dialog dialog(entry->id);
    EXPECT_EQ(dialog.doModal(), ui::IdCancel) << entry->id;
  }
  std::string all;
  for (const std::string& problem : problems) all += problem + "\n";
  EXPECT_TRUE(problems.empty()) << all;
  EXPECT_TRUE(script->unanswered().empty());
}

INSTANTIATE_TEST_SUITE_P(ScaleFactors, EveryTemplate, ::testing::Values(1.0, 1.25, 2.0));

// A control is addressed by its id, a template by its own: an id given twice hides a control.
TEST(Templates, EachHasAnIdOfItsOwnAndOneControlPerId) {
  std::set<int> templates;
  for (const ui::DialogTemplate* entry : ui::installedTemplates()) {
    EXPECT_TRUE(templates.insert(entry->id).second) << "template " << entry->id;
    std::set<int> controls;
    // IdStatic is left out because several controls may share it; insert reports false for an id
    // already in the set.
    for (const ui::ControlRow& row : entry->controls)
      if (row.id != ui::IdStatic) {
        EXPECT_TRUE(controls.insert(row.id).second) << entry->id << ": control " << row.id;
      }
  }
}

// The check itself finds what it looks for.
const ui::ControlRow crowdedRows[] = {
    {1, ui::ControlKind::PushButton, "A button with a long text", 5, 5, 20, 14},
    {2, ui::ControlKind::CheckBox, "Overlapping", 5, 10, 60, 10},
    {-1, ui::ControlKind::GroupBox, " Holds ", 120, 5, 60, 40},
    {3, ui::ControlKind::CheckBox, "Inside", 125, 15, 50, 10},
};
// Read as position and size, control 1 covers x 5 to 25 and y 5 to 19, and control 2 starts at x
// 5, y 10, so they collide. "Inside" covers x 125 to 175 and y 15 to 25, within the group box's
// 120 to 180 and 5 to 45, which is allowed.
const ui::DialogTemplate crowded{77001, "Crowded", 190, 50, crowdedRows};

TEST(LayoutCheck, ReportsOverlapsButNotGroupBoxContents) {
  const ui::DialogTemplate* const mine[] = {&crowded};
  auto saved = ui::installedTemplates();
  ui::installTemplates(mine);
  ui::testing::ScriptedUi script;
  std::vector<std::string> problems;
  script->onDialog(crowded.id, [&](ui::Dialog& dialog) {
    problems = ui::layoutProblems(dialog);
    dialog.endDialog(ui::IdOk);
  });
  ui::Dialog dialog(crowded.id);
  dialog.doModal();
  // The template list is shared by the whole process. It is restored before the assertions,
  // because a failing ASSERT leaves the test at once.
  ui::installTemplates(saved);
  ASSERT_EQ(problems.size(), 1u);
  // The report shortens the button's 25 characters to 24.
  EXPECT_EQ(problems[0], "dialog 77001: control 1 \"A button with a long tex\" overlaps control 2 \"Overlapping\"");
}

}  // namespace
