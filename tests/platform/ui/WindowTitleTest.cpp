/*
 * Checks how a window title is built from a caption and the program name, and that the bare
 * caption can be read back from a window whose title shows more.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "platform/ui/WindowTitle.h"

namespace {

// A title names the program once: after a caption of its own, and not again after one that holds it.
TEST(WindowTitle, NamesTheProgramOnce) {
  // The program name is global, so the old one is kept and put back for later tests.
  const QString before = ui::programName();
  ui::setProgramName("Orvane");
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {
      {"jar", "jar \u2014 Orvane"},
      {"Hello", "Hello \u2014 Orvane"},
      {"Orvane settings", "Orvane settings"},
      {"Orvane settings for project Demo", "Orvane settings for project Demo"},
      {"Orvane - project \"/home/ada/demo/demo.jdp\"", "Orvane - project \"/home/ada/demo/demo.jdp\""},
      {"Welcome to Orvane", "Welcome to Orvane"},
      {"", "Orvane"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::shownTitle(QString::fromUtf8(c.caption)).toStdString(), c.shown) << c.caption;
    QWidget window;
    ui::setWindowCaption(&window, QString::fromUtf8(c.caption));
    EXPECT_EQ(window.windowTitle().toStdString(), c.shown);
    EXPECT_EQ(ui::windowCaption(&window).toStdString(), c.caption) << "the caption comes back as given";
  }
  ui::setProgramName(before);
}

}  // namespace
