/*
 * Builds a frame window from small menu, toolbar and accelerator tables and checks the way of a
 * command through it. A command is offered to the active view first and then to the frame; the
 * target that claims it decides whether it is enabled and is the one that runs it. The fixture
 * shows the frame with a focusable client, and its ScriptedUi records the end of the process
 * instead of carrying it out.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <vector>

#include "platform/ui/FrameWindow.h"
#include "platform/ui/ScriptedInterface.h"

using ui::MenuRowKind;

namespace {

// The client: a widget that takes the focus and records the keys that reach it.
struct KeyRecorder : QWidget {
  KeyRecorder() { setFocusPolicy(Qt::StrongFocus); }
  void keyPressEvent(QKeyEvent* event) override { keys += event->text(); }
  QString keys;
};

enum : int { Open = 1, Hidden = 2, Copy = 3, Unclaimed = 4, Play = 5, Locked = 6 };

// A Popup row starts a menu that holds the rows after it up to the next Popup: "&File" gets Open,
// Locked, a separator and Unclaimed, and "&Edit" gets Copy. The extra true on Locked keeps it
// disabled until the first update.
const ui::MenuRow rows[] = {
    {MenuRowKind::Popup, "&File"},
    {MenuRowKind::Item, "Open", Open},
    {MenuRowKind::Item, "Locked", Locked, true},
    {MenuRowKind::Separator, nullptr},
    {MenuRowKind::Item, "Unclaimed", Unclaimed},
    {MenuRowKind::Popup, "&Edit"},
    {MenuRowKind::Item, "Copy\tCtrl+C", Copy},
};
const ui::MenuTemplate menu{1, rows};
// Command 0 makes a separator, so the three rows give three actions with the separator at index 1.
const ui::ToolBarButton buttons[] = {{Play, "Play it", ":/icons/run.svg"}, {0}, {Open, "Open it", ":/icons/list.svg"}};
const ui::ToolBarTemplate toolBar{2, 16, 15, buttons};
// Shift+Insert leads to a command that no target here claims, which tests that such a key is
// consumed without running anything.
const ui::Accelerator keys[] = {{'C', ui::modifier::Ctrl, Copy}, {ui::key::Insert, ui::modifier::Shift, Unclaimed}};
const ui::AcceleratorTable accelerators{3, keys};

// A target that claims some commands, with an enabled state each, and records what it runs.
struct Target : ui::CommandTarget {
  // A missing command is not claimed and the search goes on to the next target; one mapped to
  // false is claimed but disabled, which ends the search.
  std::map<int, bool> claimed;
  std::vector<int> ran;
  bool onUpdateCommand(int command, ui::CommandState& state) override {
    auto found = claimed.find(command);
    if (found == claimed.end()) return false;
    state.enabled = found->second;
    return true;
  }
  void onCommand(int command) override { ran.push_back(command); }
};

// The frame is a command target itself. Both calls are forwarded to a Target, so that tests can
// compare what the frame ran with what the view ran.
class TestFrame : public ui::FrameWindow {
 public:
  TestFrame() : ui::FrameWindow(menu, accelerators) {}
  Target own;
  bool onUpdateCommand(int command, ui::CommandState& state) override { return own.onUpdateCommand(command, state); }
  void onCommand(int command) override { own.onCommand(command); }
};

class FrameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The frame claims and enables all commands but Unclaimed, while the view claims none until a
    // test says so.
    frame.own.claimed = {{Open, true}, {Copy, true}, {Play, true}, {Locked, true}, {Hidden, true}};
    frame.setClient(client);
    frame.setActiveView(&view);
    frame.show();
    // Keyboard focus takes effect only in an active window, so no test may send keys before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.window()));
  }
  QMainWindow* window() { return static_cast<QMainWindow*>(frame.window()); }
  QAction* menuAction(int popup, const QString& text) {
    QMenu* m = window()->menuBar()->actions().at(popup)->menu();
    for (QAction* a : m->actions())
      if (a->text() == text) return a;
    return nullptr;
  }
  bool enabledAfterOpening(int popup, const QString& text) {
    QMenu* m = window()->menuBar()->actions().at(popup)->menu();
    // Qt emits this signal just before a menu is shown. Emitting it by hand runs the update
    // handlers without putting a popup on the screen.
    Q_EMIT m->aboutToShow();
    return menuAction(popup, text)->isEnabled();
  }

  // Declared before the frame, the script is built first and destroyed last, so it covers the
  // frame's whole life.
  ui::testing::ScriptedUi script;
  TestFrame frame;
  Target view;
  KeyRecorder* client = new KeyRecorder;
};

}  // namespace

TEST_F(FrameWindowTest, MenuComesFromItsTable) {
  QList<QAction*> bar = window()->menuBar()->actions();
  ASSERT_EQ(bar.size(), 2);
  EXPECT_EQ(bar[0]->text(), "&File");
  QStringList items;
  for (QAction* a : bar[0]->menu()->actions()) items << (a->isSeparator() ? "|" : a->text());
  EXPECT_EQ(items, QStringList({"Open", "Locked", "|", "Unclaimed"}));
  EXPECT_FALSE(menuAction(0, "Locked")->isEnabled()) << "disabled until the first update";
  // The action carries its command id as data.
  EXPECT_EQ(menuAction(1, "Copy\tCtrl+C")->data().toInt(), Copy);
}

TEST_F(FrameWindowTest, UpdateHandlersEnableMenuItemsAsTheMenuOpens) {
  EXPECT_TRUE(enabledAfterOpening(0, "Locked"));
  EXPECT_FALSE(enabledAfterOpening(0, "Unclaimed")) << "no target claims it";
  frame.own.claimed[Open] = false;
  EXPECT_FALSE(enabledAfterOpening(0, "Open"));
  // A disabled command is refused when it is executed directly too, not just greyed out in the
  // menu.
  EXPECT_FALSE(frame.execute(Open));
  EXPECT_TRUE(frame.own.ran.empty());
}

TEST_F(FrameWindowTest, TheActiveViewIsAskedFirst) {
  // View and frame both claim Copy now, so the empty record of the frame shows that the search
  // stopped at the view.
  view.claimed[Copy] = true;
  menuAction(1, "Copy\tCtrl+C")->trigger();
  EXPECT_EQ(view.ran, std::vector<int>{Copy});
  EXPECT_TRUE(frame.own.ran.empty());

  // A view that disables a command it claims keeps the frame from running it.
  view.claimed[Copy] = false;
  EXPECT_FALSE(frame.execute(Copy));
  // Without an active view the frame's own claim counts again, and there Copy is still enabled.
  frame.setActiveView(nullptr);
  EXPECT_TRUE(frame.execute(Copy));
  EXPECT_EQ(frame.own.ran, std::vector<int>{Copy});
}

TEST_F(FrameWindowTest, AcceleratorsRunEnabledCommandsOnly) {
  view.claimed[Copy] = true;
  QTest::keyClick(client, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(view.ran, std::vector<int>{Copy});
  // From here on Copy is claimed but disabled and Shift+Insert has no claimant, so neither key may
  // add to the one Copy already recorded.
  view.claimed[Copy] = false;
  QTest::keyClick(client, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(client, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(view.ran, std::vector<int>{Copy});
  EXPECT_TRUE(frame.own.ran.empty());
  EXPECT_EQ(client->keys, "") << "the keys went to the accelerators, not the client";
}

TEST_F(FrameWindowTest, ToolBarButtonsRunTheirCommandsAndShowTheirTips) {
  EXPECT_FALSE(frame.hasToolBar());
  frame.addToolBar(toolBar);
  ASSERT_TRUE(frame.hasToolBar());
  auto* bar = window()->findChild<QToolBar*>();
  QList<QAction*> actions = bar->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_TRUE(actions[1]->isSeparator());
  EXPECT_EQ(actions[0]->toolTip(), "Play it");
  EXPECT_FALSE(actions[0]->icon().isNull());
  // Index 2 is Open and index 0 is Play; clicking them in reverse order shows that each button
  // runs its own command.
  QTest::mouseClick(bar->widgetForAction(actions[2]), Qt::LeftButton);
  QTest::mouseClick(bar->widgetForAction(actions[0]), Qt::LeftButton);
  EXPECT_EQ(frame.own.ran, (std::vector<int>{Open, Play}));

  // Buttons follow their update handlers after input.
  frame.own.claimed[Play] = false;
  // X is no accelerator. It serves as plain input, after which the buttons are brought up to date.
  QTest::keyClick(client, Qt::Key_X);
  // The update comes after the key has been handled, so the event loop has to turn before the
  // button is read.
  QTest::qWait(0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(actions[0]->isEnabled());
}

TEST_F(FrameWindowTest, ClosingTheWindowEndsTheProcess) {
  window()->close();
  EXPECT_EQ(script->texts(ui::testing::Record::Kind::EndProcess), std::vector<std::string>{"0"});
}

TEST_F(FrameWindowTest, TheClientOutlivesTheFrameWithoutParent) {
  // A QPointer turns null when its object is deleted, so it can tell whether the inner frame's
  // destructor took the client with it.
  QPointer<KeyRecorder> kept = client;
  {
    TestFrame other;
    other.setClient(client);
  }
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->parent(), nullptr);
  // With no parent left, no widget would delete the client.
  delete client;
}
