/*
 * Checks how a stored text becomes a numbered choice and a command line option. The table sends
 * each text through the constructor and through fromString, which must agree on the id; the second
 * test changes one object by turns with select and fromString.
 */
#include <gtest/gtest.h>

#include "settings/OptionChoice.h"

namespace {

TEST(OptionChoice, StoredTextGivesChoiceAndOption) {
  struct Case {
    const OptionChoice::Choices* choices;
    const char* stored;
    // -1 where the text is no label and the list has no entry for the user's own text: "9.9" is
    // entry 6 of targetVersion, but -1 with no option in jdkVersion. Case counts, so "incremental"
    // is -1 as well.
    int id;
    const char* text;
    const char* option;
  } cases[] = {
      {&OptionChoice::targetVersion, " 1.3 ", 3, "1.3", "-target 1.3"},
      {&OptionChoice::targetVersion, "9.9", 6, "9.9", "-target 9.9"},
      {&OptionChoice::targetVersion, "", 0, "", ""},
      {&OptionChoice::targetVersion, "   ", 0, "", ""},
      {&OptionChoice::targetVersion, "User-defined", 6, "User-defined", "-target User-defined"},
      {&OptionChoice::sourceVersion, "1.4", 2, "1.4", "-source 1.4"},
      {&OptionChoice::sourceVersion, "", 0, "", ""},
      {&OptionChoice::jdkVersion, "9.9", -1, "9.9", ""},
      {&OptionChoice::jdkVersion, "", 0, "", ""},
      {&OptionChoice::jdkVersion, "Pre-1.4", 0, "Pre-1.4", ""},
      {&OptionChoice::jdkVersion, "1.5", 2, "1.5", ""},
      {&OptionChoice::garbageCollector, "Incremental", 2, "Incremental", "-Xincgc"},
      {&OptionChoice::garbageCollector, "incremental", -1, "incremental", ""},
  };
  for (const Case& c : cases) {
    OptionChoice choice(*c.choices, c.stored);
    EXPECT_EQ(choice.currentId(), c.id) << c.stored;
    EXPECT_EQ(choice.toString(), c.text) << c.stored;
    EXPECT_EQ(choice.optionText(), c.option) << c.stored;
    OptionChoice parsed(*c.choices);
    parsed.fromString(c.stored);
    EXPECT_EQ(parsed.currentId(), c.id) << c.stored;
  }
}

TEST(OptionChoice, SelectStoresLabelsAndKeepsTheUsersText) {
  OptionChoice choice(OptionChoice::targetVersion, "1.7");
  choice.select(2);
  EXPECT_EQ(choice.toString(), "1.2");
  EXPECT_EQ(choice.optionText(), "-target 1.2");
  choice.select(0);
  EXPECT_EQ(choice.toString(), "");
  EXPECT_EQ(choice.optionText(), "");
  choice.fromString("1.7");
  // Entry 6 stands for the user's text, so selecting it keeps "1.7", whereas select(2) stored its
  // own label "1.2".
  choice.select(6);
  EXPECT_EQ(choice.toString(), "1.7");
  EXPECT_EQ(choice.optionText(), "-target 1.7");
  EXPECT_EQ(choice.defaultId(), 0);
}

}  // namespace
