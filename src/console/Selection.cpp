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

// A blank ends a word. Blanks are single bytes, and no byte of a longer UTF-8 sequence is one,
// so the walks below step over bytes and count the characters they pass.
bool isBlank(char c) { return c == ' '; }

// Walks back from `at` over characters that are not blanks; a word goes on into the line
// before when the store broke a longer line there.
TextPosition wordStart(const OrvaneDoc& doc, TextPosition at) {
  std::string text = doc.lines()[at.line].text();
  std::size_t pos = cells::byteOffset(text, at.column);
  for (;;) {
    while (pos > 0 && !isBlank(text[pos - 1])) {
      do {
        --pos;
      } while (pos > 0 && cells::isContinuationByte(text[pos]));
      --at.column;
    }
    if (pos > 0 || at.line == 0 || !doc.lines()[at.line].continuation()) return at;
    const OrvaneDoc::Line& before = doc.lines()[at.line - 1];
    text = before.text();
    if (text.empty() || isBlank(text.back())) return at;
    at = {before.length(), at.line - 1};
    pos = text.size();
  }
}

// Walks on from `at` over characters that are not blanks, into the lines that continue it.
TextPosition wordEnd(const OrvaneDoc& doc, TextPosition at) {
  std::string text = doc.lines()[at.line].text();
  std::size_t pos = cells::byteOffset(text, at.column);
  for (;;) {
    while (pos < text.size() && !isBlank(text[pos])) {
      do {
        ++pos;
      } while (pos < text.size() && cells::isContinuationByte(text[pos]));
      ++at.column;
    }
    if (pos < text.size() || at.line + 1 >= doc.lineCount() || !doc.lines()[at.line + 1].continuation()) return at;
    text = doc.lines()[at.line + 1].text();
    if (text.empty() || isBlank(text.front())) return at;
    at = {0, at.line + 1};
    pos = 0;
  }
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
  if (at.column < 0 || at.column >= doc.lines()[at.line].length()) return;
  anchor_ = wordStart(doc, at);
  end_ = wordEnd(doc, at);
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
    if (index > from.line && !line.continuation()) result += '\n';
    result += characters(line.text(), start, stop);
  }
  return result;
}
