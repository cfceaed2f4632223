/*
 * Checks the width of characters in screen cells and the mapping from a character index to a byte
 * offset in UTF-8 text, stray bytes included.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "console/CharacterCells.h"
#include "console/OrvaneDoc.h"

TEST(CharacterCells, EastAsianWideCharactersTakeTwoCells) {
  struct Case {
    char32_t character;
    int width;
  };
  const Case cases[] = {{U'a', 1},      {U'\u00e9', 1}, {U'\u4e2d', 2},     {U'\uac00', 2},
                        {U'\uff21', 2}, {U'\uff61', 1}, {U'\U0001F600', 2}, {U'\u2500', 1}};
  for (const Case& c : cases) EXPECT_EQ(cells::width(c.character), c.width) << std::hex << int(c.character);
  // One cell for a, two for the wide character and one for é make 4; below, index 2 skips 1 + 3
  // bytes.
  EXPECT_EQ(cells::count("a\xe4\xb8\xad\xc3\xa9"), 4);
  EXPECT_EQ(cells::byteOffset("a\xe4\xb8\xad\xc3\xa9", 2), 4u);
  EXPECT_EQ(cells::byteOffset("ab", 5), 2u);
}

// A project's value may be any bytes; its cut after some characters must agree with its count.
TEST(CharacterCells, AByteOffsetCountsTheCharactersThatTheirCountCounts) {
  struct Case {
    std::string_view text;
    int index;
    std::size_t offset;
  };
  // Leading continuation bytes are passed over even at index 0, so \x80\x80xy gives 2, then 3.
  const Case cases[] = {
      {"x\u00e9y", 0, 0},   {"x\u00e9y", 2, 3},   {"\x80\x80xy", 0, 2},
      {"\x80\x80xy", 1, 3}, {"\xa9\u00e9", 1, 3}, {"\x80", 0, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cells::byteOffset(c.text, c.index), c.offset) << c.index;
    EXPECT_EQ(cells::byteOffset(c.text, OrvaneDoc::characterCount(c.text)), c.text.size()) << c.index;
  }
}
