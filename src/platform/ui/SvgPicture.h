#pragma once
// The pictures of SVG icons, drawn by Qt's SVG renderer.
#include <QIcon>
#include <QImage>

namespace ui {

// The SVG file drawn into a transparent image of `pixels`, centred with its proportions kept;
// a null image when the file cannot be read as SVG.
QImage svgImage(const QString& svgFile, QSize pixels);

// The icon at `size` device-independent pixels for a screen of `scale` device pixels to one.
QIcon svgPicture(const char* svgFile, QSize size, qreal scale);

}  // namespace ui
