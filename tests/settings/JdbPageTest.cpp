/*
 * Acts on the page as a user would: three modifier boxes choose which group of function key texts
 * the fields show, and a switch of group keeps what was typed. The action handed to host.run holds
 * the clicks and the checks that need the open page. storeSettings then writes to the global
 * settings, which the checks after the run read. As the tests share those settings, the fixture
 * resets them before and after each one.
 */
#include <gtest/gtest.h>

#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/JdbPageIds.h"
#include "settings/JdbPage.h"
#include "settings/Settings.h"
#include "support/PageHost.h"

namespace {

namespace id = tpl::jdbPage;

class JdbPageTest : public ::testing::Test {
 protected:
  void SetUp() override { theSettings().resetAll(); }
  void TearDown() override { theSettings().resetAll(); }

  ui::testing::ScriptedUi script;
  PageHost host;
  // Takes the address of host, so host has to be declared before it and is destroyed after it.
  JdbPage page{&host};
};

TEST_F(JdbPageTest, ShowsTheGroupOfNoModifierWithAllKeysEnabled) {
  host.run(*script, page, [&] {
    EXPECT_EQ(page.modifier(), 0);
    for (int box : {id::shift, id::ctrl, id::alt}) EXPECT_FALSE(page.isChecked(box));
    EXPECT_TRUE(page.isChecked(id::jdbLaunch));
    for (int key = 0; key < FunctionKeys::keyCount; ++key) {
      EXPECT_EQ(page.itemText(id::keyFields[key]), theSettings().FUNCTIONKEYS.entry(key, 0)) << key;
      EXPECT_TRUE(page.isItemEnabled(id::keyFields[key])) << key;
    }
    EXPECT_EQ(page.itemText(id::functionKeys), "cont\\n");
  });
}

TEST_F(JdbPageTest, ModifierBoxesSwitchGroupsAndKeepWhatWasTyped) {
  // The box is checked by default; starting from 0 makes the click below turn it on.
  theSettings().JDB_LAUNCH = 0;
  host.run(*script, page, [&] {
    page.typeText(id::functionKeys, "run\\n");
    page.clickButton(id::jdbLaunch);  // kept across the switches of group
    page.clickButton(id::shift);
    EXPECT_EQ(page.modifier(), 1);
    EXPECT_EQ(page.itemText(id::functionKeys), "");
    EXPECT_EQ(page.itemText(id::keyF9), "untrace methods\\n");
    page.typeText(id::functionKeys, "print x;y\\n");  // the separator is escaped in the value
    page.clickButton(id::shift);
    EXPECT_EQ(page.modifier(), 0);
    EXPECT_EQ(page.itemText(id::functionKeys), "run\\n");
    EXPECT_TRUE(page.isChecked(id::jdbLaunch));

    // Every combination names its group: Ctrl 2, Alt 4, and their sums; F6 stays enabled under Alt.
    page.clickButton(id::ctrl);
    EXPECT_EQ(page.modifier(), 2);
    EXPECT_EQ(page.itemText(id::keyF6), "monitor\\n");
    page.clickButton(id::alt);
    // Ctrl is still checked, so Alt adds to it: 2 + 4 = 6. Clicking Ctrl again takes the 2 off.
    EXPECT_EQ(page.modifier(), 6);
    page.clickButton(id::ctrl);
    EXPECT_EQ(page.modifier(), 4);
    EXPECT_EQ(page.itemText(id::keyF6), "monitor ");
    EXPECT_TRUE(page.isItemEnabled(id::keyF6));
    page.clickButton(id::shift);
    EXPECT_EQ(page.modifier(), 5);
    EXPECT_TRUE(page.isItemEnabled(id::keyF6));
    page.storeSettings();
  });
  const FunctionKeys& keys = theSettings().FUNCTIONKEYS;
  // entry takes the key's index, then the group. F6 is 1, F9 is 4 and F12 is 7: the key's number
  // less 5.
  EXPECT_EQ(keys.entry(0, 0), "run\\n");
  EXPECT_EQ(keys.entry(0, 1), "print x;y\\n");
  EXPECT_EQ(keys.entry(1, 0), "monitor list\\n");  // untouched entries stay
  EXPECT_EQ(keys.entry(4, 1), "untrace methods\\n");
  EXPECT_EQ(keys.entry(1, 4), "monitor ");
  EXPECT_EQ(theSettings().JDB_LAUNCH, 1);
}

TEST_F(JdbPageTest, StoresTheFieldsShownWithoutAModifierClick) {
  host.run(*script, page, [&] {
    page.clickButton(id::alt);
    page.typeText(id::keyF12, "threads\\n");
    // No modifier click follows the typing, so storing itself has to take over the fields on
    // display.
    page.storeSettings();
  });
  EXPECT_EQ(theSettings().FUNCTIONKEYS.entry(7, 4), "threads\\n");
  EXPECT_EQ(theSettings().FUNCTIONKEYS.entry(0, 4), "lock ");
}

}  // namespace
