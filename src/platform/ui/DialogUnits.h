#pragma once
#include "platform/ui/Geometry.h"

namespace ui {

// The dialog font's base units: the average width of the letters and the font's height, in pixels.
struct BaseUnits {
  int width;
  int height;
};

// a * b / c rounded half away from zero, as the Windows MulDiv does.
int mulDiv(int a, int b, int c);

// A rectangle given as x, y, cx, cy in dialog units, in pixels: x * width / 4, y * height / 8.
Rect dialogUnitsToPixels(int x, int y, int cx, int cy, BaseUnits units);

// Base units of the desktop's dialog font, or of that font at `fontPoints` when it is not 0:
// width = (width of "A".."Z" "a".."z" / 26 + 1) / 2, height = the font's height.
BaseUnits dialogBaseUnits(int fontPoints = 0);

}  // namespace ui
