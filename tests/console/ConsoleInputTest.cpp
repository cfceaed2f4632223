/*
 * Drives the console's input handling with a document and a recording program, and compares the
 * text shown with the bytes sent. Characters and pasted text are queued and take effect when
 * process runs, while editing keys act at once. Typed text stays editable at the end of the last
 * line until Enter or a control character sends it. Output may arrive in between and must disturb
 * neither the text nor the caret.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "console/ConsoleInput.h"
#include "console/OrvaneDoc.h"

namespace {

using Doc = OrvaneDoc;
using Key = ConsoleInput::Key;

// Plays the program. It joins all that is sent, so the tests compare the total so far and not the
// latest call; takes set to false plays a console with no program to type to.
struct Recorder : ConsoleInput::Program {
  void send(std::string_view bytes) override { sent += bytes; }
  void endOfInput() override { ++ends; }
  bool takesInput() override { return takes; }
  std::string sent;
  int ends = 0;
  bool takes = true;
};

class InputTest : public ::testing::Test {
 protected:
  // Keys as the view passes them: characters, or an editing key in braces.
  void type(const std::string& characters) {
    input.addCharacters(characters);
    // A call can stop after sending one line, so the loop goes on until nothing is left in the
    // queue.
    while (input.process()) {
    }
  }
  std::string lastLine() { return doc.lines().back().text(); }

  Doc doc{"t"};
  Recorder program;
  // Built from doc and program; members are initialised in the order of their declaration, so this
  // one must come after both.
  ConsoleInput input{doc, program};
};

}  // namespace

TEST_F(InputTest, EditingKeysWorkInsideTheTypedInput) {
  struct Case {
    const char* before;  // typed first
    std::vector<Key> keys;
    const char* after;  // typed then
    const char* line;
    int caret;
  };
  // The caret counts characters, not bytes or cells: b before the wide character gives 1. A tab
  // after a fills up to column 8, so the dot ends at 9.
  const Case cases[] = {
      {"abc", {Key::Left, Key::Left}, "X", "aXbc", 2},
      {"abc", {Key::Left, Key::Left, Key::Left, Key::Left}, "X", "Xabc", 1},  // not before the input
      {"abc", {Key::Home}, "X", "Xabc", 1},
      {"abc", {Key::Left, Key::Left, Key::End}, "X", "abcX", 4},
      {"abc", {Key::Right}, "", "abc", 3},  // not past the end
      {"abc", {Key::Left, Key::Left}, "\b", "bc", 0},
      {"abc", {Key::Home, Key::Delete}, "", "bc", 0},
      {"abc", {Key::Delete}, "", "abc", 3},
      {"a\xc3\xa9z", {Key::Left}, "\b", "az", 1},  // a character is removed whole
      {"\xe4\xb8\xad", {Key::Home}, "b", "b\xe4\xb8\xad", 1},
      {"a", {}, "\t.", "a       .", 9},
  };
  for (const Case& c : cases) {
    Doc doc("t");
    Recorder program;
    ConsoleInput input(doc, program);
    input.addCharacters(c.before);
    input.process();
    for (Key key : c.keys) input.key(key);
    input.addCharacters(c.after);
    input.process();
    EXPECT_EQ(doc.lines().back().text(), c.line) << c.before << " " << c.after;
    EXPECT_EQ(doc.caret(), c.caret) << c.before << " " << c.after;
    EXPECT_EQ(program.sent, "");
  }
}

TEST_F(InputTest, EnterSendsTheInputButNeverThePrompt) {
  doc.append("> ", Doc::Output);
  type("\r");
  EXPECT_EQ(program.sent, "\n");
  doc.append("> ", Doc::Output);
  type("abc\r");
  EXPECT_EQ(program.sent, "\nabc\n");
  EXPECT_EQ(doc.lineCount(), 3);
  EXPECT_EQ(doc.lines()[1].text(), "> abc");
  EXPECT_EQ(doc.caret(), 0);
  // The first Enter sent an empty line, which leaves no entry in the history.
  EXPECT_EQ(input.history().entries(), std::deque<std::string>{"abc"});
}

TEST_F(InputTest, ControlCharactersSendTheTypedTextFirst) {
  type("ab\x1a");
  EXPECT_EQ(program.sent, "ab\x1a");
  type("c");  // the sent text is no longer editable: c starts new input
  EXPECT_EQ(lastLine(), "abc");
  EXPECT_EQ(doc.inputLength(), 1);
  type("\x03");
  // The literal is split because \x1a followed directly by c would be read as one longer hex
  // escape.
  EXPECT_EQ(program.sent,
            "ab\x1a"
            "c\x03");
}

TEST_F(InputTest, CtrlDSendsTypedTextOrEndsTheInput) {
  type("ab\x04");
  EXPECT_EQ(program.sent, "ab");
  EXPECT_EQ(program.ends, 0);
  // The first Ctrl-D sent ab without a line end and left no input pending, so this one ends the
  // input.
  type("\x04");
  EXPECT_EQ(program.sent, "ab");
  EXPECT_EQ(program.ends, 1);
}

// Input longer than a line of the store goes on in continuation lines; all of it is sent.
TEST_F(InputTest, InputLongerThanALineIsSentWhole) {
  const std::string longer(Doc::lineLengthLimit * 2 + 10, 'x');
  doc.append("prompt> ", Doc::Output);
  type(longer + "\r");
  EXPECT_EQ(program.sent.size(), longer.size() + 1);
  EXPECT_EQ(program.sent, longer + "\n");
  type(longer + "\x1a");  // a control character sends the typed text first
  // Both texts, the line end of the first and the control byte of the second.
  EXPECT_EQ(program.sent.size(), 2 * longer.size() + 2);
  EXPECT_EQ(program.sent.substr(longer.size() + 1), longer + "\x1a");
}

TEST_F(InputTest, AfterTheInputHasEndedNothingIsSentAndTheConsoleSaysSoOnce) {
  type("\x04");
  // A line, a control character after text, another end of input: none reaches the program.
  type(
      "late\r"
      "more\x1a"
      "\x04"
      "last\r");
  EXPECT_EQ(program.sent, "");
  EXPECT_EQ(program.ends, 1);
  std::vector<std::string> lines;
  for (const Doc::Line& line : doc.lines()) lines.push_back(line.text());
  // The rejected control character ends no line, so last joins more. The notice follows the first
  // rejected line and is not repeated for the second.
  EXPECT_EQ(lines, (std::vector<std::string>{"late", ConsoleInput::inputClosedNotice, "morelast", ""}));
  EXPECT_EQ(doc.lines()[1].attribute(), Doc::Message);
}

TEST_F(InputTest, WithoutAProgramTypingIsDroppedUnseen) {
  program.takes = false;
  type("abc\r\x04");
  input.typeText("x\\n");
  EXPECT_FALSE(input.process());
  // The text is thrown away and not held back for a program that starts to take input later.
  EXPECT_FALSE(input.hasPending());
  EXPECT_EQ(program.sent, "");
  EXPECT_EQ(program.ends, 0);
  EXPECT_EQ(doc.lineCount(), 1);
  EXPECT_EQ(lastLine(), "");
}

TEST_F(InputTest, LinesTypedAheadWaitForTheNextTurn) {
  input.typeText("one\\ntwo\\n\\x");
  EXPECT_TRUE(input.process());
  EXPECT_EQ(program.sent, "one\n");
  EXPECT_TRUE(input.process());
  EXPECT_EQ(program.sent, "one\ntwo\n");
  EXPECT_FALSE(input.process());
  EXPECT_EQ(lastLine(), "\\x");  // a backslash before anything but n stays
}

TEST_F(InputTest, PastedLineEndsAreEnter) {
  // The pair \r\n counts as one Enter; as two it would send an empty line between l1 and l2.
  input.addPasted("l1\r\nl2\nl3\rl4");
  while (input.process()) {
  }
  EXPECT_EQ(program.sent, "l1\nl2\nl3\n");
  EXPECT_EQ(lastLine(), "l4");
}

TEST_F(InputTest, UpAndDownBrowseTheHistory) {
  type("first\rsecond\r");
  input.key(Key::Up);
  EXPECT_EQ(lastLine(), "second");
  input.key(Key::Up);
  // With two entries, the third Up stays on the oldest, so a single Down reaches second.
  input.key(Key::Up);
  EXPECT_EQ(lastLine(), "first");
  input.key(Key::Down);
  EXPECT_EQ(lastLine(), "second");
  EXPECT_EQ(doc.caret(), 6);
  type("!\r");
  EXPECT_EQ(program.sent, "first\nsecond\nsecond!\n");
}

TEST_F(InputTest, OutputArrivingWhileTypingKeepsTheCaretInTheInput) {
  type("abcd");
  input.key(Key::Left);
  input.key(Key::Left);
  {
    std::lock_guard<std::mutex> lock(doc.lock());
    doc.append("out", Doc::Output);
    doc.append("\n", Doc::Output);
    doc.append("put", Doc::Output);
  }
  // The caret stood at 2, moved to 5 with out, went back to 2 on the new line and to 5 again with
  // put, so X lands between ab and cd.
  type("X");
  EXPECT_EQ(doc.lines()[0].text(), "out");
  EXPECT_EQ(lastLine(), "putabXcd");
  type("\r");
  EXPECT_EQ(program.sent, "abXcd\n");
}
