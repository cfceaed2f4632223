#include <gtest/gtest.h>

#include "platform/process/CommandLine.h"

namespace {

using proc::CommandLine;
using Words = std::vector<std::string>;

struct SplitCase {
  const char* text;
  Words words;
};

const SplitCase splitCases[] = {
    {"prog a b", {"prog", "a", "b"}},
    {"", {""}},
    {" a b", {"", "a", "b"}},  // a leading blank leaves the argument-0 slot empty
    {"   ", {""}},
    {"\"\" a", {"", "a"}},
    {R"("/opt/my jdk/bin/java" -version)", {"/opt/my jdk/bin/java", "-version"}},
    {R"(a\"b c)", {R"(a\b c)"}},  // the program name keeps backslashes, quotes toggle
    {R"("a b"c d)", {"a bc", "d"}},
    {"p \"a b\" c", {"p", "a b", "c"}},
    {R"(p a\\b \c\)", {"p", R"(a\\b)", R"(\c\)"}},  // backslashes are literal before other text
    {R"(p \"a)", {"p", "\"a"}},                     // 1 backslash + quote: a literal quote
    {R"(p \\"a b")", {"p", R"(\a b)"}},             // 2: one backslash, the quote groups
    {R"(p \\\"a)", {"p", R"(\"a)"}},                // 3: one backslash and a literal quote
    {R"(p x\\\\"y z")", {"p", R"(x\\y z)"}},        // 4: two backslashes, the quote groups
    {R"(p \\\\)", {"p", R"(\\\\)"}},                // at the end nothing follows: all literal
    {R"(p "a""b")", {"p", "a\"b"}},                 // a doubled quote inside quotes
    {R"(p """")", {"p", "\""}},
    {R"(p "" x)", {"p", "", "x"}},  // an empty quoted word stays a word
    {R"(p a"b c"d)", {"p", "ab cd"}},
    {"p \"a b", {"p", "a b"}},  // an open quote runs to the end
    {"p\ta\t\tb", {"p", "a", "b"}},
    {"p a   ", {"p", "a"}},
    {"p a\nb", {"p", "a\nb"}},  // only blanks and tabs separate
};

TEST(CommandLine, SplitsByTheRuntimeRules) {
  for (const SplitCase& c : splitCases) {
    EXPECT_EQ(CommandLine::split(c.text), c.words) << "text: [" << c.text << "]";
  }
}

struct QuoteCase {
  const char* word;
  const char* quoted;
};

const QuoteCase quoteCases[] = {
    {"plain", "plain"},
    {"", R"("")"},  // an empty word still takes its slot
    {"a b", R"("a b")"},
    {"a\tb", "\"a\tb\""},  // a tab separates as a blank does
    {R"(a"b)", R"("a\"b")"},
    {R"(")", R"("\"")"},
    {R"("")", R"("\"\"")"},
    {R"(a\"b)", R"("a\\\"b")"},  // a backslash before a quote is doubled
    {R"(a\\"b)", R"("a\\\\\"b")"},
    {R"(a\b)", R"(a\b)"},  // elsewhere backslashes stay as they are
    {R"(a\b c)", R"("a\b c")"},
    {R"(a b\)", R"("a b\\")"},  // before the closing quote, doubled
    {R"(a b\\)", R"("a b\\\\")"},
    {R"(a\)", R"(a\)"},  // a trailing backslash needs no quotes alone
    {R"(/my dir/a"b/X.java)", R"("/my dir/a\"b/X.java")"},
};

TEST(CommandLine, QuoteIsTheInverseOfSplit) {
  for (const QuoteCase& c : quoteCases) {
    EXPECT_EQ(CommandLine::quote(c.word), c.quoted) << "word: [" << c.word << "]";
    // In the first argument slot, and after a word in quotes and one with a quote.
    EXPECT_EQ(CommandLine::split("p " + CommandLine::quote(c.word) + " x"), (Words{"p", c.word, "x"})) << c.word;
    EXPECT_EQ(CommandLine::split("p \"a b\" " + CommandLine::quote("q\"") + " " + CommandLine::quote(c.word)),
              (Words{"p", "a b", "q\"", c.word}))
        << c.word;
  }
}

TEST(CommandLine, SettingWordsLoseTheirQuotesAndStayOneWord) {
  struct {
    const char* value;
    const char* word;
  } cases[] = {
      {"/a b:/c", "/a b:/c"},
      {"", ""},
      {R"("/a b":/c)", "/a b:/c"},                                  // a path list as the folder picker writes it
      {R"("." -J-javaagent:evil.jar)", ". -J-javaagent:evil.jar"},  // a quote cannot end the word early
      {R"(todo:a:"To do:")", "todo:a:To do:"},
      {R"(say \"hi\")", R"(say "hi")"},  // a quote after a backslash stays
      {R"(a"b)", "ab"},                  // an unpaired quote goes too
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CommandLine::unquoted(c.value), c.word) << c.value;
    EXPECT_EQ(CommandLine::split("p " + CommandLine::settingWord(c.value) + " x"), (Words{"p", c.word, "x"}))
        << c.value;
  }
}

TEST(CommandLine, StopsAtANul) {
  EXPECT_EQ(CommandLine::split(std::string("p a\0b c", 7)), (Words{"p", "a"}));
  EXPECT_EQ(CommandLine::arguments(std::string("p a\0b", 5)), "a");
}

TEST(CommandLine, ArgumentsFollowTheProgramWord) {
  EXPECT_EQ(CommandLine::arguments(R"("my prog" a  "b c" )"), R"(a  "b c" )");
  EXPECT_EQ(CommandLine::arguments("prog \t x"), "x");
  EXPECT_EQ(CommandLine::arguments(" x y"), "x y");
  EXPECT_EQ(CommandLine::arguments("prog"), "");
  EXPECT_EQ(CommandLine::arguments(""), "");
}

TEST(CommandLine, JoinsWithSingleBlanks) {
  EXPECT_EQ(CommandLine::join({"javac", "", "-g", "\"X Y.java\""}), "javac  -g \"X Y.java\"");
  EXPECT_EQ(CommandLine::join({}), "");
  // What the builders quote survives the way back.
  EXPECT_EQ(CommandLine::split(CommandLine::join({"t", "\"a b\"", "c"})), (Words{"t", "a b", "c"}));
}

}  // namespace
