#pragma once
#include <string>
#include <vector>

// One diagnostic that javac wrote: an error, a warning or a note, where it points, and its text.
struct CompileMessage {
  enum Kind { Error, Warning, Note };

  Kind kind = Error;
  // The source as an absolute path; empty for a message that names no file.
  std::string file;
  // From 1; 0 for a message without a line.
  int line = 0;
  // The message's first line, after "error: ", "warning: " or "Note: ".
  std::string text;
  // The rest as javac wrote it: further lines of the message, the source line and the caret.
  std::string detail;
  // Every line of the message as javac wrote it, each ending in "\n".
  std::string written;

  bool operator==(const CompileMessage&) const = default;
};

// The counts of the messages' kinds, those that occur: "2 errors, 1 warning", "1 note"; empty
// for none.
std::string countsText(const std::vector<CompileMessage>& messages);
