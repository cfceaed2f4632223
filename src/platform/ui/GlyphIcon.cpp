/*
 * Draws a glyph icon into a transparent pixmap, an optional rounded square first and the text
 * centred on it, and builds the application's window icon from four such pictures at scale 1.
 */
#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include "platform/ui/GlyphPicture.h"
#include "platform/ui/UiThread.h"

namespace ui {

QIcon glyphPicture(const GlyphIcon& icon, QSize size, qreal scale) {
  // The pixmap is measured in device pixels, 32x32 for a 16x16 icon at scale 2; once the ratio is
  // set, the painter works in the 16x16 coordinates of `size`.
  QPixmap picture(size * scale);
  picture.setDevicePixelRatio(scale);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  QRectF area(QPointF(0, 0), QSizeF(size));
  if (icon.background != GlyphIcon::clear) {
    QPainterPath square;
    square.addRoundedRect(area, size.width() / 6.0, size.height() / 6.0);
    painter.fillPath(square, QColor::fromRgb(icon.background));
  }
  QString text = QString::fromUtf8(icon.text ? icon.text : "");
  QFont font = QApplication::font();
  font.setBold(true);
  // Tries sizes from the full height down until the text fits in width and, with 3 pixels of
  // slack, in height; if none does, the last one tried, 5, stays.
  for (int pixels = size.height(); pixels > 4; --pixels) {
    font.setPixelSize(pixels);
    QFontMetrics metrics(font);
    if (metrics.horizontalAdvance(text) <= size.width() && metrics.height() <= size.height() + 3) break;
  }
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(icon.rgb));
  painter.drawText(area, Qt::AlignCenter, text);
  return QIcon(picture);
}

void setProgramIcon(const GlyphIcon& icon) {
  checkUiThread("setProgramIcon");
  QIcon picture;
  for (int side : {16, 32, 48, 64}) picture.addPixmap(glyphPicture(icon, QSize(side, side), 1).pixmap(side, side));
  QApplication::setWindowIcon(picture);
}

}  // namespace ui
