#pragma once
#include <vector>

#include "tools/Placement.h"

// One arrangement of a panel's windows and controls: placements applied together.
class ControlArrangement {
 public:
  // Stores a copy: changing the rectangle afterwards does not change what was added.
  void add(const Placement& placement) { placements_.push_back(placement); }
  // The last placement of the holder's control (the holder itself for 0); null when none.
  Placement* find(const ui::Dialog& holder, int controlId = 0);
  // Applies every placement, from the last to the first.
  void apply() const;
  const std::vector<Placement>& placements() const { return placements_; }

 private:
  std::vector<Placement> placements_;
};
