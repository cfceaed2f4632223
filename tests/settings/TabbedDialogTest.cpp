/*
 * Runs a two-tab dialog against a scripted user interface to check how pages are shown and hidden
 * and how a page passes commands up to its parents. SampleTabbed owns both pages, registers them
 * while it is constructed and keeps the command ids that reach it. The checks that need windows
 * execute inside the scripted modal run. Forwarded commands are posted, so they arrive once Qt's
 * event queue is processed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/SampleIds.h"
#include "settings/OptionPage.h"
#include "settings/TabbedDialog.h"

namespace {

constexpr int Tabs = 120;

// A page of the sample that records what reaches it.
class GeneralPage : public OptionPage {
 public:
  explicit GeneralPage(ui::Dialog* parent) : OptionPage(tpl::sampleGeneralPage::templateId, nullptr, nullptr, parent) {}
  bool onInitDialog() override {
    setBindings(bindings);
    return OptionPage::onInitDialog();
  }
  void onCommand(int id, ui::Notify code) override {
    if (id == 131 && code == ui::Notify::Clicked) forwardCommand(code, id, levels);
  }
  // One less than the number of steps a forwarded command climbs: 0 stops at the tab control, 1
  // reaches the dialog.
  int levels = 1;
  std::string folder;
  ControlBinding bindings[2] = {ControlBinding::textOf(130, &folder), ControlBinding::end()};
};

class SampleTabbed : public TabbedDialog {
 public:
  explicit SampleTabbed(int initial, bool withPaths = true)
      : TabbedDialog(tpl::sampleTabbed::templateId, Tabs, nullptr, nullptr, initial, nullptr) {
    // The member pages are already constructed when this body runs, so their addresses are valid
    // here. The all-null row closes the list.
    const PageRecord records[] = {{0, "General", tpl::sampleGeneralPage::templateId, &general},
                                  {1, "Paths", tpl::samplePathsPage::templateId, withPaths ? &paths : nullptr},
                                  {0, nullptr, 0, nullptr}};
    addPages(records);
  }
  void onCommand(int id, ui::Notify code) override {
    // Recorded before the tab check, so picking a tab adds 120 to the list too.
    commands.push_back(id);
    if (id == Tabs && code == ui::Notify::SelChange) showSelectedPage();
  }
  GeneralPage general{this};
  OptionPage paths{tpl::samplePathsPage::templateId, nullptr, nullptr, this};
  std::vector<int> commands;
};

// The action has to be registered before doModal starts, and endDialog after it lets the modal run
// finish.
void run(SampleTabbed& dialog, std::function<void()> action) {
  ui::testing::ScriptedUi script;
  script->onDialog(tpl::sampleTabbed::templateId, [&](ui::Dialog&) {
    action();
    dialog.endDialog(ui::IdOk);
  });
  dialog.doModal();
}

TEST(TabbedDialog, ShowsTheInitialPageAndHidesThePageShownBefore) {
  SampleTabbed dialog(1);
  run(dialog, [&] {
    EXPECT_EQ(dialog.tabCount(Tabs), 2);
    EXPECT_EQ(dialog.tabCurSel(Tabs), 1);
    EXPECT_EQ(dialog.shownIndex(), 1);
    EXPECT_TRUE(dialog.paths.isWindowVisible());
    EXPECT_FALSE(dialog.general.isWindowVisible());
    // Pages sit at their position inside the tab control.
    EXPECT_EQ(dialog.general.windowRect().left, 10);
    EXPECT_EQ(dialog.general.windowRect().top, 28);

    dialog.chooseItem(Tabs, 0);  // the user picks the first tab
    EXPECT_TRUE(dialog.general.isWindowVisible());
    EXPECT_FALSE(dialog.paths.isWindowVisible());
    dialog.selectPage(1);
    EXPECT_TRUE(dialog.paths.isWindowVisible());
    EXPECT_FALSE(dialog.general.isWindowVisible());
    dialog.selectPage(7);  // refused by the tab control: nothing changes
    EXPECT_EQ(dialog.shownIndex(), 1);
  });
}

TEST(TabbedDialog, AMissingPageIndexIsFatal) {
  ui::testing::ScriptedUi script;
  SampleTabbed dialog(0);
  EXPECT_EQ(dialog.pageAt(1), &dialog.paths);
  EXPECT_EQ(dialog.pageAt(5), nullptr);
  // The scripted interface records the fatal message and the process end instead of carrying them
  // out, so pageAt returns null and the test goes on.
  EXPECT_EQ(script->records(), (std::vector<ui::testing::Record>{{ui::testing::Record::Kind::Message,
                                                                  "Fatal error: Can't find dialog page for index 5"},
                                                                 {ui::testing::Record::Kind::EndProcess, "0"}}));
}

TEST(TabbedDialog, ATabWithoutPageShowsNothing) {
  SampleTabbed dialog(0, false);
  run(dialog, [&] {
    dialog.chooseItem(Tabs, 1);
    // The index follows the chosen tab even though no page belongs to it; the record held null, so
    // paths never got a window.
    EXPECT_EQ(dialog.shownIndex(), 1);
    EXPECT_FALSE(dialog.general.isWindowVisible());
    EXPECT_FALSE(dialog.paths.hasWindow());
  });
}

TEST(OptionPage, ForwardsCommandsUpThePageChain) {
  SampleTabbed dialog(0);
  run(dialog, [&] {
    dialog.general.clickButton(131);  // two steps up: past the tab control to the dialog
    EXPECT_TRUE(dialog.commands.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.commands, (std::vector<int>{131}));
    dialog.general.levels = 0;  // one step up is the tab control, which handles no commands
    dialog.general.clickButton(131);
    dialog.general.levels = 9;  // beyond the top: nothing is posted
    dialog.general.clickButton(131);
    // The queue is emptied before the check, so a command posted by either click would show up as
    // a second 131.
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.commands, (std::vector<int>{131}));
  });
}

}  // namespace
