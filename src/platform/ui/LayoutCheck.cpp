/*
 * Measures the controls of a built dialog and reports those that are too small, stick out or
 * overlap, one line of text for each finding. Hidden controls are left out first; the rest are
 * checked one by one against their required size and the client area, and then in pairs. A dialog
 * without a window gives an empty result, just as one without problems does.
 */
#include "platform/ui/LayoutCheck.h"

#include <QAbstractButton>
#include <QGroupBox>

#include "platform/ui/DialogWindow.h"
#include "platform/ui/Mnemonics.h"
#include "platform/ui/UiThread.h"

namespace ui {
namespace {

bool holdsOthers(ControlKind kind) { return kind == ControlKind::GroupBox || kind == ControlKind::TabControl; }

// A button's text comes from buttonText, since the widget's own text may carry an "&" that
// refreshMnemonics put in. simplified() turns line breaks into spaces, which keeps a problem on
// one line.
std::string name(const Dialog::Window::Control& c) {
  QString text;
  if (auto* label = qobject_cast<QLabel*>(c.widget)) text = label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(c.widget)) text = buttonText(button);
  if (auto* box = qobject_cast<QGroupBox*>(c.widget)) text = box->title();
  std::string result = "control " + std::to_string(c.id);
  if (!text.isEmpty()) result += " \"" + text.simplified().left(24).toStdString() + "\"";
  return result;
}

}  // namespace

std::vector<std::string> layoutProblems(const Dialog& dialog) {
  checkUiThread("layoutProblems");
  std::vector<std::string> problems;
  const Dialog::Window* window = Dialog::Window::of(dialog);
  if (!window) return problems;
  std::string prefix = "dialog " + std::to_string(dialog.templateId()) + ": ";
  // In the controls' coordinates, whether the dialog scrolls or not.
  QRect client(QPoint(0, 0), window->clientSize());
  auto placeOf = [window](const Dialog::Window::Control* c) { return QRect(window->clientPos(c->widget), c->widget->size()); };
  std::vector<const Dialog::Window::Control*> shown;
  for (const auto& c : window->controls)
    if (c.widget && !c.widget->isHidden()) shown.push_back(&c);
  for (const auto* c : shown) {
    QRect r = placeOf(c);
    QSize need = requiredSize(c->kind, c->widget, r.width());
    if (need.width() > r.width() || need.height() > r.height())
      problems.push_back(prefix + name(*c) + " cuts its text off (" + std::to_string(r.width()) + "x" +
                         std::to_string(r.height()) + " < " + std::to_string(need.width()) + "x" +
                         std::to_string(need.height()) + ")");
    if (!client.contains(r)) problems.push_back(prefix + name(*c) + " reaches out of the dialog");
  }
  // j starts after i, so a pair is reported once and no control is compared with itself.
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      QRect a = placeOf(shown[i]), b = placeOf(shown[j]);
      // Controls that only touch do not intersect: one at x 0 with width 10 and one at x 10 share
      // no pixel.
      if (!a.intersects(b)) continue;
      // Only full containment excuses an overlap: a button that sticks out of its group box by one
      // pixel is still reported.
      if (holdsOthers(shown[i]->kind) && a.contains(b)) continue;
      if (holdsOthers(shown[j]->kind) && b.contains(a)) continue;
      problems.push_back(prefix + name(*shown[i]) + " overlaps " + name(*shown[j]));
    }
  return problems;
}

}  // namespace ui
