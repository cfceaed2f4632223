/*
 * Draws SVG files to images at the pixel size asked for, and builds icons from them, among them
 * the window icon of the whole program.
 */
#include "platform/ui/SvgIcon.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "platform/ui/SvgPicture.h"
#include "platform/ui/UiThread.h"

namespace ui {

QImage svgImage(const QString& svgFile, QSize pixels) {
  QSvgRenderer renderer(svgFile);
  if (!renderer.isValid()) return {};
  QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // A 20 by 10 view box in 32 by 32 pixels is drawn as 32 by 16, with 8 rows left clear above and
  // below.
  QSizeF area(pixels), drawn = renderer.viewBoxF().size().scaled(area, Qt::KeepAspectRatio);
  QPainter painter(&image);
  renderer.render(&painter,
                  QRectF(QPointF((area.width() - drawn.width()) / 2, (area.height() - drawn.height()) / 2), drawn));
  return image;
}

QIcon svgPicture(const char* svgFile, QSize size, qreal scale) {
  QImage image = svgImage(QString::fromUtf8(svgFile), (QSizeF(size) * scale).toSize());
  // Size 16 at scale 2 has 32 pixels a side but still counts as 16.
  image.setDevicePixelRatio(scale);
  return QIcon(QPixmap::fromImage(image));
}

void setProgramIcon(const char* svgFile) {
  checkUiThread("setProgramIcon");
  QIcon picture;
  for (int side : {16, 32, 48, 64, 128, 256}) picture.addPixmap(svgPicture(svgFile, QSize(side, side), 1).pixmap(side));
  QApplication::setWindowIcon(picture);
}

}  // namespace ui
