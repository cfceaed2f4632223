#pragma once
#include <deque>
#include <string>

// The last lines the user entered, browsed with Up and Down.
class InputHistory {
 public:
  static constexpr int limit = 20;

  // A line equal to the most recent entry only resets the browse cursor.
  void add(const std::string& line);
  // Up: the most recent entry first, then older ones, staying at the oldest.
  std::string previous();
  // Down: the empty text before browsing, then newer entries, staying at the most recent.
  std::string next();
  bool empty() const { return entries_.empty(); }
  const std::deque<std::string>& entries() const { return entries_; }

 private:
  std::deque<std::string> entries_;
  int cursor_ = -1;  // -1: not browsing
};
