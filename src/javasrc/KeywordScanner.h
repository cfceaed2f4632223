#pragma once
#include <string>
#include <string_view>

// Scanning of statement texts: a fixed keyword table, separators and white space. Every
// function takes a position in a zero-terminated text and advances it; a byte 0 ends the text.

enum KeywordCode {
  KW_IMPORT = 0,
  KW_PACKAGE,
  KW_PUBLIC,
  KW_INTERFACE,
  KW_CLASS,
  KW_ABSTRACT,
  KW_FINAL,
  KW_MAIN,
  KW_STATIC,
  KW_VOID,
  KW_IMPLEMENTS,
  KW_EXTENDS,
  KW_OTHER
};

struct Keyword {
  const char* text;  // null in the last row, whose code stands for anything else
  int code;
};

// Searched in order. `enum` and `record` declare class-like types and `@interface` an
// interface-like one, so they carry the codes of class and interface.
extern const Keyword javaKeywords[];
extern const char javaSeparators[];

bool isJavaWhitespace(char c);
void skipWhitespace(const char*& pos);

// The code of the next token. A keyword counts only when white space, a separator or the end of
// the text follows it; otherwise a separator is one token and anything else runs up to the next
// white space or separator.
int matchKeyword(const char*& pos, const Keyword* table, const char* separators);

// Skips white space and takes characters up to white space, a separator or the end; the stopping
// character stays. Empty on a separator or at the end.
std::string readWord(const char*& pos, const char* separators);

// Reads a type name as readWord does, but a "<" ends the name and its type parameter or argument
// list, bounds and nested lists included, is passed over up to the matching ">", also when white
// space comes before it: "Node <T extends Comparable<T>> extends Base" gives "Node" and leaves
// the position before " extends Base".
std::string readTypeName(const char*& pos, const char* separators);

// The method's name when a statement that ended before a "{" is a method's header: a return type
// and a name before a parameter list, perhaps modifiers before them and a throws clause after
// it; else empty. A compact source file declares its methods (and fields) so, outside any type.
std::string_view methodHeaderName(std::string_view code);
// Whether the statement begins a module declaration: "module" or "open module".
bool startsModuleDeclaration(std::string_view code);
