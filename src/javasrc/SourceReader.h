#pragma once
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "util/Orvaneexception.h"

class Orvanefile;

// Reads a Java source file byte by byte with comments removed, tracking string and character
// literals, line numbers and brace depth, and cuts it into statements: text up to a ";" or up to
// an opening brace. A carriage return followed by a line feed reads as one line feed. The bytes
// are taken one at a time from a buffer of the reader's own, filled from the file's stream.
// One thread at a time; the file belongs to the caller and is open while the reader lives.
class SourceReader {
 public:
  // The block recorded last has just been closed. Not an error.
  class EndBraceE {};

  // Unreadable source: "Line N: Too many }", "Line N: Invalid character constant." and the like.
  // Reading may go on afterwards.
  class BadDataE : public Orvaneexception {
   public:
    BadDataE(std::string message, std::string file) : Orvaneexception(std::move(message)), file_(std::move(file)) {}
    // The reader's path in its quoted form.
    const std::string& file() const { return file_; }

   private:
    std::string file_;
  };

  // Opens the file for reading; its FileNotOpenE passes through.
  explicit SourceReader(Orvanefile& file);
  SourceReader(const SourceReader&) = delete;
  SourceReader& operator=(const SourceReader&) = delete;
  virtual ~SourceReader();

  // True once the end of the file has been met; stays true.
  bool atEnd() {
    // A pushed-back character is still to come even when the stream has nothing more.
    if (!atEnd_ && streamEnded_ && pushedBack_ == 0) atEnd_ = true;
    return atEnd_;
  }

  // The next character outside comments; true when it lies inside a string or character literal.
  // At the end, 0 and false. Throws EndBraceE on the first read after the "}" that closes the
  // block recorded last, and BadDataE.
  bool readChar(char& ch);

  // Reads the next statement: after its ";", or before a "{" that follows some text. `code` holds
  // the characters outside literals, `raw` all of them. The views point into the reader's own
  // zero-terminated texts and stay valid until the next statement is read.
  void readStatement(std::string_view& code);
  void readStatement(std::string_view& code, std::string_view& raw);

  // As readStatement, but braces inside parentheses belong to the statement, as in the arguments
  // of an annotation before a type: `@SuppressWarnings({"unchecked"}) public class Foo`.
  void readTopLevelStatement(std::string_view& code);
  void readTopLevelStatement(std::string_view& code, std::string_view& raw);

  // Records the current depth as a block level when it is deeper than the level recorded last.
  void markBlock();

  // Reads characters up to the end of the block recorded last: true there (where readChar would
  // throw EndBraceE), false at the end of the file. BadDataE passes through.
  bool skipBlock();

  // The line of the next byte to be read: one more than the line ends among the bytes taken so
  // far, where a carriage return followed by a line feed counts once. Counted only when asked, so
  // that the reading loops do not count.
  int line() const;

 private:
  template <class Runs>
  int deliver(bool& inLiteral, Runs& runs);
  bool refill();
  int nextByte();
  template <class Take>
  int readRun(const bool* quiet, Take take);
  int readInBlockComment();
  bool advanceLiteral(int c);
  bool openLiteral(int c);
  [[noreturn]] void invalidCharacterConstant(int c);
  void closePendingBlock();
  void endBlockIfPending();
  void readStatementText(bool keepBracesInParentheses, bool keepRaw);

  Orvanefile& file_;
  std::FILE* stream_;
  // One byte more than a read fills, for a 0 after the bytes read: it stops every run of quiet
  // bytes, which therefore need no test for the end of the buffer.
  char buffer_[8192 + 1];
  const char* next_ = buffer_;
  const char* end_ = buffer_;
  unsigned char comment_ = 0;
  unsigned char literal_ = 0;
  int octalDigitsLeft_ = 0;
  bool atEnd_ = false;
  bool streamEnded_ = false;
  int lineEndsBeforeBuffer_ = 0;
  char lastBeforeBuffer_ = 0;
  char pushedBack_ = 0;
  std::string raw_;
  std::string code_;
  bool endOfBlockPending_ = false;
  int depth_ = 0;
  std::vector<int> blockLevels_{0};
};
