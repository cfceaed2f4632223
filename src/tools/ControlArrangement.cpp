/*
 * Looks up and applies placements from the newest to the oldest, so of two for one control the
 * lookup yields the later.
 */
#include "tools/ControlArrangement.h"

Placement* ControlArrangement::find(const ui::Dialog& holder, int controlId) {
  for (auto it = placements_.rbegin(); it != placements_.rend(); ++it)
    if (&it->holder() == &holder && it->controlId() == controlId) return &*it;
  return nullptr;
}

void ControlArrangement::apply() const {
  for (auto it = placements_.rbegin(); it != placements_.rend(); ++it) it->apply();
}
