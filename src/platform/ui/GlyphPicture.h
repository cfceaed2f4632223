#pragma once
// Internal to the ui layer: the pictures of glyph icons.
#include <QIcon>

#include "platform/ui/GlyphIcon.h"

namespace ui {

// The icon at `size` device-independent pixels for a screen of `scale` device pixels to one.
QIcon glyphPicture(const GlyphIcon& icon, QSize size, qreal scale);

}  // namespace ui
