#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

#include "resources/templates/Templates.h"
#include "support/TestEnv.h"

int main(int argc, char** argv) {
  testenv::setUp();
  ::testing::InitGoogleTest(&argc, argv);
  int result;
  {
    QApplication app(argc, argv);
    // One style and one font, so that pixels do not depend on the machine.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(QFont("DejaVu Sans", 8));
    tpl::installTemplates();
    result = RUN_ALL_TESTS();
  }
  testenv::tearDown();
  return result;
}
