#include "javasrc/SourceReader.h"

#include <array>

#include "util/Orvanefile.h"

namespace {

// States of the literal recogniser. Only the empty-string state counts as outside besides
// Outside itself: it has seen `""`, and a third quote would open a text block.
enum : unsigned char {
  Outside,
  StringOpen,  // just after the opening quote
  InString,
  StringEscape,
  CharOpen,
  CharEscape,
  CharUnicode,
  CharOctal,
  CharClose,
  EmptyString,
  TextBlock,
  TextBlockEscape,
  TextBlockQuote,       // one quote seen inside a text block
  TextBlockSecondQuote  // two quotes seen
};

// Comment states: 0 code, 1 slash seen, 2 block comment, 3 line comment, 4 star seen in a block
// comment, 5 block comment just closed.

constexpr int kEnd = -1;

// Bytes that change nothing but their own delivery in a given state, so runs of them are passed
// over in one tight loop.
using ByteSet = std::array<bool, 256>;

constexpr ByteSet quietExcept(const char* loud) {
  ByteSet set{};
  for (int c = 1; c < 256; ++c) set[c] = true;
  for (const char* p = loud; *p; ++p) set[static_cast<unsigned char>(*p)] = false;
  return set;
}

constexpr ByteSet quietInBlockComment = quietExcept("*\n\r");
constexpr ByteSet quietInLineComment = quietExcept("\n\r");
constexpr ByteSet quietInCode = quietExcept("/\"'{}\n\r");
constexpr ByteSet quietInString = quietExcept("\"\\\n\r");

bool isHexDigit(int c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

SourceReader::SourceReader(Orvanefile& file) : file_(file) {
  file_.open(Orvanefile::Read);
  stream_ = file_.stream();
}

SourceReader::~SourceReader() { file_.close(); }

bool SourceReader::atEnd() {
  // A pushed-back character is still to come even when the stream has nothing more.
  if (!atEnd_ && streamEnded_ && pushedBack_ == 0) atEnd_ = true;
  return atEnd_;
}

const bool* SourceReader::quietBytes(bool skipCode) const {
  if (comment_ == 2) return quietInBlockComment.data();
  if (comment_ == 3) return quietInLineComment.data();
  if (skipCode && comment_ == 0) {
    if (literal_ == Outside) return quietInCode.data();
    if (literal_ == InString || literal_ == TextBlock) return quietInString.data();
  }
  return nullptr;
}

int SourceReader::nextByte(const bool* quiet) {
  int c;
  if (quiet) {
    while ((c = getc_unlocked(stream_)) != EOF && quiet[c]) {
    }
  } else {
    c = getc_unlocked(stream_);
  }
  if (c == '\r') {
    int next = getc_unlocked(stream_);
    if (next == '\n') return '\n';
    if (next == EOF)
      streamEnded_ = true;
    else
      ungetc(next, stream_);
  } else if (c == EOF) {
    streamEnded_ = true;
  }
  return c;
}

bool SourceReader::openLiteral(int c) {
  literal_ = c == '"' ? StringOpen : c == '\'' ? CharOpen : Outside;
  return literal_ != Outside;
}

void SourceReader::invalidCharacterConstant(int c) {
  literal_ = Outside;
  BadDataE error("Line " + std::to_string(line_) + ": Invalid character constant.", file_.name().quoted());
  // The byte is consumed; a line end among it still counts.
  if (c == '\n' || c == '\r') ++line_;
  throw error;
}

bool SourceReader::advanceLiteral(int c) {
  switch (literal_) {
    case Outside:
      return openLiteral(c);
    case EmptyString:
      if (c == '"') {
        literal_ = TextBlock;
        return true;
      }
      return openLiteral(c);
    case StringOpen:
      literal_ = c == '"' ? EmptyString : c == '\\' ? StringEscape : InString;
      return literal_ != EmptyString;
    case InString:
      if (c == '"') literal_ = Outside;
      else if (c == '\\') literal_ = StringEscape;
      return literal_ != Outside;
    case StringEscape:
      literal_ = InString;
      return true;
    case CharOpen:
      literal_ = c == '\\' ? CharEscape : CharClose;
      return true;
    case CharEscape:
      if (c == 'u') {
        literal_ = CharUnicode;
      } else if (c >= '0' && c <= '7') {
        // Up to three octal digits, the first of them 0-3 when there are three.
        literal_ = CharOctal;
        octalDigitsLeft_ = c <= '3' ? 2 : 1;
      } else {
        literal_ = CharClose;
      }
      return true;
    case CharUnicode:
      if (isHexDigit(c)) return true;
      if (c != '\'') invalidCharacterConstant(c);
      literal_ = Outside;
      return false;
    case CharOctal:
      if (c >= '0' && c <= '7' && octalDigitsLeft_ > 0) {
        --octalDigitsLeft_;
        return true;
      }
      if (c != '\'') invalidCharacterConstant(c);
      literal_ = Outside;
      return false;
    case CharClose:
      if (c != '\'') invalidCharacterConstant(c);
      literal_ = Outside;
      return false;
    case TextBlock:
    case TextBlockQuote:
    case TextBlockSecondQuote:
      if (c == '\\') literal_ = TextBlockEscape;
      else if (c != '"') literal_ = TextBlock;
      else literal_ = literal_ == TextBlock ? TextBlockQuote : literal_ == TextBlockQuote ? TextBlockSecondQuote : Outside;
      return literal_ != Outside;
    case TextBlockEscape:
      literal_ = TextBlock;
      return true;
  }
  return false;
}

template <bool SkipCode>
int SourceReader::deliver(bool& inLiteral) {
  inLiteral = false;
  int c;
  if (pushedBack_) {
    c = static_cast<unsigned char>(pushedBack_);
    pushedBack_ = 0;
  } else {
    for (;;) {
      c = nextByte(quietBytes(SkipCode));
      if (c == EOF) {
        atEnd_ = true;
        return kEnd;
      }
      inLiteral = comment_ == 0 && advanceLiteral(c);
      if (c == 0) return 0;
      if (c == '\n' || c == '\r') ++line_;
      bool delivered = false;
      switch (comment_) {
        case 0:
          if (c == '/' && !inLiteral) comment_ = 1;
          else delivered = true;
          break;
        case 1:
          if (c == '*') {
            comment_ = 2;
          } else if (c == '/') {
            comment_ = 3;
          } else {
            pushedBack_ = static_cast<char>(c);
            c = '/';
            comment_ = 0;
            delivered = true;
          }
          break;
        case 2:
          if (c == '*') comment_ = 4;
          break;
        case 3:
          if (c == '\n' || c == '\r') {
            comment_ = 0;
            delivered = true;
          }
          break;
        case 4:
          comment_ = c == '/' ? 5 : c == '*' ? 4 : 2;
          break;
        case 5:
          comment_ = 0;
          delivered = true;
          break;
      }
      if (delivered) break;
    }
  }
  if (!inLiteral) {
    if (c == '{') {
      ++depth_;
    } else if (c == '}') {
      --depth_;
      if (depth_ <= blockLevels_.back()) endOfBlockPending_ = true;
    }
  }
  return c;
}

void SourceReader::closePendingBlock() {
  endOfBlockPending_ = false;
  if (blockLevels_.size() > 1) blockLevels_.pop_back();
  if (depth_ < 0) throw BadDataE("Line " + std::to_string(line_) + ": Too many }", file_.name().quoted());
}

void SourceReader::endBlockIfPending() {
  if (!endOfBlockPending_) return;
  closePendingBlock();
  throw EndBraceE();
}

bool SourceReader::readChar(char& ch) {
  endBlockIfPending();
  ch = 0;
  if (atEnd()) return false;
  bool inLiteral;
  int c = deliver<false>(inLiteral);
  if (c == kEnd) return false;
  ch = static_cast<char>(c);
  return inLiteral;
}

void SourceReader::readStatementText(bool keepBracesInParentheses) {
  raw_.clear();
  code_.clear();
  int parentheses = 0;
  int bracesInParentheses = 0;
  while (!atEnd()) {
    endBlockIfPending();
    bool inLiteral;
    int c = deliver<false>(inLiteral);
    if (c == kEnd) break;
    char ch = static_cast<char>(c);
    if (ch == '{' && !inLiteral && parentheses == 0 && !raw_.empty()) {
      // Counted again when the brace is delivered next time.
      --depth_;
      pushedBack_ = '{';
      break;
    }
    raw_ += ch;
    if (inLiteral) continue;
    if (ch == '{' && parentheses > 0) {
      ++bracesInParentheses;
    } else if (ch == '}' && bracesInParentheses > 0) {
      // It closes a brace of the parentheses, not a block.
      --bracesInParentheses;
      endOfBlockPending_ = false;
    } else if (keepBracesInParentheses && ch == '(') {
      ++parentheses;
    } else if (keepBracesInParentheses && ch == ')' && parentheses > 0) {
      --parentheses;
    }
    code_ += ch;
    if (ch == ';') break;
  }
}

void SourceReader::readStatement(std::string_view& code) {
  readStatementText(false);
  code = code_;
}

void SourceReader::readStatement(std::string_view& code, std::string_view& raw) {
  readStatementText(false);
  code = code_;
  raw = raw_;
}

void SourceReader::readTopLevelStatement(std::string_view& code) {
  readStatementText(true);
  code = code_;
}

void SourceReader::readTopLevelStatement(std::string_view& code, std::string_view& raw) {
  readStatementText(true);
  code = code_;
  raw = raw_;
}

void SourceReader::markBlock() {
  if (depth_ > blockLevels_.back()) blockLevels_.push_back(depth_);
}

bool SourceReader::skipBlock() {
  bool inLiteral;
  while (!endOfBlockPending_) {
    if (atEnd() || deliver<true>(inLiteral) == kEnd) return false;
  }
  closePendingBlock();
  return true;
}
