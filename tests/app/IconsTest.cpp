#include <gtest/gtest.h>

#include <QImage>
#include <set>
#include <string>

#include "platform/ui/SvgPicture.h"
#include "resources/frames/ConsoleFrame.h"
#include "resources/icons/ProgramIcon.h"

namespace {

// Whether the picture shows anything: a file that Qt's renderer reads but that draws nothing
// would leave a blank button.
bool drawsSomething(const QImage& image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) > 128) return true;
  return false;
}

}  // namespace

TEST(IconsTest, EveryBuiltInIconDrawsFromItsSvgFile) {
  std::set<std::string> files;
  for (const ui::ToolBarButton& button : res::debuggerToolBar.buttons) {
    if (button.command == 0) continue;
    SCOPED_TRACE(button.toolTip);
    ASSERT_NE(button.icon, nullptr);
    EXPECT_TRUE(files.insert(button.icon).second) << button.icon << " serves two buttons";
    EXPECT_TRUE(drawsSomething(ui::svgImage(button.icon, QSize(16, 15))));
  }
  EXPECT_TRUE(drawsSomething(ui::svgImage(res::programIcon, QSize(16, 16))));
  EXPECT_TRUE(ui::svgImage(":/icons/no-such-icon.svg", QSize(16, 16)).isNull());
}
