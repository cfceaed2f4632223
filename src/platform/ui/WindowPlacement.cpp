/*
 * Tells from the name of Qt's platform plugin whether windows can be placed.
 */
#include "platform/ui/WindowPlacement.h"

#include <QGuiApplication>

#include "platform/ui/UiThread.h"

namespace ui {

bool canPlaceWindows() {
  checkUiThread("canPlaceWindows");
  return QGuiApplication::platformName() != QLatin1String("wayland");
}

}  // namespace ui
