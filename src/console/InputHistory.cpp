/*
 * Keeps a bounded list of entered lines and a browse cursor, which adding a line resets and
 * stepping moves.
 */
#include "console/InputHistory.h"

void InputHistory::add(const std::string& line) {
  cursor_ = -1;
  if (!entries_.empty() && entries_.back() == line) return;
  if (static_cast<int>(entries_.size()) >= limit) entries_.pop_front();
  entries_.push_back(line);
}

std::string InputHistory::previous() {
  if (entries_.empty()) return {};
  // With three entries, successive calls return index 2, 1, 0, then 0 again.
  if (cursor_ < 0)
    cursor_ = static_cast<int>(entries_.size()) - 1;
  else if (cursor_ > 0)
    --cursor_;
  return entries_[cursor_];
}

std::string InputHistory::next() {
  if (entries_.empty() || cursor_ < 0) return {};
  if (cursor_ + 1 < static_cast<int>(entries_.size())) ++cursor_;
  return entries_[cursor_];
}
