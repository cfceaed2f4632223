// Draws an SVG icon into a square PNG of the given side, for the icon sizes of the desktop's
// theme. Usage: render_icon ICON.svg SIDE OUT.png
#include <QImage>
#include <cstdio>
#include <cstdlib>

#include "platform/ui/SvgPicture.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: render_icon ICON.svg SIDE OUT.png\n");
    return 2;
  }
  // Drawing paths into an image needs no application object and no screen, which the build
  // machine may lack.
  int side = std::atoi(argv[2]);
  QImage image = ui::svgImage(QString::fromUtf8(argv[1]), QSize(side, side));
  if (image.isNull() || side <= 0 || !image.save(QString::fromUtf8(argv[3]), "PNG")) {
    std::fprintf(stderr, "render_icon: can't draw %s at %s pixels into %s\n", argv[1], argv[2], argv[3]);
    return 1;
  }
  return 0;
}
