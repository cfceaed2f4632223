#include "javasrc/KeywordScanner.h"

#include <cstring>

const Keyword javaKeywords[] = {
    {"import", KW_IMPORT},         {"package", KW_PACKAGE},   {"public", KW_PUBLIC},
    {"interface", KW_INTERFACE},   {"class", KW_CLASS},       {"abstract", KW_ABSTRACT},
    {"final", KW_FINAL},           {"main", KW_MAIN},         {"static", KW_STATIC},
    {"void", KW_VOID},             {"implements", KW_IMPLEMENTS}, {"extends", KW_EXTENDS},
    {"enum", KW_CLASS},            {"record", KW_CLASS},      {"@interface", KW_INTERFACE},
    {nullptr, KW_OTHER}};

const char javaSeparators[] = "(){}[]=!*+-/%&~^:;,";

namespace {

bool isSeparator(char c, const char* separators) { return c != 0 && std::strchr(separators, c) != nullptr; }

bool endsWord(char c, const char* separators) { return c == 0 || isJavaWhitespace(c) || isSeparator(c, separators); }

void skipWord(const char*& pos, const char* separators) {
  while (!endsWord(*pos, separators)) ++pos;
}

}  // namespace

bool isJavaWhitespace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

void skipWhitespace(const char*& pos) {
  while (isJavaWhitespace(*pos)) ++pos;
}

int matchKeyword(const char*& pos, const Keyword* table, const char* separators) {
  skipWhitespace(pos);
  const Keyword* row = table;
  for (; row->text; ++row) {
    std::size_t length = std::strlen(row->text);
    if (std::strncmp(pos, row->text, length) == 0 && endsWord(pos[length], separators)) {
      pos += length;
      return row->code;
    }
  }
  if (isSeparator(*pos, separators))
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
  if (*pos == '<') {
    int open = 0;
    do {
      if (*pos == '<') ++open;
      else if (*pos == '>') --open;
      ++pos;
    } while (open > 0 && *pos);
  }
  return name;
}
