#include "platform/ui/OwnerWindow.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

namespace ui {
namespace {

// The top-level windows in the order they were last active, the latest at the end.
std::vector<QPointer<QWidget>> activated;

void remember(QWidget* window) {
  std::erase_if(activated, [window](const QPointer<QWidget>& w) { return !w || w == window; });
  activated.push_back(window);
}

// Follows the activations from the first question on.
void followActivations() {
  static bool following = false;
  if (following || !qApp) return;
  following = true;
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [] {
    if (QWidget* active = QApplication::activeWindow()) remember(active);
  });
}

// A window of the program that shows, for when none has been active yet: the program may have
// started behind another one, or where nothing activates windows.
QWidget* shownWindow() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  auto shown = std::find_if(windows.begin(), windows.end(), [](QWidget* w) {
    return w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog);
  });
  return shown == windows.end() ? nullptr : *shown;
}

}  // namespace

QWidget* ownerWindow() {
  followActivations();
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) {
    remember(active);
    return active;
  }
  auto shown = std::find_if(activated.rbegin(), activated.rend(),
                            [](const QPointer<QWidget>& w) { return w && w->isVisible(); });
  if (shown != activated.rend()) return shown->data();
  return shownWindow();
}

}  // namespace ui
