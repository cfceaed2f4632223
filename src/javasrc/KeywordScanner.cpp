/*
 * Cuts zero-terminated statement text into tokens. The functions keep no state: the caller owns
 * the position and each call moves it on, so calls can be mixed freely on one text. They share one
 * test of where a word ends, and that test also stops them at the closing 0. The last two
 * functions judge a whole statement instead of reading the next token.
 */
#include "javasrc/KeywordScanner.h"

#include <array>
#include <cctype>
#include <cstring>

const Keyword javaKeywords[] = {
    {"import", KW_IMPORT}, {"package", KW_PACKAGE},   {"public", KW_PUBLIC},         {"interface", KW_INTERFACE},
    {"class", KW_CLASS},   {"abstract", KW_ABSTRACT}, {"final", KW_FINAL},           {"main", KW_MAIN},
    {"static", KW_STATIC}, {"void", KW_VOID},         {"implements", KW_IMPLEMENTS}, {"extends", KW_EXTENDS},
    {"enum", KW_CLASS},    {"record", KW_CLASS},      {"@interface", KW_INTERFACE},  {nullptr, KW_OTHER}};

const char javaSeparators[] = "(){}[]=!*+-/%&~^:;,";

namespace {

// What ends a word when the separators are Java's, as a table, since nearly every call passes them.
const std::array<bool, 256> endsJavaWord = [] {
  std::array<bool, 256> set{};
  for (const char* p = javaSeparators; *p; ++p) set[static_cast<unsigned char>(*p)] = true;
  for (const char* p = " \t\n\v\f\r"; *p; ++p) set[static_cast<unsigned char>(*p)] = true;
  // The closing 0 ends a word too; without it a scan would run past the text.
  set[0] = true;
  return set;
}();

// strchr also finds the 0 that closes the separators, so a 0 has to be excluded first.
inline bool isSeparator(char c, const char* separators) { return c != 0 && std::strchr(separators, c) != nullptr; }

inline bool endsWord(char c, const char* separators) {
  // Compares the address, not the contents: an equal list stored elsewhere takes the slower way
  // below with its own characters.
  if (separators == javaSeparators) return endsJavaWord[static_cast<unsigned char>(c)];
  return c == 0 || isJavaWhitespace(c) || isSeparator(c, separators);
}

void skipWord(const char*& pos, const char* separators) {
  while (!endsWord(*pos, separators)) ++pos;
}

}  // namespace

bool isJavaWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

void skipWhitespace(const char*& pos) {
  while (isJavaWhitespace(*pos)) ++pos;
}

int matchKeyword(const char*& pos, const Keyword* table, const char* separators) {
  skipWhitespace(pos);
  const Keyword* row = table;
  for (; row->text; ++row) {
    if (*pos != row->text[0]) continue;
    std::size_t length = std::strlen(row->text);
    // strncmp stops at the end of the text, so pos[length] is read only after a full match.
    // "classes" matches "class" but goes on with "e", and ends up as one KW_OTHER token.
    if (std::strncmp(pos, row->text, length) == 0 && endsWord(pos[length], separators)) {
      pos += length;
      return row->code;
    }
  }
  // Past the white space, whatever ends a word is a separator or the end.
  if (*pos == 0) return row->code;
  // Stepping over the separator guarantees progress, so a caller's loop up to the 0 comes to an
  // end.
  if (endsWord(*pos, separators))
    ++pos;
  else
    skipWord(pos, separators);
  return row->code;
}

std::string readWord(const char*& pos, const char* separators) {
  skipWhitespace(pos);
  const char* start = pos;
  skipWord(pos, separators);
  return std::string(start, pos);
}

std::string readTypeName(const char*& pos, const char* separators) {
  skipWhitespace(pos);
  const char* start = pos;
  while (*pos != '<' && !endsWord(*pos, separators)) ++pos;
  std::string name(start, pos);
  // White space may stand between the name and its list.
  const char* list = pos;
  // Looks ahead with a copy: when no "<" follows, pos stays right behind the name.
  skipWhitespace(list);
  if (*list == '<') {
    pos = list;
    int open = 0;
    // For "<T extends Comparable<T>>" the count goes 1, 2, 1, 0. A list that is never closed runs
    // to the end of the text.
    do {
      if (*pos == '<')
        ++open;
      else if (*pos == '>')
        --open;
      ++pos;
    } while (open > 0 && *pos);
  }
  return name;
}

std::string_view methodHeaderName(std::string_view code) {
  const std::string_view::size_type open = code.find('(');
  // The last ")", so that parentheses inside the parameters stay inside: "void f(@A(1) int x)".
  const std::string_view::size_type close = code.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
  // After the parameters only a throws clause.
  std::string_view after = code.substr(close + 1);
  while (!after.empty() && isJavaWhitespace(after.front())) after.remove_prefix(1);
  if (!after.empty() && !after.starts_with("throws")) return {};
  // Before them at least two words, the last one a name.
  std::string_view before = code.substr(0, open);
  while (!before.empty() && isJavaWhitespace(before.back())) before.remove_suffix(1);
  auto isNameChar = [](char c) {
    // Bytes from 0x80 on count as name characters, which lets letters in UTF-8 pass.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || static_cast<unsigned char>(c) >= 0x80;
  };
  std::string_view::size_type nameStart = before.size();
  while (nameStart > 0 && isNameChar(before[nameStart - 1])) --nameStart;
  if (nameStart == before.size() || std::isdigit(static_cast<unsigned char>(before[nameStart]))) return {};
  std::string_view type = before.substr(0, nameStart);
  if (type.empty() || !isJavaWhitespace(type.back())) return {};
  while (!type.empty() && isJavaWhitespace(type.back())) type.remove_suffix(1);
  // "int[] f()" and "List<T> f()" pass; "x = f()" fails here on the "=", and "if (x)" failed
  // earlier because nothing stands before its word.
  if (type.empty() || !(isNameChar(type.back()) || type.back() == '>' || type.back() == ']')) return {};
  return before.substr(nameStart);
}

bool startsModuleDeclaration(std::string_view code) {
  // The copy supplies the closing 0 that readWord needs and a view need not have.
  const std::string text(code);
  const char* pos = text.c_str();
  std::string word = readWord(pos, javaSeparators);
  if (word == "open") word = readWord(pos, javaSeparators);
  return word == "module";
}
