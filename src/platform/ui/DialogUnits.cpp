/*
 * Turns template coordinates into pixels using the metrics of the application's font.
 */
#include "platform/ui/DialogUnits.h"

#include <QApplication>
#include <QFontMetrics>
#include <cstdint>
#include <cstdlib>

#include "platform/ui/DialogFont.h"
#include "platform/ui/UiThread.h"

namespace ui {

int mulDiv(int a, int b, int c) {
  // The 64-bit product cannot overflow; c must not be 0.
  std::int64_t product = std::int64_t(a) * b;
  // Half of c rounds the magnitude: 7 * 6 / 4 gives (42 + 2) / 4 = 11, and -7 gives -11.
  std::int64_t magnitude = (std::llabs(product) + std::llabs(c) / 2) / std::llabs(c);
  return int((product < 0) != (c < 0) ? -magnitude : magnitude);
}

Rect dialogUnitsToPixels(int x, int y, int cx, int cy, BaseUnits units) {
  int left = mulDiv(x, units.width, 4);
  int top = mulDiv(y, units.height, 8);
  return {left, top, left + mulDiv(cx, units.width, 4), top + mulDiv(cy, units.height, 8)};
}

BaseUnits baseUnitsOf(const QFont& font) {
  QFontMetrics metrics(font);
  int letters = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // For 52 letters, width / 26 is twice the average: 330 pixels give 12, then 13 / 2 = 6.
  return {(letters / 26 + 1) / 2, metrics.height()};
}

BaseUnits dialogBaseUnits(int fontPoints) {
  checkUiThread("dialogBaseUnits");
  return baseUnitsOf(dialogFont(fontPoints));
}

QFont dialogFont(int fontPoints) {
  QFont font = QApplication::font();
  if (fontPoints > 0) font.setPointSize(fontPoints);
  return font;
}

}  // namespace ui
