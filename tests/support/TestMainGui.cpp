#include <gtest/gtest.h>

#include <QApplication>

#include "support/TestEnv.h"

int main(int argc, char** argv) {
  testenv::setUp();
  ::testing::InitGoogleTest(&argc, argv);
  int result;
  {
    QApplication app(argc, argv);
    result = RUN_ALL_TESTS();
  }
  testenv::tearDown();
  return result;
}
