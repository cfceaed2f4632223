/*
 * Tests SourceReader at its two levels: readChar(), which delivers characters without comments and
 * marks literals, and the statement functions, which cut the text at semicolons and braces. Two
 * helpers read a text to its end and record what comes back, exceptions included. The end of a
 * block and bad data both arrive as exceptions after which reading can go on, so the helpers'
 * loops simply continue. The last tests cover marked blocks and texts longer than the read buffer.
 */
#include <gtest/gtest.h>

#include <vector>

#include "SourceFiles.h"
#include "javasrc/SourceReader.h"
#include "util/Orvanefile.h"

namespace {

// What readChar delivers over a whole text: the characters, a mask with L for those inside
// literals, and the exceptions on the way ("}" for EndBraceE, else the message).
struct Reading {
  std::string chars;
  std::string mask;
  std::vector<std::string> events;
  int line = 0;
};

Reading readAll(const std::string& text) {
  Orvanefile file(Filespec(sourcefiles::write(text).string()), Orvanefile::Read);
  SourceReader reader(file);
  Reading reading;
  // atEnd() turns true only once a read has met the end, so even an empty text goes through the
  // loop once.
  while (!reader.atEnd()) {
    char ch;
    bool inLiteral;
    try {
      inLiteral = reader.readChar(ch);
    } catch (const SourceReader::EndBraceE&) {
      reading.events.push_back("}");
      // The brace has been consumed, so the next read goes on behind it; it appears in the events
      // and not in the characters.
      continue;
    } catch (const SourceReader::BadDataE& error) {
      reading.events.push_back(error.message());
      continue;
    }
    // At the end readChar() hands out a 0 that is no character of the text. A byte 0 with more
    // text behind it is a real one and is kept.
    if (ch == 0 && reader.atEnd()) break;
    reading.chars += ch;
    reading.mask += inLiteral ? 'L' : '.';
  }
  reading.line = reader.line();
  return reading;
}

// `code` lacks comments and the characters marked as literal, `raw` keeps the literals. Both get
// one entry per completed statement, so equal indexes belong together.
struct Statements {
  std::vector<std::string> code;
  std::vector<std::string> raw;
  std::vector<std::string> events;
};

Statements readStatements(const std::string& text, bool topLevel = false) {
  Orvanefile file(Filespec(sourcefiles::write(text).string()), Orvanefile::Read);
  SourceReader reader(file);
  Statements statements;
  while (!reader.atEnd()) {
    std::string_view code, raw;
    try {
      if (topLevel)
        reader.readTopLevelStatement(code, raw);
      else
        reader.readStatement(code, raw);
    } catch (const SourceReader::EndBraceE&) {
      // The number says how many statements were complete when the block ended, which fixes the
      // brace's place among them.
      statements.events.push_back("} after " + std::to_string(statements.code.size()));
      continue;
    } catch (const SourceReader::BadDataE& error) {
      statements.events.push_back(error.message());
      continue;
    }
    // The views own no text, so it is copied before the next read.
    statements.code.emplace_back(code);
    statements.raw.emplace_back(raw);
  }
  return statements;
}

// The opening quote is marked and the closing one is not: `"}"` gives LL. for its three
// characters. In a text block the first two quotes read as an empty string, L and a dot, and the
// third starts the marked part. CR LF arrives as one LF, while a lone CR stays a CR.
TEST(SourceReader, DeliversCodeWithoutCommentsAndMarksLiterals) {
  struct Case {
    std::string text, chars, mask;
  } cases[] = {
      {"/* c */x", "x", "."},
      {"a/b", "a/b", "..."},
      {"a // c\n", "a \n", "..."},
      {"/* a */ /** b **/y", " y", ".."},
      // The byte after a closing "*/" is not looked at: this quote opens nothing.
      {"/**/\"x\"", "\"x\"", "..L"},
      {"\"}\"'{'", "\"}\"'{'", "LL.LL."},
      {"\"a/*b*/\"", "\"a/*b*/\"", "LLLLLLL."},
      {"'\\''", "'\\''", "LLL."},
      {"x\r\ny\rz", "x\ny\rz", "....."},
      {"\xff\x80", "\xff\x80", ".."},
      {std::string("a\0b", 3), std::string("a\0b", 3), "..."},
      // A byte 0 is delivered from a comment too, so that a file that is not text shows.
      {std::string("/*\0*/b", 6), std::string("\0b", 2), ".."},
      {std::string("/**\0*/b", 7), std::string("\0b", 2), ".."},
      {std::string("//\0\nb", 5), std::string("\0\nb", 3), "..."},
      {"/*\r*\r/*/b", "b", "."},
      // A text block is one literal, whatever quotes and braces it holds.
      {"\"\"\"\n{\"}\"\"\n\"\"\";", "\"\"\"\n{\"}\"\"\n\"\"\";", "L.LLLLLLLLLL.."},
      {"\"\"\"\n\\\"\"\"}\"\"\"", "\"\"\"\n\\\"\"\"}\"\"\"", "L.LLLLLLLLL."},
      {"\"\" x", "\"\" x", "L..."},
  };
  for (const Case& c : cases) {
    Reading reading = readAll(c.text);
    EXPECT_EQ(reading.chars, c.chars) << c.text;
    EXPECT_EQ(reading.mask, c.mask) << c.text;
    EXPECT_TRUE(reading.events.empty()) << c.text;
  }
}

// Octal escapes go up to `\377`; `\400` is too large and `\0000` has a digit too many. An empty
// constant is refused, and so is a unicode escape with a letter that is no hex digit.
TEST(SourceReader, AcceptsValidCharacterConstantsOnly) {
  for (const char* text : {"'x'", "'\\n'", "'\\u0041'", "'\\0'", "'\\7'", "'\\033'", "'\\377'", "'\\101'", "'\\u'"}) {
    EXPECT_TRUE(readAll(text).events.empty()) << text;
  }
  for (const char* text : {"'ab'", "'\\400'", "'\\0000'", "'\\u00g1'", "'';"}) {
    Reading reading = readAll(std::string("\n") + text);
    ASSERT_FALSE(reading.events.empty()) << text;
    EXPECT_EQ(reading.events[0], "Line 2: Invalid character constant.") << text;
  }
  // Reading goes on outside the literal.
  Reading reading = readAll("'ab x");
  EXPECT_EQ(reading.events, (std::vector<std::string>{"Line 1: Invalid character constant."}));
  // The b that breaks the constant is consumed without being delivered.
  EXPECT_EQ(reading.chars, "'a x");
  EXPECT_EQ(reading.mask, "LL..");
}

TEST(SourceReader, CountsEveryLineEndOnce) {
  EXPECT_EQ(readAll("a\nb\rc\r\nd/*\n\r\n*/\"\n\"// x\r").line, 8);
  EXPECT_EQ(readAll("").line, 1);
  // A line end that breaks a character constant still counts.
  EXPECT_EQ(readAll("'a\nb").line, 2);
  Reading broken = readAll("\n'a\r\nb");
  EXPECT_EQ(broken.events, (std::vector<std::string>{"Line 2: Invalid character constant."}));
  EXPECT_EQ(broken.line, 3);
}

TEST(SourceReader, BraceDepthEndsBlocksAndReportsTooManyBraces) {
  Reading reading = readAll("class A {\"}\" '{' } }\n}");
  EXPECT_EQ(reading.events, (std::vector<std::string>{"}", "Line 1: Too many }", "Line 2: Too many }"}));
}

TEST(SourceReader, EmptyFileIsAtEndOnlyAfterTheFirstRead) {
  Orvanefile file(Filespec(sourcefiles::write("").string()), Orvanefile::Read);
  SourceReader reader(file);
  EXPECT_FALSE(reader.atEnd());
  // Filled beforehand, so that the empty views afterwards prove the call has set them.
  std::string_view code = "x", raw = "x";
  reader.readStatement(code, raw);
  EXPECT_TRUE(code.empty());
  EXPECT_TRUE(raw.empty());
  EXPECT_TRUE(reader.atEnd());
  char ch = 'x';
  EXPECT_FALSE(reader.readChar(ch));
  EXPECT_EQ(ch, 0);
}

TEST(SourceReader, OpenFailurePassesThrough) {
  Orvanefile file(Filespec("/nonexistent/T.java"), Orvanefile::Read);
  // The constructor opens the file, so the failure comes before any read.
  EXPECT_THROW(SourceReader reader(file), Orvanefile::FileNotOpenE);
}

// A semicolon ends its statement, while an opening brace starts the next one. In the code of
// `"a;b";` the closing quote and the semicolon remain, and the semicolon inside the literal
// doesn't cut. The brace that closes f() raises nothing; the class's brace does, and the text read
// since `g();` is not delivered.
TEST(SourceReader, CutsStatementsAtSemicolonsAndBeforeBraces) {
  Statements statements = readStatements("package a;\nclass A {\n  String s = \"a;b\";\n  void f() { g(); }\n}\n");
  EXPECT_EQ(statements.code, (std::vector<std::string>{"package a;", "\nclass A ", "{\n  String s = \";",
                                                       "\n  void f() ", "{ g();", "\n"}));
  EXPECT_EQ(statements.raw[2], "{\n  String s = \"a;b\";");
  EXPECT_EQ(statements.events, (std::vector<std::string>{"} after 5"}));
}

// Without the top-level form the brace of the annotation's argument cuts the statement and the
// class keyword lands in another piece. Inside parentheses readTopLevelStatement() treats braces
// as ordinary text.
TEST(SourceReader, TopLevelStatementKeepsBracesInParentheses) {
  std::string text = "@SuppressWarnings({\"unchecked\"}) public class Foo {}\n";
  Statements plain = readStatements(text);
  EXPECT_EQ(plain.code.front(), "@SuppressWarnings(");
  Statements topLevel = readStatements(text, true);
  EXPECT_EQ(topLevel.code.front(), "@SuppressWarnings({\"}) public class Foo ");
  EXPECT_EQ(topLevel.raw.front(), "@SuppressWarnings({\"unchecked\"}) public class Foo ");
  EXPECT_EQ(topLevel.events, (std::vector<std::string>{"} after 1"}));
}

TEST(SourceReader, SkipBlockStopsAtTheMarkedBlocksEnd) {
  Orvanefile file(Filespec(sourcefiles::write("class A { void f() { if (x) { \"}\"; } /* } */ } int y; }").string()),
                  Orvanefile::Read);
  SourceReader reader(file);
  std::string_view code;
  reader.readStatement(code);
  EXPECT_EQ(code, "class A ");
  reader.readStatement(code);
  EXPECT_EQ(code, "{ void f() ");
  // The mark is set before the body's brace is read. skipBlock() then passes the inner if block
  // and the braces in the string and the comment, and stops right behind the brace of f().
  reader.markBlock();
  EXPECT_TRUE(reader.skipBlock());
  reader.readStatement(code);
  EXPECT_EQ(code, " int y;");
  EXPECT_THROW(reader.readStatement(code), SourceReader::EndBraceE);
  // No further block end follows, so the call runs to the end of the file and reports that with
  // false.
  EXPECT_FALSE(reader.skipBlock());
  EXPECT_TRUE(reader.atEnd());
}

}  // namespace

namespace {

// The reader takes the file in blocks of 8 KB: a line end, a comment or a statement across the
// border of two blocks reads as anywhere else.
TEST(SourceReader, TextsAcrossTheReadBlocksReadAsAnywhereElse) {
  // These lengths shift the border through the characters that follow: with 8191 blanks the CR is
  // the last byte of the first block and its LF the first of the next.
  for (int before : {8188, 8189, 8190, 8191, 8192}) {
    std::string padding(before, ' ');
    Reading crlf = readAll(padding + "\r\na\rb/* \r\n */c");
    ASSERT_EQ(crlf.chars.size(), before + 5u) << before;
    EXPECT_EQ(crlf.chars.substr(before), "\na\rbc") << before;
    EXPECT_EQ(crlf.line, 4) << before;
    Reading comment = readAll(padding + "/**/x\r\n");
    EXPECT_EQ(comment.chars.substr(before), "x\n") << before;
    EXPECT_EQ(comment.line, 2) << before;
  }
  // The name and the literal are each longer than a block, so the statement has to be gathered
  // over several of them, and none of the 9000 semicolons may cut it.
  std::string name(10000, 'n');
  Statements statements = readStatements("int " + name + " = \"" + std::string(9000, ';') + "\";\nclass A {}");
  ASSERT_GE(statements.code.size(), 2u);
  // Compared inside EXPECT_TRUE, so a failure prints the expression and not the long texts.
  EXPECT_TRUE(statements.code[0] == "int " + name + " = \";");
  EXPECT_TRUE(statements.raw[0] == "int " + name + " = \"" + std::string(9000, ';') + "\";");
  EXPECT_EQ(statements.code[1], "\nclass A ");
}

}  // namespace
