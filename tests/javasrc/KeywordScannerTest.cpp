/*
 * Runs the scanning functions over short texts, checking both the result and where the pointer is
 * left. They take the pointer by reference and move it past what they read, so successive calls
 * can walk along one declaration.
 */
#include <gtest/gtest.h>

#include "javasrc/KeywordScanner.h"

namespace {

// "publicity" must not match "public", and the whole word is passed over even when it is no
// keyword. A separator right at the start is consumed, as in ", B"; one that ends a word stays for
// the next call.
TEST(KeywordScanner, MatchesWholeKeywordsOnly) {
  struct Case {
    const char* text;
    int code;
    const char* rest;
  } cases[] = {
      {"  extends Base", KW_EXTENDS, " Base"},
      {", B", KW_OTHER, " B"},
      {"", KW_OTHER, ""},
      {"publicity x", KW_OTHER, " x"},
      {"main(String", KW_MAIN, "(String"},
      {"java.util.List<T> x", KW_OTHER, " x"},
      {"public;", KW_PUBLIC, ";"},
      {"enum E", KW_CLASS, " E"},
      {"record R(int x)", KW_CLASS, " R(int x)"},
      {"@interface X", KW_INTERFACE, " X"},
      {"@Override void", KW_OTHER, " void"},
  };
  for (const Case& c : cases) {
    const char* pos = c.text;
    EXPECT_EQ(matchKeyword(pos, javaKeywords, javaSeparators), c.code) << c.text;
    EXPECT_STREQ(pos, c.rest) << c.text;
  }
}

TEST(KeywordScanner, ReadsWordsUpToWhitespaceOrSeparator) {
  const char* pos = "  Foo<T> {";
  EXPECT_EQ(readWord(pos, javaSeparators), "Foo<T>");
  EXPECT_STREQ(pos, " {");
  // At a separator the word is empty and the pointer doesn't move, so a loop over words has to
  // step over it by other means.
  pos = "(x";
  EXPECT_EQ(readWord(pos, javaSeparators), "");
  EXPECT_STREQ(pos, "(x");
  pos = " a.b.c ;";
  EXPECT_EQ(readWord(pos, ";"), "a.b.c");
}

// Angle brackets are counted: the nested Map has three opening and four closing ones, so the last
// `>` is left over. A list that never closes takes the rest of the text.
TEST(KeywordScanner, TypeNameDropsItsTypeParameters) {
  struct Case {
    const char* text;
    const char* name;
    const char* rest;
  } cases[] = {
      {" Box<T> {", "Box", " {"},
      {"Pair<K, V>, X", "Pair", ", X"},
      {"Node<T extends Comparable<T>> extends Base", "Node", " extends Base"},
      {"Map<K, Map<V, List<W>>>>, Cloneable", "Map", ">, Cloneable"},
      {"Plain implements", "Plain", " implements"},
      {"Spaced\n    <T extends X> implements", "Spaced", " implements"},
      {"Open<T extends", "Open", ""},
      {"(x", "", "(x"},
  };
  for (const Case& c : cases) {
    const char* pos = c.text;
    EXPECT_EQ(readTypeName(pos, javaSeparators), c.name) << c.text;
    EXPECT_STREQ(pos, c.rest) << c.text;
  }
}

}  // namespace
