#pragma once
#include <string>

class OrvaneDoc;

// A place in the line store: a column of a line, line 0 being the oldest line held.
struct TextPosition {
  int column = 0;
  int line = 0;
  bool operator==(const TextPosition&) const = default;
};

// The text selected with the mouse: from the anchor, where it started, to its end.
class Selection {
 public:
  enum State { None = 0, Making = 1, Made = 2 };

  State state() const { return state_; }
  const TextPosition& anchor() const { return anchor_; }
  const TextPosition& end() const { return end_; }
  bool isEmpty() const { return anchor_ == end_; }
  // The positions in text order.
  TextPosition first() const;
  TextPosition last() const;

  void clear();
  // The left button went down at `at`.
  void begin(TextPosition at);
  // Shift-click on a made selection: the position replaces the start when it lies before the
  // end, otherwise the end.
  void extend(TextPosition at);
  // The mouse moved with the button down; false when the end stays where it was.
  bool dragTo(TextPosition at);
  // The button went up: made when something is selected.
  void finish();
  // The word around `at`, delimited by blanks, also where it runs across the break of a longer
  // line; nothing when `at` lies outside the line's text. Under the line-store lock.
  void selectWord(const OrvaneDoc& doc, TextPosition at);
  void selectAll(const OrvaneDoc& doc);

  // The selected text, lines joined with "\n"; a longer line that the store broke comes out
  // whole. Under the line-store lock.
  std::string text(const OrvaneDoc& doc) const;

 private:
  State state_ = None;
  TextPosition anchor_;
  TextPosition end_;
};
