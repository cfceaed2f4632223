/*
 * A click on the attached control counts as handled even when no program could be started for the
 * link.
 */
#include "app/LinkLabel.h"

#include "app/RegisteredProgram.h"
#include "platform/ui/Dialog.h"

void LinkLabel::attach(const ui::Dialog& dialog, int controlId) {
  if (!dialog.hasControl(controlId)) return;
  controlId_ = controlId;
  link_ = dialog.itemText(controlId);
}

bool LinkLabel::onClick(int controlId) const {
  if (!isAttached() || controlId != controlId_) return false;
  RegisteredProgram(".htm").runApp(link_);
  return true;
}
