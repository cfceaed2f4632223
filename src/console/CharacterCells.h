#pragma once
#include <cstddef>
#include <string_view>

// The console draws on a grid of character cells: East Asian wide and fullwidth characters
// take two cells, every other character one.
namespace cells {

int width(char32_t character);

// Whether a byte of a UTF-8 text goes on a character that an earlier byte started.
inline bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The character of a UTF-8 text that starts at `pos`, and its size in bytes. The text holds
// only whole sequences (the output decoder and the keyboard make it so).
char32_t decode(std::string_view text, std::size_t pos, std::size_t& size);

// Cells of a UTF-8 text.
int count(std::string_view text);

// The byte offset of the character `index` of a UTF-8 text (its size for an index past the end).
// Continuation bytes ahead of the first character (a text that is not whole UTF-8) belong to
// no character, as OrvaneDoc::characterCount counts.
std::size_t byteOffset(std::string_view text, int index);

}  // namespace cells
