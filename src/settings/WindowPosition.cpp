#include "settings/WindowPosition.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "platform/ui/Dialog.h"
#include "platform/ui/WindowPlacement.h"
#include "util/TokenString.h"

namespace {

// Leading white space and a sign are allowed; the digits up to the first other character
// count, and a text that starts with no number gives 0. Out-of-range values are clamped.
std::int32_t wholeNumber(const std::string& text) {
  long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t WindowPosition::field(std::int32_t& value) {
  if (value == undefined) throw UndefinedE();
  if (value < 0) value = 0;
  return value;
}

std::string WindowPosition::toString() const {
  refresh();
  if (!defined()) return "";
  TokenString list;
  list << getX() << getY();
  return list.toString();
}

void WindowPosition::fromString(const std::string& text) {
  try {
    TokenString list(text);
    if (list.count() >= 2) {
      x_ = wholeNumber(list.get(0));
      y_ = wholeNumber(list.get(1));
      return;
    }
  } catch (const InvalidDataE&) {
  }
  reset();
}

ui::Dialog* WindowPosition::placeable() const {
  return window_ && window_->hasWindow() && ui::canPlaceWindows() ? window_ : nullptr;
}

void WindowPosition::refresh() const {
  ui::Dialog* window = placeable();
  if (window && window->framePlaced()) {
    x_ = window->frameX();
    y_ = window->frameY();
  }
}

void WindowPosition::apply() {
  ui::Dialog* window = placeable();
  if (!window) return;
  if (defined())
    window->moveFrame(getX(), getY());
  else
    refresh();
}

bool WindowPosition::hasMoved() const {
  ui::Dialog* window = placeable();
  if (!window || !window->framePlaced()) return false;
  // A window that had no stored place when it was given its first has not moved from it.
  if (!defined()) refresh();
  return window->frameX() != x_ || window->frameY() != y_;
}
