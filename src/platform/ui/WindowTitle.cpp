/*
 * Builds window titles from a caption and the program's name, and keeps the bare caption as a
 * property of the window so that it can be read back.
 */
#include "platform/ui/WindowTitle.h"

#include <QVariant>
#include <QWidget>

namespace ui {
namespace {

const char* const captionProperty = "orvane.caption";

QString& name() {
  static QString value;
  return value;
}

}  // namespace

void setProgramName(const QString& programName) { name() = programName; }

const QString& programName() { return name(); }

QString shownTitle(const QString& caption) {
  if (caption.isEmpty()) return name();
  // With the name "Orvane", the caption "About Orvane" is shown unchanged.
  if (name().isEmpty() || caption.contains(name())) return caption;
  return caption + QString::fromUtf8(" \u2014 ") + name();
}

void setWindowCaption(QWidget* window, const QString& caption) {
  window->setProperty(captionProperty, caption);
  window->setWindowTitle(shownTitle(caption));
}

QString windowCaption(const QWidget* window) {
  QVariant caption = window->property(captionProperty);
  // A window that never got a caption here answers with its title.
  return caption.isValid() ? caption.toString() : window->windowTitle();
}

}  // namespace ui
