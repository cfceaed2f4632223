#include <gtest/gtest.h>

#include "console/CharacterCells.h"

TEST(CharacterCells, EastAsianWideCharactersTakeTwoCells) {
  struct Case {
    char32_t character;
    int width;
  };
  const Case cases[] = {{U'a', 1},      {U'\u00e9', 1}, {U'\u4e2d', 2},     {U'\uac00', 2},
                        {U'\uff21', 2}, {U'\uff61', 1}, {U'\U0001F600', 2}, {U'\u2500', 1}};
  for (const Case& c : cases) EXPECT_EQ(cells::width(c.character), c.width) << std::hex << int(c.character);
  EXPECT_EQ(cells::count("a\xe4\xb8\xad\xc3\xa9"), 4);
  EXPECT_EQ(cells::byteOffset("a\xe4\xb8\xad\xc3\xa9", 2), 4u);
  EXPECT_EQ(cells::byteOffset("ab", 5), 2u);
}
