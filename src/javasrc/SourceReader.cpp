#include "javasrc/SourceReader.h"

#include <array>
#include <cstring>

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

// States of the comment recogniser.
enum : unsigned char {
  InCode,
  SlashSeen,  // a slash in code, which may open a comment
  BlockComment,
  LineComment,
  StarInBlock,  // a star inside a block comment, which may close it
  BlockClosed   // the byte after a block comment's closing slash
};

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

// Line ends are counted apart from the reading, so a line feed is quiet wherever nothing else
// depends on it. A byte 0 is loud everywhere: it is delivered, and it ends the buffer.
constexpr ByteSet quietInLineComment = quietExcept("\n\r");
constexpr ByteSet quietInCode = quietExcept("/\"'{}\r");
constexpr ByteSet quietInStatement = quietExcept("/\"'{}\r;()");
constexpr ByteSet quietInString = quietExcept("\"\\\r");

// What happens to the runs of quiet code and literal bytes that deliver passes over: a reader of
// single characters takes none, skipping a block drops them, a statement keeps them.
struct NoRuns {
  static constexpr const bool* code = nullptr;
  void inCode(const char*, const char*) {}
  void inLiteral(const char*, const char*) {}
};

struct DroppedRuns {
  static constexpr const bool* code = quietInCode.data();
  void inCode(const char*, const char*) {}
  void inLiteral(const char*, const char*) {}
};

struct StatementRuns {
  static constexpr const bool* code = quietInStatement.data();
  std::string* raw;  // null when the caller does not want it
  std::string& text;
  bool& started;
  void inCode(const char* begin, const char* end) {
    if (raw) raw->append(begin, end);
    text.append(begin, end);
    started = true;
  }
  void inLiteral(const char* begin, const char* end) {
    if (raw) raw->append(begin, end);
    started = true;
  }
};

// A line end is a carriage return, or a line feed that does not follow one.
inline bool endsLine(char c, char before) { return c == '\r' || (c == '\n' && before != '\r'); }

// The line ends in [begin, end); `before` is the byte before `begin`. Sixteen bytes at a time,
// since it sees every byte.
int countLineEnds(const char* begin, const char* end, char before) {
  if (begin == end) return 0;
  int count = endsLine(*begin, before);
  using Bytes = signed char __attribute__((vector_size(16)));
  const char* p = begin + 1;
  while (end - p >= 16) {
    // Each lane counts its hits downwards and is emptied before it can wrap.
    Bytes hits{};
    for (int round = 0; round < 127 && end - p >= 16; ++round, p += 16) {
      Bytes here, previous;
      std::memcpy(&here, p, sizeof here);
      std::memcpy(&previous, p - 1, sizeof previous);
      hits += (here == '\r') | ((here == '\n') & (previous != '\r'));
    }
    for (int lane = 0; lane < 16; ++lane) count -= hits[lane];
  }
  for (; p != end; ++p) count += endsLine(*p, p[-1]);
  return count;
}

bool isHexDigit(int c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

SourceReader::SourceReader(Orvanefile& file) : file_(file) {
  buffer_[0] = 0;
  file_.open(Orvanefile::Read);
  stream_ = file_.stream();
}

SourceReader::~SourceReader() { file_.close(); }

bool SourceReader::refill() {
  lineEndsBeforeBuffer_ += countLineEnds(buffer_, end_, lastBeforeBuffer_);
  if (end_ != buffer_) lastBeforeBuffer_ = end_[-1];
  std::size_t count = std::fread(buffer_, 1, sizeof buffer_ - 1, stream_);
  next_ = buffer_;
  end_ = buffer_ + count;
  buffer_[count] = 0;
  return count > 0;
}

int SourceReader::line() const { return 1 + lineEndsBeforeBuffer_ + countLineEnds(buffer_, next_, lastBeforeBuffer_); }

inline int SourceReader::nextByte() {
  if (next_ == end_ && !refill()) return EOF;
  return static_cast<unsigned char>(*next_++);
}

// Reads bytes while they are quiet, handing each contiguous stretch of them to `take`; returns
// the first other byte, or EOF.
template <class Take>
inline int SourceReader::readRun(const bool* quiet, Take take) {
  for (;;) {
    const char* start = next_;
    const char* p = start;
    while (quiet[static_cast<unsigned char>(*p)]) ++p;
    if (p != start) take(start, p);
    next_ = p;
    if (p != end_) break;
    if (!refill()) return EOF;
  }
  return static_cast<unsigned char>(*next_++);
}

// In a block comment only a star and a byte 0 matter; the rest is passed over at the speed of the
// C library's search, which also stops at the 0 after the buffer.
int SourceReader::readInBlockComment() {
  for (;;) {
    int c;
    for (;;) {
      next_ = strchrnul(next_, '*');
      if (next_ != end_) {
        c = static_cast<unsigned char>(*next_++);
        break;
      }
      if (!refill()) return EOF;
    }
    if (c != '*') return c;
    do c = nextByte();
    while (c == '*');
    if (c == '/') {
      // Closed: the next byte is delivered as it stands.
      comment_ = BlockClosed;
      return nextByte();
    }
    if (c == EOF || c == 0) {
      comment_ = StarInBlock;
      return c;
    }
  }
}

bool SourceReader::openLiteral(int c) {
  literal_ = c == '"' ? StringOpen : c == '\'' ? CharOpen : Outside;
  return literal_ != Outside;
}

void SourceReader::invalidCharacterConstant(int c) {
  literal_ = Outside;
  // The byte is consumed, and a line end among it counts from now on; the message names its line.
  int line = this->line() - (c == '\n' || c == '\r');
  throw BadDataE("Line " + std::to_string(line) + ": Invalid character constant.", file_.name().quoted());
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
      if (c == '"')
        literal_ = Outside;
      else if (c == '\\')
        literal_ = StringEscape;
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
      if (c == '\\')
        literal_ = TextBlockEscape;
      else if (c != '"')
        literal_ = TextBlock;
      else
        literal_ = literal_ == TextBlock ? TextBlockQuote : literal_ == TextBlockQuote ? TextBlockSecondQuote : Outside;
      return literal_ != Outside;
    case TextBlockEscape:
      literal_ = TextBlock;
      return true;
  }
  return false;
}

template <class Runs>
int SourceReader::deliver(bool& inLiteral, Runs& runs) {
  inLiteral = false;
  int c;
  if (pushedBack_) {
    c = static_cast<unsigned char>(pushedBack_);
    pushedBack_ = 0;
  } else {
    for (;;) {
      if (comment_ == BlockComment) {
        c = readInBlockComment();
      } else if (comment_ == LineComment) {
        c = readRun(quietInLineComment.data(), [](const char*, const char*) {});
      } else if (Runs::code && comment_ == InCode && literal_ == Outside) {
        c = readRun(Runs::code, [&](const char* begin, const char* end) { runs.inCode(begin, end); });
      } else if (Runs::code && comment_ == InCode &&
                 (literal_ == InString || literal_ == StringOpen || literal_ == TextBlock)) {
        bool moved = false;
        c = readRun(quietInString.data(), [&](const char* begin, const char* end) {
          moved = true;
          runs.inLiteral(begin, end);
        });
        if (moved && literal_ == StringOpen) literal_ = InString;
      } else {
        c = nextByte();
      }
      if (c == '\r') {
        int next = nextByte();
        if (next == '\n')
          c = '\n';
        else if (next == EOF)
          streamEnded_ = true;
        else
          --next_;  // the byte just taken from the buffer
      }
      if (c == EOF) {
        streamEnded_ = true;
        atEnd_ = true;
        return kEnd;
      }
      if (comment_ != InCode)
        inLiteral = false;
      else if (literal_ == Outside && c != '"' && c != '\'')
        inLiteral = false;  // the common case, without the recogniser's call
      else
        inLiteral = advanceLiteral(c);
      if (c == 0) return 0;
      bool delivered = false;
      switch (comment_) {
        case InCode:
          if (c == '/' && !inLiteral)
            comment_ = SlashSeen;
          else
            delivered = true;
          break;
        case SlashSeen:
          if (c == '*') {
            comment_ = BlockComment;
          } else if (c == '/') {
            comment_ = LineComment;
          } else {
            pushedBack_ = static_cast<char>(c);
            c = '/';
            comment_ = InCode;
            delivered = true;
          }
          break;
        case BlockComment:
          if (c == '*') comment_ = StarInBlock;
          break;
        case LineComment:
          if (c == '\n' || c == '\r') {
            comment_ = InCode;
            delivered = true;
          }
          break;
        case StarInBlock:
          comment_ = c == '/' ? BlockClosed : c == '*' ? StarInBlock : BlockComment;
          break;
        case BlockClosed:
          comment_ = InCode;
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
  if (depth_ < 0) throw BadDataE("Line " + std::to_string(line()) + ": Too many }", file_.name().quoted());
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
  NoRuns runs;
  int c = deliver(inLiteral, runs);
  if (c == kEnd) return false;
  ch = static_cast<char>(c);
  return inLiteral;
}

void SourceReader::readStatementText(bool keepBracesInParentheses, bool keepRaw) {
  raw_.clear();
  code_.clear();
  bool started = false;
  int parentheses = 0;
  int bracesInParentheses = 0;
  StatementRuns runs{keepRaw ? &raw_ : nullptr, code_, started};
  while (!atEnd()) {
    endBlockIfPending();
    bool inLiteral;
    int c = deliver(inLiteral, runs);
    if (c == kEnd) break;
    char ch = static_cast<char>(c);
    if (ch == '{' && !inLiteral && parentheses == 0 && started) {
      // Counted again when the brace is delivered next time.
      --depth_;
      pushedBack_ = '{';
      break;
    }
    started = true;
    if (keepRaw) raw_ += ch;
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
  readStatementText(false, false);
  code = code_;
}

void SourceReader::readStatement(std::string_view& code, std::string_view& raw) {
  readStatementText(false, true);
  code = code_;
  raw = raw_;
}

void SourceReader::readTopLevelStatement(std::string_view& code) {
  readStatementText(true, false);
  code = code_;
}

void SourceReader::readTopLevelStatement(std::string_view& code, std::string_view& raw) {
  readStatementText(true, true);
  code = code_;
  raw = raw_;
}

void SourceReader::markBlock() {
  if (depth_ > blockLevels_.back()) blockLevels_.push_back(depth_);
}

bool SourceReader::skipBlock() {
  bool inLiteral;
  DroppedRuns runs;
  while (!endOfBlockPending_) {
    if (atEnd() || deliver(inLiteral, runs) == kEnd) return false;
  }
  closePendingBlock();
  return true;
}
