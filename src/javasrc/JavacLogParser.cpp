/*
 * Turns javac's output into a list of messages, one line at a time. The parse loop cuts the text
 * at line ends and hands each line to a Reader, which lets it close the current message, open a
 * new one, join the open one or merely be counted. What carries over between lines is the result
 * and two flags, and both flags refer to the last message in the list.
 */
#include "javasrc/JavacLogParser.h"

#include <cctype>
#include <filesystem>
#include <optional>

namespace {

bool allDigits(std::string_view text) {
  // Nine digits at most, so that std::stoi in messageStart cannot overflow an int: "999999999"
  // passes, "4294967296" does not.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// "2 errors", "1 warning": javac's closing counts.
bool isCount(std::string_view line) {
  const std::string_view::size_type blank = line.find(' ');
  if (blank == std::string_view::npos || !allDigits(line.substr(0, blank))) return false;
  // The rest must be exactly the word: "2 errors" is a count, "2 errors found" is not.
  const std::string_view word = line.substr(blank + 1);
  return word == "error" || word == "errors" || word == "warning" || word == "warnings";
}

class Reader {
 public:
  Reader(const std::string& folder, const JavacLogParser::Original& original) : folder_(folder), original_(original) {}

  void take(std::string_view line) {
    if (line.empty()) return end();
    if (isCount(line)) return end();
    // Tested before messageStart, so a note stays a note even when its text contains something
    // like ":3: error: ".
    if (line.starts_with("Note: ")) return note(line);
    if (std::optional<JavacLogParser::MessageStart> start = JavacLogParser::messageStart(line))
      return begin(*start, line);
    if (open_) {
      CompileMessage& message = result_.messages.back();
      message.detail += std::string(line) + "\n";
      message.written += std::string(line) + "\n";
      return;
    }
    // Reached before the first message, after a blank line or a count, and after a note, since a
    // note does not take the lines that follow.
    ++result_.otherLines;
  }

  // Empties the reader, so it is called once, after the last line.
  JavacLogParser::Result result() { return std::move(result_); }

 private:
  void end() {
    open_ = false;
    noteOpen_ = false;
  }

  std::string resolved(std::string_view path) const {
    if (path.empty()) return {};
    std::filesystem::path absolute(path);
    if (absolute.is_relative()) absolute = std::filesystem::path(folder_) / absolute;
    // Works on the text alone, without the disk: folder "/w/a" and path "../b/X.java" give
    // "/w/b/X.java".
    const std::string clean = absolute.lexically_normal().string();
    return original_ ? original_(clean) : clean;
  }

  void begin(const JavacLogParser::MessageStart& start, std::string_view line) {
    CompileMessage message;
    message.kind = start.kind;
    message.file = resolved(start.path);
    message.line = start.line;
    message.text = std::string(start.text);
    message.written = std::string(line) + "\n";
    result_.messages.push_back(std::move(message));
    open_ = true;
    noteOpen_ = false;
  }

  // "Note: Recompile with ..." belongs to the note before it; a note may name its file first.
  void note(std::string_view line) {
    const std::string_view text = line.substr(6);
    // While noteOpen_ is set the last message is a note, because begin and end both clear the
    // flag; so back() exists and is the right one.
    if (noteOpen_ && text.starts_with("Recompile with")) {
      CompileMessage& message = result_.messages.back();
      message.detail += std::string(line) + "\n";
      message.written += std::string(line) + "\n";
      return;
    }
    CompileMessage message;
    message.kind = CompileMessage::Note;
    message.text = std::string(text);
    message.written = std::string(line) + "\n";
    // "Broken.java uses a deprecated API." gives "Broken.java"; "Some input files use ..." has no
    // " uses " and leaves the file empty.
    const std::string_view::size_type blank = text.find(" uses ");
    if (blank != std::string_view::npos && text.substr(0, blank).ends_with(".java"))
      message.file = resolved(text.substr(0, blank));
    result_.messages.push_back(std::move(message));
    open_ = false;
    noteOpen_ = true;
  }

  const std::string& folder_;
  const JavacLogParser::Original& original_;
  JavacLogParser::Result result_;
  bool open_ = false;      // a message takes the lines that follow
  bool noteOpen_ = false;  // the last line was a note
};

}  // namespace

std::optional<JavacLogParser::MessageStart> JavacLogParser::messageStart(std::string_view line) {
  if (line.starts_with("warning: ")) return MessageStart{CompileMessage::Warning, {}, 0, line.substr(9)};
  for (std::string_view::size_type from = 0;;) {
    const std::string_view::size_type colon = line.find(": ", from);
    if (colon == std::string_view::npos) return std::nullopt;
    // Moved on before any continue, so that each round looks further right. A path may itself
    // contain ": ", and then a later colon is the one before "error: ".
    from = colon + 1;
    const std::string_view rest = line.substr(colon + 2);
    CompileMessage::Kind kind;
    std::string_view text;
    if (rest.starts_with("error: ")) {
      kind = CompileMessage::Error;
      text = rest.substr(7);
    } else if (rest.starts_with("warning: ")) {
      kind = CompileMessage::Warning;
      text = rest.substr(9);
    } else {
      continue;
    }
    const std::string_view place = line.substr(0, colon);
    const std::string_view::size_type lineColon = place.rfind(':');
    if (lineColon == std::string_view::npos || lineColon == 0) continue;
    const std::string_view number = place.substr(lineColon + 1);
    if (!allDigits(number)) continue;
    return MessageStart{kind, place.substr(0, lineColon), std::stoi(std::string(number)), text};
  }
}

JavacLogParser::Result JavacLogParser::parse(std::string_view output, const std::string& workingFolder,
                                             const Original& original) {
  Reader reader(workingFolder, original);
  while (!output.empty()) {
    std::string_view::size_type end = output.find('\n');
    // Without a final line end, end is npos: the line is all that remains, and the next step
    // empties the output.
    std::string_view line = output.substr(0, end);
    output.remove_prefix(end == std::string_view::npos ? output.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    reader.take(line);
  }
  return reader.result();
}
