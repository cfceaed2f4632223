// A program's output bytes, in reads of any size, through the output decoder into the line
// store, and typed input mixed in: the store keeps its bounds and holds whole UTF-8 characters.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "console/CharacterCells.h"
#include "console/OrvaneDoc.h"
#include "console/OutputDecoder.h"

namespace {

struct IntoDoc : OutputDecoder::Sink {
  explicit IntoDoc(OrvaneDoc& doc) : doc(doc) {}
  void text(std::string_view run) override { doc.append(run, OrvaneDoc::Output); }
  void lineFeed() override { doc.append("\n", OrvaneDoc::Output); }
  void bell() override {}
  OrvaneDoc& doc;
};

bool wholeCharacters(const std::string& text) {
  for (std::size_t pos = 0; pos < text.size();) {
    unsigned char lead = static_cast<unsigned char>(text[pos]);
    std::size_t size = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (size == 0 || pos + size > text.size()) return false;
    for (std::size_t i = 1; i < size; ++i)
      if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return false;
    pos += size;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  OrvaneDoc doc("fuzz");
  OutputDecoder decoder;
  IntoDoc sink(doc);
  // Each chunk: a length byte, then that many bytes of output; a length with the top bit set
  // types a character of the chunk instead.
  for (std::size_t pos = 0; pos < size;) {
    std::size_t length = data[pos] & 0x7F;
    bool typed = data[pos] & 0x80;
    ++pos;
    length = std::min(length, size - pos);
    const char* chunk = reinterpret_cast<const char*>(data + pos);
    if (typed && length > 0 && static_cast<unsigned char>(chunk[0]) < 0x80)
      doc.append(std::string_view(chunk, 1), OrvaneDoc::Typed);
    else
      decoder.decode(chunk, length, sink);
    pos += length;
  }
  decoder.finish(sink);
  if (doc.lineCount() > OrvaneDoc::lineLimit) __builtin_trap();
  int before = -1;  // the length of the line before, -1 for the first
  for (const OrvaneDoc::Line& line : doc.lines()) {
    // Output is broken at the limit; pending input that follows it is broken at it too.
    if (line.length() > 2 * OrvaneDoc::lineLengthLimit) __builtin_trap();
    // Only a break at the limit joins two lines: no line end of the output is lost.
    if (line.continuation() && before >= 0 && before < OrvaneDoc::lineLengthLimit) __builtin_trap();
    before = line.length();
    int length = 0, width = 0;
    for (const OrvaneDoc::Piece& piece : line.pieces()) {
      if (!wholeCharacters(piece.text)) __builtin_trap();
      if (OrvaneDoc::characterCount(piece.text) != piece.length || cells::count(piece.text) != piece.cells)
        __builtin_trap();
      length += piece.length;
      width += piece.cells;
    }
    if (length != line.length() || width != line.cells()) __builtin_trap();
  }
  return 0;
}
