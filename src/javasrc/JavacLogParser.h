#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "javasrc/CompileMessage.h"

// Reads the diagnostics out of what javac wrote in its plain format:
//
//   Broken.java:3: error: cannot find symbol        a message: PATH:LINE: error|warning: TEXT
//           foo();                                  its further lines, the source line
//           ^                                       and the caret
//     symbol:   method foo()
//   warning: [options] bootstrap class path ...    a warning that names no file
//   Note: Broken.java uses a deprecated API.        a note; "Note: Recompile ..." joins it
//   1 error                                         the counts
//
// A message runs until the next message, note, count, blank line or the end. Paths are resolved
// from javac's working folder; `original` then names the file that the user knows (a split
// file's source). Lines of no message (a command line, javac's usage text or its crash) are only
// counted: what javac wrote stays in the log, which the parser never changes.
class JavacLogParser {
 public:
  struct Result {
    std::vector<CompileMessage> messages;  // in javac's order
    int otherLines = 0;                    // lines that are not blank and belong to no message
  };
  // The file that the user knows for an absolute path that javac named.
  using Original = std::function<std::string(const std::string& path)>;

  static Result parse(std::string_view output, const std::string& workingFolder, const Original& original = {});

  // The first line of a message, its views into that line: "PATH:LINE: error: TEXT",
  // "PATH:LINE: warning: TEXT", or "warning: TEXT" with no path and line 0.
  struct MessageStart {
    CompileMessage::Kind kind;
    std::string_view path;
    int line = 0;
    std::string_view text;
  };
  static std::optional<MessageStart> messageStart(std::string_view line);
};
