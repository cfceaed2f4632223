#include "tools/Placement.h"

#include "platform/ui/Dialog.h"

Placement::Placement(ui::Dialog& holder, int controlId, const ui::Rect& rect, Mark mark)
    : rect(rect), holder_(&holder), controlId_(controlId), mark_(mark) {}

Placement Placement::current(ui::Dialog& holder, int controlId, Mark mark) {
  ui::Rect rect;
  if (controlId)
    rect = holder.itemRect(controlId);
  else if (holder.parent())
    rect = holder.windowRect();
  else
    rect = {holder.frameX(), holder.frameY(), holder.frameX() + holder.clientWidth(),
            holder.frameY() + holder.clientHeight()};
  return Placement(holder, controlId, rect, mark);
}

void Placement::apply() const {
  ui::Dialog& window = *holder_;
  if (controlId_) {
    if (mark_ != Hide) window.moveItem(controlId_, rect);
    if (mark_ != Keep) window.showItem(controlId_, mark_ == Show);
    return;
  }
  if (mark_ != Hide) {
    if (window.parent()) {
      window.moveWindow(rect.left, rect.top);
      window.resizeWindow(rect.width(), rect.height());
    } else {
      // The size first, so that the frame is kept on the screen at its new size. A window without
      // a place that is to stay where it is stays for the window manager to place.
      window.resizeWindow(rect.width(), rect.height());
      if (window.framePlaced() || rect.left != window.frameX() || rect.top != window.frameY())
        window.moveFrame(rect.left, rect.top);
    }
  }
  if (mark_ != Keep) window.showWindow(mark_ == Show);
}
