/*
 * Exercises a token list held as one text, where ] escapes both the separator and itself.
 * Appending escapes a token, get undoes that, and toString gives text that fromString can read
 * back.
 */
#include <gtest/gtest.h>

#include "util/TokenString.h"

TEST(TokenString, EscapesSeparatorsAndEscapesInTokens) {
  TokenString list;
  list.append("a;b");
  list << std::string("c]");
  EXPECT_EQ(list.toString(), "a];b;c]]");
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(list.get(0), "a;b");
  EXPECT_EQ(list.get(1), "c]");
  TokenString back(list.toString());
  EXPECT_EQ(back.count(), 2);
  EXPECT_EQ(back.get(1), "c]");
}

TEST(TokenString, EmptyTokens) {
  TokenString one;
  one.append("");
  EXPECT_EQ(one.count(), 1);
  EXPECT_EQ(one.toString(), "");
  TokenString reread(one.toString());
  // Empty text reads as no tokens, so a lone empty token is lost on the way through text.
  EXPECT_EQ(reread.count(), 0);

  TokenString two;
  two.append("");
  two.append("x");
  EXPECT_EQ(two.toString(), ";x");
  EXPECT_EQ(two.count(), 2);
  EXPECT_EQ(two.get(0), "");
  EXPECT_EQ(two.get(1), "x");
}

TEST(TokenString, MalformedTextEmptiesTheList) {
  // An escape must precede a separator or another escape. In x;y]z the valid first token is
  // dropped too, along with the earlier p and q.
  for (const char* text : {"a]", "a]b", "]", "x;y]z"}) {
    TokenString list("p;q");
    EXPECT_THROW(list.fromString(text), StringableM::InvalidDataE) << text;
    EXPECT_EQ(list.count(), 0) << text;
    EXPECT_EQ(list.toString(), "") << text;
    EXPECT_THROW(list.get(0), TokenString::OutOfBoundsE) << text;
  }
}

TEST(TokenString, TokensOfAReadAndExtendedListInAnyOrder) {
  TokenString list(";a]];]];");  // a], ], and an empty last token
  list.append("b;");
  // The text read here is ;a]];]];;b];;c, which gives six tokens before the last append.
  list.fromString(list.toString() + ";c");  // read again: the old positions must not linger
  list.append("");
  const char* tokens[] = {"", "a]", "]", "", "b;", "c", ""};
  ASSERT_EQ(list.count(), 7);
  for (int i = 6; i >= 0; --i) EXPECT_EQ(list.get(i), tokens[i]) << i;
  // Jumping back and forth shows that a lookup does not depend on the one before it.
  for (int i : {3, 0, 5, 1}) EXPECT_EQ(list.get(i), tokens[i]) << i;
}

TEST(TokenString, IndexOutsideTheList) {
  TokenString list("a;b");
  EXPECT_THROW(list.get(2), TokenString::OutOfBoundsE);
  EXPECT_THROW(list.get(-1), TokenString::OutOfBoundsE);
  EXPECT_THROW(TokenString().get(0), TokenString::OutOfBoundsE);
}

TEST(TokenString, FindIgnoresCase) {
  TokenString list("x;abc;ABC");
  // The first match wins, even though index 2 has the exact case.
  EXPECT_EQ(list.find("ABC"), 1);
  EXPECT_EQ(list.find("y"), -1);
  EXPECT_EQ(TokenString().find(""), -1);
}

TEST(TokenString, NumbersAndOtherSeparators) {
  TokenString keys('!', ']');
  keys << -12 << std::string("a!b;c");
  // With ! as separator, the semicolon needs no escape.
  EXPECT_EQ(keys.toString(), "-12!a]!b;c");
  EXPECT_EQ(keys.get(1), "a!b;c");
}
