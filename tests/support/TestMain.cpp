/*
 * Runs all tests inside a temporary environment prepared before Google Test starts.
 */
#include <gtest/gtest.h>

#include "support/TestEnv.h"

int main(int argc, char** argv) {
  testenv::setUp();
  ::testing::InitGoogleTest(&argc, argv);
  int result = RUN_ALL_TESTS();
  testenv::tearDown();
  return result;
}
