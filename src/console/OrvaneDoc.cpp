/*
 * Holds console text as a bounded queue of lines, each made of attributed pieces with running
 * character and cell totals. New text lands on the last line, except that output arriving during
 * typed input is slipped in before that input. Completing a line writes it to the open recording,
 * if there is one, before the next line starts. A failed write closes the recording and leaves a
 * message to be thrown or fetched later. Editing calls rely on the caller's lock, while starting,
 * stopping, saving or querying a recording locks the same non-recursive mutex and must not be done
 * with it held.
 */
#include "console/OrvaneDoc.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "console/CharacterCells.h"
#include "platform/sys/SystemError.h"
#include "util/Orvanefile.h"

namespace {

OrvaneDoc* theConsole = nullptr;

// Bytes of the character that starts at `pos`.
std::size_t characterSize(std::string_view text, std::size_t pos) {
  std::size_t end = pos + 1;
  while (end < text.size() && cells::isContinuationByte(text[end])) ++end;
  return end - pos;
}

// Removes the last character of a UTF-8 text; the cells it took.
int dropLastCharacter(std::string& text) {
  // The loop stops just past the lead byte, so the character starts at end - 1. For "aé" (61 C3
  // A9) end goes from 3 to 2 and the erase begins at byte 1.
  std::size_t end = text.size();
  while (end > 0 && cells::isContinuationByte(text[end - 1])) --end;
  if (end == 0) return 0;
  int width = cells::count(std::string_view(text).substr(end - 1));
  text.erase(end - 1);
  return width;
}

}  // namespace

std::string OrvaneDoc::Line::text() const {
  std::string all;
  for (const Piece& piece : pieces_) all += piece.text;
  return all;
}

OrvaneDoc::OrvaneDoc(std::string title) : title_(std::move(title)) {
  lines_.emplace_back();
  theConsole = this;
}

OrvaneDoc::~OrvaneDoc() {
  if (theConsole == this) theConsole = nullptr;
}

OrvaneDoc* OrvaneDoc::console() { return theConsole; }

int OrvaneDoc::cellCount(std::string_view text) { return cells::count(text); }

int OrvaneDoc::characterCount(std::string_view text) {
  int count = 0;
  for (char c : text)
    if (!cells::isContinuationByte(c)) ++count;
  return count;
}

void OrvaneDoc::newLine() { endLine(false); }

void OrvaneDoc::endLine(bool continues) {
  // Recorded before startLine makes another line the last one. A continued line gets no line end,
  // so its parts join up in the file.
  if (recording_ && recordLine(lines_.back()) && !continues) record("\n");
  ++completedLines_;
  startLine();
  lines_.back().continuation_ = continues;
  caret_ = 0;
}

void OrvaneDoc::startLine() {
  // Measured before the new line is added: with 1500 lines held, one more goes in and then the
  // oldest goes out, so there is always a last line.
  bool full = lines_.size() >= lineLimit;
  lines_.emplace_back();
  if (full) {
    lines_.pop_front();
    linesDropped_ = true;
  }
}

const OrvaneDoc::Piece* OrvaneDoc::lastPiece() const {
  const Line& line = lines_.back();
  return line.pieces_.empty() ? nullptr : &line.pieces_.back();
}

int OrvaneDoc::inputLength() const {
  const Piece* piece = lastPiece();
  return piece && piece->attribute == Typed ? piece->length : 0;
}

std::string OrvaneDoc::typedInput() const {
  std::string text;
  for (auto line = lines_.rbegin(); line != lines_.rend(); ++line) {
    const std::vector<Piece>& pieces = line->pieces_;
    if (pieces.empty() || pieces.back().attribute != Typed) break;
    text.insert(0, pieces.back().text);
    // The input began on this line unless the whole line is typed and continues the one before.
    if (pieces.size() > 1 || !line->continuation_) break;
  }
  return text;
}

void OrvaneDoc::noteWidth(const Line& line) {
  if (line.length_ > widestLine_) widestLine_ = line.length_;
  if (line.cells_ > widestCells_) widestCells_ = line.cells_;
}

OrvaneDoc::Columns OrvaneDoc::append(std::string_view text, int attribute) {
  int start = lastLineLength();
  if (text == "\n") {
    if (attribute != Typed && inputLength() > 0) return appendOutputBeforeInput(text, attribute);
    newLine();
    return {0, 0};
  }
  if (text == "\b") {
    Line& line = lines_.back();
    if (attribute != Typed || line.attribute() != Typed || line.pieces_.back().text.empty()) return {start, start};
    Piece& piece = line.pieces_.back();
    int width = dropLastCharacter(piece.text);
    --piece.length;
    piece.cells -= width;
    --line.length_;
    line.cells_ -= width;
    return {start - 1, start};
  }
  if (attribute != Typed && inputLength() > 0) return appendOutputBeforeInput(text, attribute);
  return appendText(text, attribute);
}

// Expands tabs from the column where the text lands and breaks lines at the length limit.
OrvaneDoc::Columns OrvaneDoc::appendText(std::string_view text, int attribute) {
  Columns changed{lastLineLength(), lastLineLength()};
  // The test counts bytes, which are never fewer than characters, so non-ASCII text may take the
  // slower path below but cannot slip past the limit here.
  if (text.find('\t') == std::string_view::npos &&
      changed.start + static_cast<int>(text.size()) <= lineLengthLimit) {  // the common case
    addToLastLine(text, attribute);
    changed.end = lastLineLength();
    return changed;
  }
  std::string chunk;
  int column = changed.start;
  auto flush = [&] {
    addToLastLine(chunk, attribute);
    chunk.clear();
  };
  for (std::size_t pos = 0; pos < text.size();) {
    // Checked only when more text follows, so a line of exactly 65536 characters stays unbroken
    // until then. The changed range restarts at 0 because everything on the new last line is new.
    if (column >= lineLengthLimit) {
      flush();
      endLine(true);
      column = 0;
      changed.start = 0;
    }
    if (text[pos] == '\t') {
      // From column 5 this gives 3 blanks, from column 8 a full 8.
      int blanks = 8 - column % 8;
      if (column + blanks > lineLengthLimit) blanks = lineLengthLimit - column;
      chunk.append(static_cast<std::size_t>(blanks), ' ');
      column += blanks;
      ++pos;
      continue;
    }
    std::size_t size = characterSize(text, pos);
    chunk.append(text.substr(pos, size));
    ++column;
    pos += size;
  }
  flush();
  changed.end = lastLineLength();
  return changed;
}

void OrvaneDoc::addToLastLine(std::string_view text, int attribute) {
  if (text.empty()) return;
  Line& line = lines_.back();
  // A new piece begins only when the attribute changes, so input typed over several calls stays
  // one piece, which inputLength relies on.
  if (line.pieces_.empty() || line.attribute() != attribute) line.pieces_.push_back({attribute, {}, 0, 0});
  bool ascii = std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  int length = ascii ? static_cast<int>(text.size()) : characterCount(text);
  int width = ascii ? length : cellCount(text);
  Piece& piece = line.pieces_.back();
  piece.text.append(text);
  piece.length += length;
  piece.cells += width;
  line.length_ += length;
  line.cells_ += width;
  noteWidth(line);
}

// The pending input is taken off the line, the output added, and the input put back at the end.
OrvaneDoc::Columns OrvaneDoc::appendOutputBeforeInput(std::string_view text, int attribute) {
  // The caret is kept as a distance from the line's end, because the output shifts the input to
  // the right. With length 10, caret 8 and five characters of output, the distance is 2 and the
  // caret ends at 13.
  int caretFromEnd = lines_.back().length_ - caret_;
  Piece input = std::move(lines_.back().pieces_.back());
  lines_.back().pieces_.pop_back();
  lines_.back().length_ -= input.length;
  lines_.back().cells_ -= input.cells;
  // With the input off the line, newLine records the finished line without it, and the input then
  // moves to the new last line.
  Columns changed = text == "\n" ? (newLine(), Columns{0, 0}) : appendText(text, attribute);
  Line& line = lines_.back();
  line.length_ += input.length;
  line.cells_ += input.cells;
  line.pieces_.push_back(std::move(input));
  noteWidth(line);
  changed.end = line.length_;
  caret_ = std::max(0, line.length_ - caretFromEnd);
  return changed;
}

OrvaneDoc::Columns OrvaneDoc::replaceInput(std::string_view text) {
  Line& line = lines_.back();
  if (line.attribute() != Typed || line.length_ == 0) return append(text, Typed);
  Piece& piece = line.pieces_.back();
  int length = characterCount(text);
  int width = cellCount(text);
  int start = line.length_ - piece.length;
  line.length_ += length - piece.length;
  line.cells_ += width - piece.cells;
  piece.text.assign(text);
  piece.length = length;
  piece.cells = width;
  noteWidth(line);
  return {start, start + length};
}

void OrvaneDoc::sealInput() {
  // The empty Error piece becomes the last one, so inputLength gives 0 and later typing starts a
  // piece of its own.
  if (inputLength() > 0) lines_.back().pieces_.push_back({Error, {}, 0, 0});
}

void OrvaneDoc::openRecording(const std::string& path) {
  recordingFileName_ = path;
  recordingFailure_.clear();
  recording_ = std::make_unique<Orvanefile>(path, Orvanefile::Write);
}

bool OrvaneDoc::record(std::string_view text) {
  if (!recording_) return false;
  if (std::fwrite(text.data(), 1, text.size(), recording_->stream()) == text.size()) return true;
  // Noted before the close, which could replace the system's error code with its own.
  noteWriteFailure();
  // Closing flushes what the buffer still holds, as far as it goes.
  recording_->close();
  recording_.reset();
  return false;
}

bool OrvaneDoc::recordLine(const Line& line) {
  for (const Piece& piece : line.pieces())
    if (!record(piece.text)) return false;
  return true;
}

bool OrvaneDoc::closeRecording() {
  if (!recording_) return recordingFailure_.empty();
  const bool closed = recording_->close();
  if (!closed) noteWriteFailure();
  recording_.reset();
  return closed;
}

void OrvaneDoc::noteWriteFailure() {
  recordingFailure_ = "Can't write " + recordingFileName_ + ":\n" + sys::errorDescription(sys::lastError());
}

void OrvaneDoc::throwFailure() {
  if (!recordingFailure_.empty()) throw CannotWriteE(std::exchange(recordingFailure_, {}));
}

std::string OrvaneDoc::takeRecordingFailure() {
  std::lock_guard<std::mutex> guard(lock_);
  return std::exchange(recordingFailure_, {});
}

void OrvaneDoc::startRecording(const std::string& path) {
  std::lock_guard<std::mutex> guard(lock_);
  // Ends a running recording before the open, which can throw; otherwise the old one would stay
  // active after the failure.
  recording_.reset();
  openRecording(path);
  // The parts of a longer line that are held already go before the rest of it.
  std::size_t first = lines_.size() - 1;
  while (first > 0 && lines_[first].continuation_) --first;
  for (std::size_t index = first; index + 1 < lines_.size() && recordLine(lines_[index]); ++index) {
  }
  // A buffer that cannot be written out now would fail in the middle of the run.
  if (recording_ && std::fflush(recording_->stream()) != 0) closeRecording();
  throwFailure();
}

void OrvaneDoc::stopRecording() {
  std::lock_guard<std::mutex> guard(lock_);
  // A failure noted earlier, while lines were being completed, is thrown here too unless
  // takeRecordingFailure has already fetched it.
  closeRecording();
  throwFailure();
}

bool OrvaneDoc::isRecording() {
  std::lock_guard<std::mutex> guard(lock_);
  return recording_ != nullptr;
}

void OrvaneDoc::saveDisplay(const std::string& path) {
  std::lock_guard<std::mutex> guard(lock_);
  recording_.reset();
  openRecording(path);
  for (std::size_t index = 0; index < lines_.size(); ++index) {
    if (!recordLine(lines_[index])) break;
    // The line end is held back only when the next line continues this one; the last line held
    // gets one too.
    if ((index + 1 == lines_.size() || !lines_[index + 1].continuation_) && !record("\n")) break;
  }
  closeRecording();
  throwFailure();
}
