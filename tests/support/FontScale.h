#pragma once
// Tests run at the usual font sizes of desktops: the parameter scales the application's font
// for the test, and the font is put back after it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>

namespace testenv {

class AtFontScale : public ::testing::TestWithParam<double> {
 protected:
  void SetUp() override {
    saved_ = QApplication::font();
    QFont scaled = saved_;
    scaled.setPointSizeF(saved_.pointSizeF() * GetParam());
    QApplication::setFont(scaled);
  }
  void TearDown() override { QApplication::setFont(saved_); }

 private:
  QFont saved_;
};

}  // namespace testenv
