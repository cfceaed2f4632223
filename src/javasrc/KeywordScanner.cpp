#include "javasrc/KeywordScanner.h"

#include <array>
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
  set[0] = true;
  return set;
}();

inline bool isSeparator(char c, const char* separators) { return c != 0 && std::strchr(separators, c) != nullptr; }

inline bool endsWord(char c, const char* separators) {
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
    if (std::strncmp(pos, row->text, length) == 0 && endsWord(pos[length], separators)) {
      pos += length;
      return row->code;
    }
  }
  // Past the white space, whatever ends a word is a separator or the end.
  if (*pos == 0) return row->code;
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
  skipWhitespace(list);
  if (*list == '<') {
    pos = list;
    int open = 0;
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
