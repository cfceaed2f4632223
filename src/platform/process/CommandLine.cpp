/*
 * Splits a command line into words, writes a word back in quoted form, and cuts off the argument-0
 * word. split and arguments both stop at the first NUL and read the first slot with programName,
 * so they agree on where the arguments begin. quote is the counterpart of the backslash and quote
 * loop in split.
 */
#include "platform/process/CommandLine.h"

namespace proc {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string untilNul(const std::string& text) { return text.substr(0, text.find('\0')); }

// Reads the argument-0 word from the start; `end` is left after it and its terminating blank.
std::string programName(const std::string& text, std::size_t& end) {
  std::string word;
  bool inQuotes = false;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      inQuotes = !inQuotes;
    } else if (!inQuotes && isBlank(c)) {
      ++i;
      break;
    } else {
      word += c;
    }
  }
  end = i;
  return word;
}

std::size_t skipBlanks(const std::string& text, std::size_t i) {
  while (i < text.size() && isBlank(text[i])) ++i;
  return i;
}

}  // namespace

std::vector<std::string> CommandLine::argumentWords(const std::string& text) {
  // The added blank ends the argument-0 word at once: "a b" is split into an empty word, a and b.
  std::vector<std::string> words = split(" " + text);
  words.erase(words.begin());  // the empty argument-0 slot
  return words;
}

std::vector<std::string> CommandLine::split(const std::string& whole) {
  const std::string text = untilNul(whole);
  std::size_t i = 0;
  std::vector<std::string> words{programName(text, i)};
  const std::size_t n = text.size();
  bool inQuotes = false;
  for (i = skipBlanks(text, i); i < n; i = skipBlanks(text, i)) {
    std::string word;
    for (;;) {
      std::size_t backslashes = 0;
      while (i < n && text[i] == '\\') {
        ++i;
        ++backslashes;
      }
      // Whether the character at i belongs to the word; a quote that only groups does not. Three
      // backslashes and a quote give one backslash (3 / 2) and a literal quote, while two and a
      // quote give one backslash and toggle quoting.
      bool copy = true;
      if (i < n && text[i] == '"') {
        if (backslashes % 2 == 0) {
          if (inQuotes && i + 1 < n && text[i + 1] == '"') {
            ++i;  // a doubled quote inside quotes: one literal quote, still quoting
          } else {
            copy = false;
            inQuotes = !inQuotes;
          }
        }
        backslashes /= 2;
      }
      word.append(backslashes, '\\');
      // Tested after the backslashes are added, so those at the end of a word are kept. An
      // unclosed quote runs to the end of the text.
      if (i >= n || (!inQuotes && isBlank(text[i]))) break;
      if (copy) word += text[i];
      ++i;
    }
    words.push_back(std::move(word));
  }
  return words;
}

std::string CommandLine::quote(const std::string& word) {
  // Backslashes alone need no quoting, since split takes them literally when no quote follows.
  if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos) return word;
  std::string text = "\"";
  std::size_t backslashes = 0;
  for (char c : word) {
    if (c == '\\') {
      ++backslashes;
    } else {
      // Before a quote every backslash is doubled and one more escapes the quote.
      if (c == '"') text.append(backslashes + 1, '\\');
      backslashes = 0;
    }
    text += c;
  }
  text.append(backslashes, '\\');
  return text + '"';
}

std::string CommandLine::unquoted(const std::string& text) {
  std::string plain;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '"') {
      plain += '"';
      ++i;
    } else if (text[i] != '"') {
      plain += text[i];
    }
  }
  return plain;
}

std::string CommandLine::settingWord(const std::string& value) { return quote(unquoted(value)); }

std::string CommandLine::arguments(const std::string& whole) {
  const std::string text = untilNul(whole);
  std::size_t end = 0;
  programName(text, end);
  // skipBlanks goes no further than the text's size, where substr gives an empty string instead of
  // throwing.
  return text.substr(skipBlanks(text, end));
}

std::string CommandLine::join(const std::vector<std::string>& words) {
  std::string text;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) text += ' ';
    text += words[i];
  }
  return text;
}

}  // namespace proc
