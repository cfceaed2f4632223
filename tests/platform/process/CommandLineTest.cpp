#include "platform/process/CommandLine.h"

#include <gtest/gtest.h>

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
    {R"(p \"a)", {"p", "\"a"}},                      // 1 backslash + quote: a literal quote
    {R"(p \\"a b")", {"p", R"(\a b)"}},              // 2: one backslash, the quote groups
    {R"(p \\\"a)", {"p", R"(\"a)"}},                 // 3: one backslash and a literal quote
    {R"(p x\\\\"y z")", {"p", R"(x\\y z)"}},         // 4: two backslashes, the quote groups
    {R"(p \\\\)", {"p", R"(\\\\)"}},                 // at the end nothing follows: all literal
    {R"(p "a""b")", {"p", "a\"b"}},                  // a doubled quote inside quotes
    {R"(p """")", {"p", "\""}},
    {R"(p "" x)", {"p", "", "x"}},                   // an empty quoted word stays a word
    {R"(p a"b c"d)", {"p", "ab cd"}},
    {"p \"a b", {"p", "a b"}},                       // an open quote runs to the end
    {"p\ta\t\tb", {"p", "a", "b"}},
    {"p a   ", {"p", "a"}},
    {"p a\nb", {"p", "a\nb"}},                       // only blanks and tabs separate
};

TEST(CommandLine, SplitsByTheRuntimeRules) {
  for (const SplitCase& c : splitCases) {
    EXPECT_EQ(CommandLine::split(c.text), c.words) << "text: [" << c.text << "]";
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
