/*
 * Tests three settings values that are tied to live windows: a choice shown in a list with an edit
 * box, a command line shown in a field, and a window's position. The fixture adds two small
 * templates to the program's own and shows the page inside a scripted modal frame, since controls
 * can be driven just while their window exists. The test bodies change either the control or the
 * value, check that the other side follows, and check that the stored value remains once the
 * window is gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/Templates.h"
#include "settings/OptionChoice.h"
#include "settings/OptionDialog.h"
#include "settings/WindowPosition.h"
#include "tools/FileForSubprocess.h"

using ui::ControlKind;

namespace {

constexpr int pageId = 9301;
constexpr int frameId = 9302;
const ui::ControlRow pageRows[] = {
    {1028, ControlKind::DropList, "", 7, 7, 80, 80},
    {1122, ControlKind::Edit, "", 95, 7, 60, 14},
    {1269, ControlKind::DropList, "", 7, 30, 80, 80},
    {1000, ControlKind::Edit, "", 7, 52, 200, 14},
};
const ui::DialogTemplate pageTemplate{pageId, "", 220, 80, pageRows};
const ui::ControlRow frameRows[] = {{1, ControlKind::DefPushButton, "OK", 7, 7, 50, 14}};
const ui::DialogTemplate frameTemplate{frameId, "Frame", 120, 40, frameRows};

// The program's templates and two of these tests, while the fixture lives.
class BoundValues : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const ui::DialogTemplate* t : ui::installedTemplates()) all.push_back(t);
    all.push_back(&pageTemplate);
    all.push_back(&frameTemplate);
    // The list is a member, so it outlives the test body; TearDown installs the program's own set
    // before the fixture and its list are destroyed.
    ui::installTemplates(all);
  }
  void TearDown() override { tpl::installTemplates(); }

  // Runs `body` while the page is shown inside a modal frame.
  void withPage(const std::function<void()>& body) {
    // The handler runs from within doModal, and a failed ASSERT leaves just the lambda it stands
    // in. The flag shows that the handler was called and got past the body.
    bool ran = false;
    script->onDialog(frameId, [&](ui::Dialog& frame) {
      ASSERT_TRUE(page.create(frame));
      // The positions count below: "1.2" is entry 2 and "User-defined" is entry 6.
      for (const char* item : {"Default", "1.1", "1.2", "1.3", "1.4", "1.5", "User-defined"})
        page.addString(1028, item);
      for (const char* item : {"Pre-JDK 1.4", "JDK 1.4", "JDK 1.5"}) page.addString(1269, item);
      body();
      page.destroy();
      ran = true;
      frame.endDialog(ui::IdOk);
    });
    ui::Dialog frame(frameId);
    frame.doModal();
    EXPECT_TRUE(ran);
  }

  std::vector<const ui::DialogTemplate*> all;
  ui::testing::ScriptedUi script;
  OptionDialog page{pageId, nullptr};
};

TEST_F(BoundValues, ChoiceKeepsListAndEditBoxInStep) {
  withPage([&] {
    OptionChoice target(OptionChoice::targetVersion, "1.7");
    target.attach(&page);
    // "1.7" is not in the list, so attaching selects entry 6 and hands the text to the edit box.
    EXPECT_EQ(page.curSel(1028), 6);
    EXPECT_TRUE(page.isItemEnabled(1122));
    EXPECT_EQ(page.itemText(1122), "1.7");

    // The user types another version: the stored text follows the edit box.
    page.typeText(1122, "1.8");
    EXPECT_EQ(target.toString(), "1.8");
    EXPECT_EQ(target.optionText(), "-target 1.8");

    // The test reports the new selection itself through onListChanged. A listed version needs no
    // typed text, so the edit box is emptied and disabled.
    page.setCurSel(1028, 2);
    target.onListChanged();
    EXPECT_EQ(target.toString(), "1.2");
    EXPECT_FALSE(page.isItemEnabled(1122));
    EXPECT_EQ(page.itemText(1122), "");
    EXPECT_EQ(target.optionTextOfSelection(), "-target 1.2");

    // Entry 0 is stored as empty text, which yields no option at all instead of "-target Default".
    page.setCurSel(1028, 0);
    target.onListChanged();
    EXPECT_EQ(target.toString(), "");
    EXPECT_EQ(target.optionText(), "");

    // Choosing entry 6 must keep the text set just before, not clear it.
    target.fromString("1.9");
    target.choose(6);
    EXPECT_TRUE(page.isItemEnabled(1122));
    EXPECT_EQ(target.toString(), "1.9");

    OptionChoice jdk(OptionChoice::jdkVersion, "1.4");
    jdk.attach(&page);
    // The stored "1.4" is matched to the longer label "JDK 1.4", entry 1; select(2) goes the other
    // way and stores "1.5".
    EXPECT_EQ(page.curSel(1269), 1);
    jdk.select(2);
    EXPECT_EQ(jdk.toString(), "1.5");
    EXPECT_EQ(page.curSel(1269), 2);
    jdk.showCurrent();
    EXPECT_EQ(page.curSel(1269), 2);

    // Without its window the page no longer speaks for the value.
    target.fromString("1.9");
    page.destroy();
    EXPECT_EQ(target.toString(), "1.9");
  });
}

TEST_F(BoundValues, RunTargetReadsAndShowsItsField) {
  withPage([&] {
    // The quotes keep the blank inside the path. What follows them stays one argument, "-x 5", and
    // is not split again.
    page.setItemText(1000, "\"/My Files/A.class\" -x 5");
    FileForSubprocess target(page, 1000);
    EXPECT_EQ(target.name().path(), "/My Files/A.class");
    ASSERT_EQ(target.argumentCount(), 1);
    EXPECT_EQ(target.argument(0), "-x 5");

    // A field of blanks means no target and drops the arguments too, yet the path read before
    // stays available.
    page.setItemText(1000, "   ");
    target.readField();
    EXPECT_TRUE(target.isEmpty());
    EXPECT_EQ(target.argumentCount(), 0);
    EXPECT_EQ(target.previousPath(), "/My Files/A.class");

    target.setPath("/p q/B.class");
    target.showInField();
    EXPECT_EQ(page.itemText(1000), "\"/p q/B.class\"");
    // A text passed in is shown in place of the target's own path.
    const std::string text = "shown";
    target.showInField(&text);
    EXPECT_EQ(page.itemText(1000), "shown");

    FileForSubprocess unbound("/a/B.java");
    unbound.readField();
    EXPECT_EQ(unbound.name().path(), "/a/B.java");
  });
}

TEST_F(BoundValues, WindowPositionFollowsTheMainWindow) {
  WindowPosition position;
  bool checked = false;
  script->onDialog(frameId, [&](ui::Dialog& frame) {
    position.setWindow(&frame);
    // Undefined: a window that has its place keeps it, and that is what is stored.
    const int x = frame.frameX(), y = frame.frameY();
    position.apply();
    ASSERT_TRUE(frame.framePlaced());
    EXPECT_EQ(frame.frameX(), x);
    EXPECT_EQ(position.toString(), std::to_string(x) + ";" + std::to_string(y));
    EXPECT_FALSE(position.hasMoved());
    frame.moveFrame(frame.frameX() + 30, frame.frameY() + 20);
    // hasMoved compares the window with the stored place. toString does more than format: it takes
    // over the new place, so the next hasMoved is false.
    EXPECT_TRUE(position.hasMoved());
    EXPECT_EQ(position.toString(), std::to_string(frame.frameX()) + ";" + std::to_string(frame.frameY()));
    EXPECT_FALSE(position.hasMoved());
    position.fromString("50;60");
    position.apply();
    EXPECT_EQ(frame.frameX(), 50);
    EXPECT_EQ(frame.frameY(), 60);
    checked = true;
    frame.endDialog(ui::IdOk);
  });
  ui::Dialog frame(frameId);
  EXPECT_EQ(frame.doModal(), ui::IdOk);
  EXPECT_TRUE(checked);
  // Without its window the stored position stays.
  EXPECT_FALSE(position.hasMoved());
  EXPECT_EQ(position.toString(), "50;60");
}

}  // namespace
