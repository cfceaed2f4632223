#pragma once
#include <string>
#include <vector>

namespace proc {

// Command lines as one text, read the way the Windows C runtime reads them, so that the
// command builders' quoting means what it meant there.
class CommandLine {
 public:
  // The words of a command line. Blanks and tabs separate words and double quotes group them.
  // The first word, the argument-0 slot, is always present (empty for an empty text or one that
  // starts with a blank): quotes toggle within it and backslashes are plain characters. In the
  // other words a backslash is literal except before a quote: 2n backslashes and a quote give
  // n backslashes and the quote groups; 2n+1 give n backslashes and a literal quote; inside
  // quotes a doubled quote gives one literal quote. The text ends at its first NUL.
  static std::vector<std::string> split(const std::string& text);
  // The words of a text read as the arguments after argument 0: option texts, program arguments.
  static std::vector<std::string> argumentWords(const std::string& text);

  // The word written so that `split` gives it back in any slot after argument 0: unchanged
  // unless it is empty or holds a blank, a tab or a double quote; then in double quotes, each
  // quote in it escaped with a backslash and the backslashes before a quote or before the
  // closing quote doubled. Not for the argument-0 slot: backslashes are plain there and a quote
  // only groups, so a word that holds a double quote cannot be written in it at all.
  static std::string quote(const std::string& word);

  // The text with its double quotes removed as a shell removes them: a quote groups and goes, a
  // quote after a backslash stays as a quote. Blanks stay as they are.
  static std::string unquoted(const std::string& text);
  // A setting's value as one word: its double quotes removed (path lists with quoted items, as
  // the folder picker writes them), then quoted.
  static std::string settingWord(const std::string& value);

  // The text after the argument-0 word and the blanks and tabs that follow it, unchanged.
  static std::string arguments(const std::string& text);

  // The words joined with single blanks and no quoting; empty words keep their blank.
  static std::string join(const std::vector<std::string>& words);
};

}  // namespace proc
