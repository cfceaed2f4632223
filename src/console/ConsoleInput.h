#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "console/InputHistory.h"

class OrvaneDoc;

// What the user types into the console: characters wait in the pending input and are taken
// one at a time into the input line at the end of the last line, which is edited there and
// sent to the program on Enter. Runs on the UI thread; takes the line-store lock for its edits
// and never holds it while it sends.
class ConsoleInput {
 public:
  static constexpr char enter = '\r';
  static constexpr char endOfFile = 4;  // Ctrl+D
  // Said once, in the message colour, when something is typed for an input that has ended.
  static constexpr const char* inputClosedNotice = "The program's input is closed.";

  // Where the input goes.
  class Program {
   public:
    virtual ~Program() = default;
    virtual void send(std::string_view bytes) = 0;
    virtual void endOfInput() = 0;
    // False when there is no program to take input (it could not be started): what is typed
    // is dropped unseen.
    virtual bool takesInput() = 0;
  };

  enum class Key { End, Home, Left, Right, Up, Down, Delete };

  ConsoleInput(OrvaneDoc& doc, Program& program);

  // Text typed by the commands: the two characters backslash, n are Enter.
  void typeText(std::string_view text);
  // Characters typed at the keyboard (UTF-8), `repeat` times.
  void addCharacters(std::string_view characters, int repeat = 1);
  // Clipboard text: each line end (CR LF, LF or CR) is one Enter.
  void addPasted(std::string_view text);

  // Takes pending characters until none is left or an Enter has been handled; true when
  // characters wait (typed ahead after an Enter), to be taken a little later. Once Ctrl+D has
  // ended the program's input, lines are still edited but nothing more is sent.
  bool process();
  bool hasPending() const { return next_ < pending_.size(); }

  // The editing keys of the input line.
  void key(Key key);

  const InputHistory& history() const { return history_; }

 private:
  struct Effect {
    std::string send;
    bool endOfInput = false;
    bool entered = false;
  };
  void take(std::string_view character, Effect& effect);
  void holdBack(Effect& effect);
  void removeAt(int index);
  void insertAt(int index, std::string_view character);

  OrvaneDoc& doc_;
  Program& program_;
  std::string pending_;
  std::size_t next_ = 0;
  InputHistory history_;
  bool inputClosed_ = false;
  bool closedNoticeShown_ = false;
};
