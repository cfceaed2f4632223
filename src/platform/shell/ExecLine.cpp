/*
 * Converts between the text of an Exec value and its list of words. splitExecLine() undoes quoting
 * but leaves field codes alone, so that callers can first pick out file placeholders and then give
 * the remaining words to expandWord(). quoteExecWord() and joinExecWords() go the other way.
 */
#include "platform/shell/ExecLine.h"

namespace shell {
namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\n'; }

bool escapableInQuotes(char c) { return c == '"' || c == '`' || c == '$' || c == '\\'; }

bool isReserved(char c) {
  static constexpr std::string_view reserved = " \t\n\"'\\><~|&;$*?#()`";
  return reserved.find(c) != std::string_view::npos;
}

}  // namespace

std::optional<std::vector<std::string>> splitExecLine(std::string_view exec) {
  std::vector<std::string> words;
  std::string word;
  // Tells an empty quoted word from no word: a "" b gives three words, while extra blanks give
  // none.
  bool inWord = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    char c = exec[i];
    if (isSeparator(c)) {
      if (inWord) words.push_back(std::move(word));
      // A moved-from string has no specified content, so it is cleared before reuse.
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '\\') {
      if (++i == exec.size()) return std::nullopt;
      word += exec[i];
    } else if (c == '"') {
      // The closing quote ends the section, not the word: a"b c"d is the single word ab cd.
      for (++i;; ++i) {
        if (i == exec.size()) return std::nullopt;
        if (exec[i] == '"') break;
        // Before other characters the backslash stays in the word.
        if (exec[i] == '\\' && i + 1 < exec.size() && escapableInQuotes(exec[i + 1])) ++i;
        word += exec[i];
      }
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(std::move(word));
  return words;
}

bool isFilePlaceholder(const std::string& word) { return word == "%f" || word == "%F" || word == "%u" || word == "%U"; }

bool placeholderTakesUris(const std::string& word) { return word == "%u" || word == "%U"; }

std::vector<std::string> expandWord(const std::string& word, const EntryFields& fields) {
  if (word == "%i")
    return fields.icon.empty() ? std::vector<std::string>{} : std::vector<std::string>{"--icon", fields.icon};
  std::string result;
  bool hadCode = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    // A lone "%" at the end of the word has no code after it and is kept.
    if (word[i] != '%' || i + 1 == word.size()) {
      result += word[i];
      continue;
    }
    char code = word[++i];
    if (code == '%') {
      result += '%';
      continue;
    }
    hadCode = true;
    if (code == 'c') result += fields.name;
    if (code == 'k') result += fields.location;
  }
  // A word emptied by its codes vanishes, but one that was empty from the start stays as an empty
  // argument.
  if (hadCode && result.empty()) return {};
  return {result};
}

std::string quoteExecWord(const std::string& word) {
  // Unquoted, an empty word would disappear when the line is split.
  bool needsQuotes = word.empty();
  for (char c : word) needsQuotes = needsQuotes || isReserved(c);
  std::string result;
  if (needsQuotes) result += '"';
  for (char c : word) {
    // Doubling is independent of quoting: 50% stays unquoted as 50%%, while 5% $x becomes "5%%
    // \$x".
    if (c == '%') {
      result += "%%";
      continue;
    }
    if (needsQuotes && escapableInQuotes(c)) result += '\\';
    result += c;
  }
  if (needsQuotes) result += '"';
  return result;
}

std::string joinExecWords(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    // Even an empty word is written as two quotes, so an empty line means that no word came
    // before.
    if (!line.empty()) line += ' ';
    line += quoteExecWord(word);
  }
  return line;
}

}  // namespace shell
