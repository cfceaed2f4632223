/*
 * Checks the Exec line rules in both directions: splitting a line into words, expanding the field
 * codes within a word, and quoting words back into a line. Splitting comes first and leaves the
 * codes alone, so expansion works on one finished word at a time.
 */
#include <gtest/gtest.h>

#include "platform/shell/ExecLine.h"

using shell::EntryFields;
using Words = std::vector<std::string>;

// Outside quotes a backslash makes the next character literal, so an escaped blank joins two parts
// into one word. Single quotes do not group. A pair of double quotes gives an empty word, while a
// blank line gives no words.
TEST(ExecLine, SplitsByTheDesktopEntryRules) {
  struct Case {
    const char* exec;
    Words words;
  } cases[] = {
      {"editor %f", {"editor", "%f"}},
      {"  editor \t -h  %u   -x ", {"editor", "-h", "%u", "-x"}},
      {"\"/opt/My Editor/bin/edit\" --new-window %U", {"/opt/My Editor/bin/edit", "--new-window", "%U"}},
      {R"(sh -c "echo \"\$HOME\" \`x\` \\ done")", {"sh", "-c", R"(echo "$HOME" `x` \ done)"}},
      // Inside quotes a backslash before any other character stays.
      {R"(a "b\n c")", {"a", R"(b\n c)"}},
      {R"(a\ b c\"d)", {"a b", "c\"d"}},
      {R"(pre"quoted part"post "")", {"prequoted partpost", ""}},
      {"a 'b c'", {"a", "'b", "c'"}},
      {"", {}},
      {"   ", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(shell::splitExecLine(c.exec), c.words) << c.exec;
}

// In the second line the backslash escapes the last quote, which leaves the word open; in the
// third nothing follows the backslash. The result has no value, unlike the empty list an empty
// line gives.
TEST(ExecLine, BrokenQuotingSplitsIntoNothing) {
  for (const char* exec : {"editor \"%f", "editor \"a\\\"", "editor \\", "\""})
    EXPECT_FALSE(shell::splitExecLine(exec).has_value()) << exec;
}

TEST(ExecLine, FilePlaceholders) {
  for (const char* word : {"%f", "%F", "%u", "%U"}) EXPECT_TRUE(shell::isFilePlaceholder(word)) << word;
  for (const char* word : {"%i", "%c", "%k", "%%", "%", "%ff", "x%f", "%1"})
    EXPECT_FALSE(shell::isFilePlaceholder(word)) << word;
  EXPECT_TRUE(shell::placeholderTakesUris("%u"));
  EXPECT_TRUE(shell::placeholderTakesUris("%U"));
  EXPECT_FALSE(shell::placeholderTakesUris("%f"));
}

TEST(ExecLine, ExpandsTheOtherFieldCodes) {
  EntryFields fields{"My Editor", "accessories-text-editor", "/usr/share/applications/edit.desktop"};
  struct Case {
    const char* word;
    Words arguments;
  } cases[] = {
      {"plain", {"plain"}},
      {"100%%", {"100%"}},
      {"%i", {"--icon", "accessories-text-editor"}},
      {"--name=%c", {"--name=My Editor"}},
      {"%k", {"/usr/share/applications/edit.desktop"}},
      {"%d", {}},
      {"%m", {}},
      {"a%vb", {"ab"}},
      {"", {""}},
      {"50%", {"50%"}},
  };
  // The result is a list because one word can become two arguments, as %i does, or none, as a lone
  // %d does. A dropped code inside other text only shortens the word.
  for (const Case& c : cases) EXPECT_EQ(shell::expandWord(c.word, fields), c.arguments) << c.word;
  EXPECT_EQ(shell::expandWord("%i", EntryFields{}), Words{});
}

TEST(ExecLine, QuotedWordsSplitBackUnchanged) {
  Words words = {"/opt/My Editor/edit", "plain", "",   "a\"b",       "$HOME", "`x`",
                 "back\\slash",         "100%",  "%f", "semi;colon", "it's",  "tab\there"};
  std::string line = shell::joinExecWords(words);
  EXPECT_EQ(shell::quoteExecWord("plain"), "plain");
  EXPECT_EQ(shell::quoteExecWord("/opt/My Editor/edit"), "\"/opt/My Editor/edit\"");
  EXPECT_EQ(shell::quoteExecWord("a\"b$`\\"), R"("a\"b\$\`\\")");
  EXPECT_EQ(shell::quoteExecWord("100%"), "100%%");
  auto split = shell::splitExecLine(line);
  ASSERT_TRUE(split.has_value()) << line;
  ASSERT_EQ(split->size(), words.size()) << line;
  // Splitting undoes the quoting but not the doubled percent signs, so expansion has to follow: %f
  // is written as %%f and comes back as plain text, not as a placeholder.
  for (std::size_t i = 0; i < words.size(); ++i) EXPECT_EQ(shell::expandWord((*split)[i], {}), Words{words[i]}) << line;
}
