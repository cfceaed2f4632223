/*
 * Checks that ui::mulDiv multiplies before it divides and rounds to nearest: -10.5 becomes -11,
 * not -10.
 */
#include <gtest/gtest.h>

#include "platform/ui/DialogUnits.h"

TEST(DialogUnits, MulDivRoundsHalfAwayFromZero) {
  EXPECT_EQ(ui::mulDiv(7, 6, 4), 11);  // 10.5
  EXPECT_EQ(ui::mulDiv(5, 6, 4), 8);   // 7.5
  EXPECT_EQ(ui::mulDiv(3, 13, 8), 5);  // 4.875
  EXPECT_EQ(ui::mulDiv(-7, 6, 4), -11);
  EXPECT_EQ(ui::mulDiv(0, 6, 4), 0);
}
