/*
 * Checks that browsing the input history stops at both ends, that adding a line restarts it, and
 * that old lines are dropped.
 */
#include <gtest/gtest.h>

#include "console/InputHistory.h"

TEST(InputHistory, BrowsesBackToTheOldestAndForwardToTheNewest) {
  InputHistory history;
  EXPECT_EQ(history.previous(), "");
  for (const char* line : {"a", "b", "c"}) history.add(line);
  EXPECT_EQ(history.next(), "");  // not browsing yet
  EXPECT_EQ(history.previous(), "c");
  EXPECT_EQ(history.previous(), "b");
  EXPECT_EQ(history.previous(), "a");
  EXPECT_EQ(history.previous(), "a");
  EXPECT_EQ(history.next(), "b");
  EXPECT_EQ(history.next(), "c");
  EXPECT_EQ(history.next(), "c");
  history.add("c");  // equal to the most recent: only the cursor starts over
  EXPECT_EQ(history.entries().size(), 3u);
  // The cursor stands past the newest entry again, so this gives c and not b.
  EXPECT_EQ(history.previous(), "c");
}

TEST(InputHistory, KeepsTheLast20Lines) {
  InputHistory history;
  // Of 25 lines the first five, 0 to 4, are dropped.
  for (int i = 0; i < 25; ++i) history.add(std::to_string(i));
  ASSERT_EQ(history.entries().size(), 20u);
  EXPECT_EQ(history.entries().front(), "5");
  EXPECT_EQ(history.entries().back(), "24");
}
