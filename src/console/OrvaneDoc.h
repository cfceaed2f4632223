#pragma once
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "util/Orvaneexception.h"

class Orvanefile;

// The lines that the console shows: the program's output, the console's own messages and what
// the user types, as pieces of UTF-8 text with an attribute each. Columns count characters.
// Every call except the recording ones is made under lock().
class OrvaneDoc {
 public:
  enum Attribute { None = 0, Typed = 1, Output = 2, Error = 3, Message = 4 };
  static constexpr int lineLimit = 1500;
  // A line that grows past this goes on in a new line, so endless output cannot exhaust memory.
  // That line is a continuation: whatever writes the lines out joins it to the one before.
  static constexpr int lineLengthLimit = 65536;

  struct Piece {
    int attribute;
    std::string text;
    int length;  // in characters
    int cells;   // in character cells: East Asian wide characters take two
  };

  class Line {
   public:
    const std::vector<Piece>& pieces() const { return pieces_; }
    // The attribute of the last piece; 0 for a line without pieces.
    int attribute() const { return pieces_.empty() ? None : pieces_.back().attribute; }
    int length() const { return length_; }
    int cells() const { return cells_; }
    // The rest of a longer line, broken off at the length limit: no line end goes before it.
    bool continuation() const { return continuation_; }
    std::string text() const;

   private:
    friend class OrvaneDoc;
    std::vector<Piece> pieces_;
    int length_ = 0;
    int cells_ = 0;
    bool continuation_ = false;
  };

  // What changed on the last line: columns [start, end).
  struct Columns {
    int start;
    int end;
  };

  explicit OrvaneDoc(std::string title);
  ~OrvaneDoc();
  OrvaneDoc(const OrvaneDoc&) = delete;
  OrvaneDoc& operator=(const OrvaneDoc&) = delete;

  // The console document of this process, while it exists.
  static OrvaneDoc* console();

  std::mutex& lock() { return lock_; }
  const std::string& title() const { return title_; }

  // Completes the last line and starts an empty one; the caret goes to its column 0.
  void newLine();
  // Adds text to the last line: "\n" alone starts a new line, a backspace alone takes back a
  // typed character, tabs expand to the next multiple of 8. Output that arrives while typed
  // input is pending goes before it; the input stays at the end of the last line.
  Columns append(std::string_view text, int attribute);
  // Sets the text of the pending input (the last piece when it is typed), or appends it typed.
  Columns replaceInput(std::string_view text);
  // Ends the pending input: what was typed stays on the line but is no longer editable.
  void sealInput();

  // The editing column on the last line. Output that goes before pending input keeps the
  // caret where it stands in the input.
  int caret() const { return caret_; }
  void setCaret(int column) { caret_ = column; }

  const Piece* lastPiece() const;
  int lastLineLength() const { return lines_.back().length(); }
  // The length of the pending typed input on the last line, 0 when there is none.
  int inputLength() const;
  // All of the pending typed input: input longer than a line goes on in continuation lines, and
  // only its last part is on the last line.
  std::string typedInput() const;

  const std::deque<Line>& lines() const { return lines_; }
  // The lines completed since the document began, those dropped included.
  long long completedLines() const { return completedLines_; }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  int widestLine() const { return widestLine_; }
  // The widest line in cells.
  int widestCells() const { return widestCells_; }
  bool linesDropped() const { return linesDropped_; }

  // A write or the close of a recording or a saved display failed: "Can't write FILE:\n" and
  // the system's text. What was written before stays in the file.
  class CannotWriteE : public Orvaneexception {
   public:
    using Orvaneexception::Orvaneexception;
  };

  // Recording of completed lines, and saving of all lines held; these take the lock themselves.
  // Both write a longer line that the store holds in several lines as one line. A file that
  // cannot be opened raises Orvanefile::FileNotOpenE, one that cannot be written CannotWriteE;
  // either way no recording is active afterwards.
  void startRecording(const std::string& path);
  void stopRecording();
  void saveDisplay(const std::string& path);
  bool isRecording();
  // The failure that ended a recording while lines were completed, once; empty when none did.
  std::string takeRecordingFailure();
  const std::string& recordingFileName() const { return recordingFileName_; }

  // Characters in a UTF-8 text.
  static int characterCount(std::string_view text);
  // Cells that a UTF-8 text takes.
  static int cellCount(std::string_view text);

 private:
  Columns appendText(std::string_view text, int attribute);
  Columns appendOutputBeforeInput(std::string_view text, int attribute);
  void addToLastLine(std::string_view text, int attribute);
  // Completes the last line; `continues`: the text goes on in the next line without a line end.
  void endLine(bool continues);
  void startLine();
  void noteWidth(const Line& line);
  void openRecording(const std::string& path);
  // Writes text to the recording; false after the recording ended with the failure noted.
  bool record(std::string_view text);
  bool recordLine(const Line& line);
  // Closes the recording; false with the failure noted when the close failed.
  bool closeRecording();
  // Throws the noted failure, if any.
  void throwFailure();
  // Keeps the system's reason why the recording file took no more, for the message.
  void noteWriteFailure();

  std::string title_;
  std::deque<Line> lines_;
  int widestLine_ = 0;
  int widestCells_ = 0;
  int caret_ = 0;
  bool linesDropped_ = false;
  long long completedLines_ = 0;
  std::unique_ptr<Orvanefile> recording_;
  std::string recordingFileName_;
  std::string recordingFailure_;
  std::mutex lock_;
};
