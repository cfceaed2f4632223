#pragma once
#include "platform/ui/Geometry.h"

namespace ui {
class Dialog;
}

// Where one window or control of a panel goes in an arrangement. The rectangle is in the client
// coordinates of the parent of what it places; a dialog without parent is a top-level window,
// whose rectangle is its frame position on the screen with its client size.
class Placement {
 public:
  enum Mark { Show, Hide, Keep };

  // The control `controlId` of `holder`, or the holder itself for 0.
  Placement(ui::Dialog& holder, int controlId, const ui::Rect& rect, Mark mark);
  // As above, at the rectangle it has now.
  static Placement current(ui::Dialog& holder, int controlId, Mark mark);

  ui::Dialog& holder() const { return *holder_; }
  int controlId() const { return controlId_; }
  Mark mark() const { return mark_; }
  ui::Rect rect;
  // The rectangle with its top-left corner there, or with that size.
  void moveTo(int x, int y) { rect = {x, y, x + rect.width(), y + rect.height()}; }
  void setSize(int width, int height) { rect = {rect.left, rect.top, rect.left + width, rect.top + height}; }

  // Moves and sizes the window or control, keeping its z-order, and shows it when marked so;
  // one marked Hide is only hidden.
  void apply() const;

 private:
  ui::Dialog* holder_;
  int controlId_;
  Mark mark_;
};
