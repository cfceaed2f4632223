#include "console/Selection.h"

#include <algorithm>

#include "console/CharacterCells.h"
#include "console/OrvaneDoc.h"

namespace {

bool before(const TextPosition& a, const TextPosition& b) {
  return a.line < b.line || (a.line == b.line && a.column < b.column);
}

// Characters [from, to) of a line's text.
std::string characters(const std::string& text, int from, int to) {
  std::size_t start = cells::byteOffset(text, from);
  std::size_t stop = cells::byteOffset(text, to);
  return stop > start ? text.substr(start, stop - start) : std::string();
}

}  // namespace

TextPosition Selection::first() const { return before(end_, anchor_) ? end_ : anchor_; }
TextPosition Selection::last() const { return before(end_, anchor_) ? anchor_ : end_; }

void Selection::clear() {
  state_ = None;
  anchor_ = end_ = {};
}

void Selection::begin(TextPosition at) {
  anchor_ = end_ = at;
  state_ = Making;
}

void Selection::extend(TextPosition at) {
  TextPosition start = first(), stop = last();
  if (before(at, stop) || at == stop)
    start = at;
  else
    stop = at;
  anchor_ = start;
  end_ = stop;
  state_ = Making;
}

bool Selection::dragTo(TextPosition at) {
  if (at == end_) return false;
  end_ = at;
  return true;
}

void Selection::finish() { state_ = isEmpty() ? None : Made; }

void Selection::selectWord(const OrvaneDoc& doc, TextPosition at) {
  clear();
  if (at.line < 0 || at.line >= doc.lineCount()) return;
  const OrvaneDoc::Line& line = doc.lines()[at.line];
  if (at.column < 0 || at.column >= line.length()) return;
  std::string text = line.text();
  auto blankAt = [&](int column) { return characters(text, column, column + 1) == " "; };
  int from = at.column, to = at.column;
  while (from > 0 && !blankAt(from - 1)) --from;
  while (to < line.length() && !blankAt(to)) ++to;
  anchor_ = {from, at.line};
  end_ = {to, at.line};
  state_ = isEmpty() ? None : Made;
}

void Selection::selectAll(const OrvaneDoc& doc) {
  anchor_ = {0, 0};
  end_ = {doc.widestLine(), doc.lineCount()};
  state_ = Made;
}

std::string Selection::text(const OrvaneDoc& doc) const {
  TextPosition from = first(), to = last();
  std::string result;
  int lastLine = std::min(to.line, doc.lineCount() - 1);
  for (int index = std::max(from.line, 0); index <= lastLine; ++index) {
    const OrvaneDoc::Line& line = doc.lines()[index];
    int start = index == from.line ? std::min(from.column, line.length()) : 0;
    int stop = index == to.line ? std::min(to.column, line.length()) : line.length();
    if (index > from.line) result += '\n';
    result += characters(line.text(), start, stop);
  }
  return result;
}
