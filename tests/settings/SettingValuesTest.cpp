/*
 * Tests three setting values that are kept as text: a window position, a panel layout and the
 * function key commands. Most tests load a known good value first and then the text under test, so
 * a value left over from before would show up. They also pin what malformed text and positions out
 * of range give, and that text written by one object can be read by another.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "settings/FunctionKeys.h"
#include "settings/PanelLayout.h"
#include "settings/WindowPosition.h"

namespace {

TEST(WindowPosition, TextFormAndUndefinedFields) {
  // Needs at least two fields. Each is read as a leading number: " 12abc" gives 12, "x" gives 0, a
  // negative gives 0, a number too large gives 2147483647, and a third field is dropped.
  struct Case {
    const char* text;
    bool defined;
    const char* back;
  } cases[] = {{"", false, ""},
               {"120", false, ""},
               {"120;80", true, "120;80"},
               {" 12abc;+7", true, "12;7"},
               {"x;y", true, "0;0"},
               {"-5;3", true, "0;3"},
               {"1;2;3", true, "1;2"},
               {"1]", false, ""},
               {"99999999999;1", true, "2147483647;1"}};
  for (const Case& c : cases) {
    WindowPosition position;
    // A defined position first, so that "" or "120" must clear it and not merely leave it alone.
    position.fromString("7;7");
    position.fromString(c.text);
    EXPECT_EQ(position.defined(), c.defined) << c.text;
    EXPECT_EQ(position.toString(), c.back) << c.text;
  }
}

TEST(WindowPosition, NegativeFieldReadsAsZeroAndUndefinedThrows) {
  WindowPosition position;
  // A new position is undefined, and reading it throws instead of giving a number.
  EXPECT_THROW(position.getX(), WindowPosition::UndefinedE);
  EXPECT_THROW(position.getY(), WindowPosition::UndefinedE);
  position.fromString("-40;15");
  EXPECT_EQ(position.getX(), 0);
  EXPECT_EQ(position.getY(), 15);
  position.reset();
  EXPECT_FALSE(position.defined());
}

TEST(PanelLayout, NamesIgnoringCase) {
  // Unknown names give 0, not the Flat set before. Case is ignored but blanks are not, so " FLAT"
  // is unknown too.
  struct Case {
    const char* text;
    int code;
  } cases[] = {{"VERTICAL", 0}, {"horizontal", 1}, {"Flat", 2}, {"", 0}, {"diagonal", 0}, {" FLAT", 0}};
  for (const Case& c : cases) {
    PanelLayout layout;
    layout.set(PanelLayout::Flat);
    layout.fromString(c.text);
    EXPECT_EQ(layout.code(), c.code) << c.text;
  }
  PanelLayout layout;
  layout.set(1);
  EXPECT_EQ(layout.toString(), "HORIZONTAL");
  // A code without a name is kept as it is, and only its text falls back to "VERTICAL".
  layout.set(7);
  EXPECT_EQ(layout.code(), 7);
  EXPECT_EQ(layout.toString(), "VERTICAL");
}

TEST(FunctionKeys, DefaultHoldsTheDebuggerCommands) {
  EXPECT_EQ(std::strlen(FunctionKeys::defaultText), 279u);
  FunctionKeys keys;
  EXPECT_EQ(keys.toString(), FunctionKeys::defaultText);
  // The last three rows lie outside the eight groups of eight keys and give an empty text. The
  // "\\n" is a backslash and an n, not a line end.
  struct Case {
    int group, key;
    const char* text;
  } cases[] = {{0, 0, "cont\\n"},
               {0, 1, "monitor list\\n"},
               {0, 5, "next\\n"},
               {0, 7, "step up\\n"},
               {1, 4, "untrace methods\\n"},
               {1, 0, ""},
               {2, 4, "monitor "},
               {2, 5, "stepi\\n"},
               {3, 4, "unmonitor "},
               {4, 0, "lock "},
               {4, 5, "watch "},
               {5, 1, "unmonitor "},
               {5, 5, "unwatch "},
               {6, 0, ""},
               {7, 7, ""},
               {0, 8, ""},
               {8, 0, ""},
               {-1, 0, ""}};
  // entry() takes the key first and then the group, the reverse of the table's columns.
  for (const Case& c : cases) EXPECT_EQ(keys.entry(c.key, c.group), c.text) << c.group << "/" << c.key;
}

TEST(FunctionKeys, TextThatIsNotEightGroupsGivesTheDefault) {
  // Seven groups, nine groups, a "]" in the text, and no text.
  const char* bad[] = {"a!b!c!d!e!f!g", "a!b!c!d!e!f!g!h!i", "a!b!c!d!e!f!g!h]", ""};
  for (const char* text : bad) {
    FunctionKeys keys;
    keys.fromString("1!2!3!4!5!6!7!8");
    keys.fromString(text);
    EXPECT_EQ(keys.toString(), FunctionKeys::defaultText) << text;
  }
  FunctionKeys keys;
  // "!" separates the groups and ";" the keys within one, so "y" is key 1 of group 0.
  keys.fromString("x;y!b!c!d!e!f!g!h");
  EXPECT_EQ(keys.entry(1, 0), "y");
}

TEST(FunctionKeys, SetGroupReplacesOneGroup) {
  FunctionKeys keys;
  TokenString entries;
  // The entries hold "!" and "]", which have a meaning in the text form and must still come back
  // unchanged.
  entries << "run\\n"
          << "a!b"
          << "c]";
  keys.setGroup(6, entries);
  EXPECT_EQ(keys.entry(0, 6), "run\\n");
  EXPECT_EQ(keys.entry(1, 6), "a!b");
  EXPECT_EQ(keys.entry(2, 6), "c]");
  EXPECT_EQ(keys.entry(0, 0), "cont\\n");
  // The neighbouring group keeps its default entries.
  EXPECT_EQ(keys.entry(4, 5), "untrace methods ");
  FunctionKeys back;
  back.fromString(keys.toString());
  EXPECT_EQ(back.entry(1, 6), "a!b");
}

}  // namespace
