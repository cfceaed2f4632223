/*
 * Checks that a button bar passes its clicks on to the dialog that owns it, and that it gives its
 * buttons their tool tips. Two panels are created inside one scripted owner, which records the
 * command ids it receives; one panel overrides the exit step, so the record shows which clicks
 * were forwarded and which were kept.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/SampleIds.h"
#include "settings/CommandPanel.h"

namespace {

using ui::ControlKind;

const ui::ControlRow barRows[] = {
    {1000, ControlKind::PushButton, "Settings", 0, 0, 50, 14},
    {1, ControlKind::PushButton, "Switch view", 0, 16, 50, 14},
    {1244, ControlKind::PushButton, "==", 0, 32, 24, 14},
    {1242, ControlKind::PushButton, "------", 26, 32, 24, 14},
    {2, ControlKind::PushButton, "Exit", 0, 48, 50, 14},
};
const ui::DialogTemplate bar{77100, "", 54, 64, barRows};

// The registered templates and the button bar of these tests.
struct WithBar {
  // The set in force is remembered before the bar is added, so the destructor can put back just
  // what was there.
  WithBar() : saved(ui::installedTemplates()) {
    all.assign(saved.begin(), saved.end());
    all.push_back(&bar);
    ui::installTemplates(all);
  }
  ~WithBar() { ui::installTemplates(saved); }
  std::span<const ui::DialogTemplate* const> saved;
  std::vector<const ui::DialogTemplate*> all;
};

class Owner : public ui::Dialog {
 public:
  Owner() : ui::Dialog(tpl::sampleDialog::templateId) {}
  // Keeps the ids in order of arrival, so a lost, doubled or reordered click shows up in the
  // comparison.
  void onCommand(int id, ui::Notify) override { clicks.push_back(id); }
  std::vector<int> clicks;
};

class QuietExit : public CommandPanel {
 public:
  using CommandPanel::CommandPanel;
  void onExit() override { exits++; }
  int exits = 0;
};

TEST(CommandPanel, ForwardsItsButtonsToItsParent) {
  WithBar templates;
  ui::testing::ScriptedUi script;
  Owner owner;
  CommandPanel panel(bar.id, &owner);
  QuietExit quiet(bar.id, &owner);
  script->onDialog(tpl::sampleDialog::templateId, [&](ui::Dialog&) {
    ASSERT_TRUE(panel.create(owner));
    ASSERT_TRUE(quiet.create(owner));
    for (int id : {1244, 1242, 1000, 1, 2}) panel.clickButton(id);
    quiet.clickButton(2);
    quiet.clickButton(1);
    EXPECT_TRUE(panel.hasWindow());  // its OK and Cancel buttons do not end it
    // Handles what the clicks left in the Qt queue while both panels and their owner still exist.
    QCoreApplication::processEvents();
    owner.endDialog(ui::IdOk);
  });
  owner.doModal();
  // The first five come from panel, the last 1 from quiet. The 2 clicked on quiet is missing, as
  // its onExit counts the click and sends nothing on.
  EXPECT_EQ(owner.clicks, (std::vector<int>{1244, 1242, 1000, 1, 2, 1}));
  EXPECT_EQ(quiet.exits, 1);
  EXPECT_EQ(panel.toolTipText(1244), "Rearrange this window and its controls");
  EXPECT_EQ(panel.toolTipText(1242), "Rearrange this window and its controls");
  EXPECT_EQ(panel.toolTipText(1000), "Modify parameters and configuration settings");
  EXPECT_EQ(panel.toolTipText(1), "Switch to Orvane's projectview");
  EXPECT_EQ(panel.toolTipText(2), "Terminate Orvane (Ctrl+Q)");
  EXPECT_TRUE(panel.toolTipsEnabled());
}

}  // namespace
