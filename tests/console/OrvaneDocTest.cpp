/*
 * Checks the console's line store: how appended text falls into lines and pieces, how typed input
 * is kept apart from output, and how the lines reach a file. Typed text at the end of the last
 * line is pending input; output is put before it, and a line end in the output carries it to the
 * new line. Recording writes lines as they are completed, while saving the display writes all
 * lines held, the unfinished one included. The last two tests make writing fail by a full file
 * system and by a file-size limit.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/WinApp.h"
#include "console/LongLines.h"
#include "console/OrvaneDoc.h"
#include "support/TestEnv.h"
#include "util/Orvanefile.h"

namespace {

using Doc = OrvaneDoc;

// "text:attribute|text:attribute" for the pieces of a line.
std::string describe(const Doc::Line& line) {
  std::string out;
  for (const Doc::Piece& piece : line.pieces()) {
    if (!out.empty()) out += '|';
    // The attribute appears as its number; the expected texts below rely on 1 for Typed, 2 for
    // Output and 3 for Error.
    out += piece.text + ':' + std::to_string(piece.attribute);
  }
  return out;
}

// Lines of 99 characters, each different, completed in the document; the text they make.
std::string fillLines(Doc& doc, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    // The number in front makes each line different, so a lost or repeated line shows. Cut to 99
    // characters plus the line end, a line takes 100 bytes, and 1000 lines make 100000 bytes, more
    // than the 65536 that the tests with a limit allow.
    std::string line = std::to_string(i) + ' ' + longlines::letters(99);
    line.resize(99);
    doc.append(line, Doc::Output);
    doc.newLine();
    text += line + '\n';
  }
  return text;
}

// If part is longer than whole, compare sees just the shorter text and the result is false.
bool isPrefix(const std::string& part, const std::string& whole) { return whole.compare(0, part.size(), part) == 0; }

// A file system of 64 KiB of its own for one test; only root can mount it.
struct SmallFileSystem {
  const std::filesystem::path folder = testenv::freshFolder("small");
  // Uses folder, which therefore has to be declared first. A failed mount leaves false here, and
  // the test skips itself.
  const bool mounted = mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
  ~SmallFileSystem() {
    // MNT_DETACH takes the file system out of the folder tree at once, even if a file in it is
    // still open.
    if (mounted) umount2(folder.c_str(), MNT_DETACH);
  }
};

}  // namespace

TEST(OrvaneDoc, StartsWithOneEmptyLineAndRegistersItself) {
  Doc doc("Hello");
  EXPECT_EQ(Doc::console(), &doc);
  EXPECT_EQ(doc.title(), "Hello");
  EXPECT_EQ(doc.lineCount(), 1);
  // An empty line has no pieces, so callers must be ready for null.
  EXPECT_EQ(doc.lastPiece(), nullptr);
  EXPECT_EQ(doc.lines().back().attribute(), Doc::None);
}

TEST(OrvaneDoc, TabsExpandFromTheColumnWhereTheTextLands) {
  struct Case {
    const char* before;
    const char* text;
    const char* line;
    Doc::Columns columns;
  };
  // Tabs stop at multiples of 8: after abc a tab adds five spaces and the columns run from 3 to 8,
  // the end not included. At column 8 it adds a full eight, and the dot then ends at 17.
  const Case cases[] = {
      {"", "xy\tz", "xy      z", {0, 9}},
      {"abc", "\t", "abc     ", {3, 8}},
      {"12345678", "\t.", "12345678        .", {8, 17}},
      {"\xc3\xa9", "\t|", "\xc3\xa9       |", {1, 9}},  // é is one column
  };
  for (const Case& c : cases) {
    Doc doc("t");
    doc.append(c.before, Doc::Output);
    Doc::Columns columns = doc.append(c.text, Doc::Output);
    EXPECT_EQ(doc.lines().back().text(), c.line) << c.text;
    EXPECT_EQ(columns.start, c.columns.start) << c.text;
    EXPECT_EQ(columns.end, c.columns.end) << c.text;
  }
}

TEST(OrvaneDoc, EqualAttributesMergeIntoOnePiece) {
  Doc doc("t");
  doc.append("x", Doc::Output);
  doc.append("y", Doc::Output);
  doc.append("z", Doc::Error);
  EXPECT_EQ(describe(doc.lines().back()), "xy:2|z:3");
  EXPECT_EQ(doc.lastLineLength(), 3);
  EXPECT_EQ(doc.widestLine(), 3);
  doc.append("\n", Doc::Output);
  EXPECT_EQ(doc.lineCount(), 2);
  EXPECT_EQ(doc.widestLine(), 3);  // the greatest length ever reached
}

TEST(OrvaneDoc, KeepsTheLast1500Lines) {
  Doc doc("t");
  doc.append("first", Doc::Output);
  // The document starts with one line, so 1499 line ends fill it to exactly 1500 with nothing
  // dropped yet.
  for (int i = 0; i < 1499; ++i) doc.newLine();
  EXPECT_EQ(doc.lineCount(), 1500);
  EXPECT_FALSE(doc.linesDropped());
  doc.newLine();
  EXPECT_EQ(doc.lineCount(), 1500);
  EXPECT_TRUE(doc.linesDropped());
  EXPECT_EQ(doc.lines().front().text(), "");
}

TEST(OrvaneDoc, BackspaceTakesBackOnlyTypedCharacters) {
  Doc doc("t");
  doc.append("ab\xc3\xa9", Doc::Typed);
  Doc::Columns columns = doc.append("\b", Doc::Typed);
  EXPECT_EQ(doc.lines().back().text(), "ab");
  // The columns cover what was removed: from the new length, 2, to the old length, 3. The two
  // bytes of é go as one character.
  EXPECT_EQ(columns.start, 2);
  EXPECT_EQ(columns.end, 3);
  doc.append("\b", Doc::Typed);
  EXPECT_EQ(doc.lines().back().text(), "a");

  Doc output("t");
  output.append("ab", Doc::Output);
  // The last piece is output, so there is no typed character to take back, whichever attribute the
  // backspace has.
  output.append("\b", Doc::Typed);
  output.append("\b", Doc::Output);
  EXPECT_EQ(output.lines().back().text(), "ab");
}

TEST(OrvaneDoc, ReplaceInputChangesOnlyTheTypedPiece) {
  Doc doc("t");
  doc.append("> ", Doc::Output);
  Doc::Columns typed = doc.replaceInput("abc");  // no input yet: appended typed
  EXPECT_EQ(typed.start, 2);
  EXPECT_EQ(typed.end, 5);
  Doc::Columns changed = doc.replaceInput("aXbc");
  EXPECT_EQ(describe(doc.lines().back()), "> :2|aXbc:1");
  // The changed columns start after the prompt, at 2, and take in the four characters of the new
  // input.
  EXPECT_EQ(changed.start, 2);
  EXPECT_EQ(changed.end, 6);
  EXPECT_EQ(doc.lastLineLength(), 6);
  EXPECT_EQ(doc.inputLength(), 4);
}

TEST(OrvaneDoc, OutputGoesBeforePendingInput) {
  Doc doc("t");
  doc.append("abc", Doc::Typed);
  Doc::Columns changed = doc.append("tick", Doc::Output);
  EXPECT_EQ(describe(doc.lines().back()), "tick:2|abc:1");
  EXPECT_EQ(changed.start, 0);
  // The output pushes the input to the right, so the change covers both: four characters of tick
  // and three of abc.
  EXPECT_EQ(changed.end, 7);
  doc.append("\n", Doc::Output);
  doc.append("tock", Doc::Output);
  ASSERT_EQ(doc.lineCount(), 2);
  EXPECT_EQ(describe(doc.lines().front()), "tick:2");
  EXPECT_EQ(describe(doc.lines().back()), "tock:2|abc:1");
  EXPECT_EQ(doc.inputLength(), 3);
}

TEST(OrvaneDoc, LongOutputGoesOnInContinuationLines) {
  Doc doc("t");
  doc.append(std::string(200000, 'x'), Doc::Output);
  ASSERT_EQ(doc.lineCount(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(doc.lines()[i].length(), Doc::lineLengthLimit);
  EXPECT_EQ(doc.lines()[3].length(), 200000 - 3 * Doc::lineLengthLimit);
  EXPECT_EQ(doc.widestLine(), Doc::lineLengthLimit);
  // The mark is on the line that goes on, not on the one that was broken, so the first line has
  // none.
  EXPECT_FALSE(doc.lines()[0].continuation());
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(doc.lines()[i].continuation()) << i;
  doc.newLine();
  EXPECT_FALSE(doc.lines().back().continuation());
}

TEST(OrvaneDoc, ALongLineIsSavedAndRecordedAsOneLine) {
  auto dir = testenv::freshFolder("long");
  const std::string line = longlines::letters(100000);
  Doc doc("t");
  doc.append("short", Doc::Output);
  doc.newLine();
  // These letters exceed the limit of a line, so a full line is already closed when the recording
  // starts. The file must still begin with the first letter of the long line, and leave out short,
  // which ended before.
  doc.append(line.substr(0, 70000), Doc::Output);
  doc.startRecording((dir / "midway.txt").string());  // the first part is held already
  doc.append(line.substr(70000), Doc::Output);
  ASSERT_EQ(doc.lineCount(), 3);
  doc.newLine();
  doc.append("after", Doc::Output);
  doc.newLine();
  doc.stopRecording();
  auto expect = [](const std::string& file, const std::string& text) {
    std::string written = testenv::readFile(file);
    EXPECT_EQ(longlines::lineLengths(written), longlines::lineLengths(text)) << file;
    // Compared as a bool, so that a failure does not print 100000 letters; the line lengths above
    // tell where the texts differ.
    EXPECT_TRUE(written == text) << file;
  };
  expect(dir / "midway.txt", line + "\nafter\n");

  doc.startRecording((dir / "whole.txt").string());
  doc.append(line, Doc::Output);
  doc.newLine();
  doc.stopRecording();
  expect(dir / "whole.txt", line + "\n");

  doc.append(line, Doc::Output);  // the last, unfinished line is broken too
  doc.saveDisplay((dir / "all.txt").string());
  // The long line comes three times: recorded from midway, recorded whole, and unfinished. The
  // save gives the unfinished one a line end too.
  expect(dir / "all.txt", "short\n" + line + "\nafter\n" + line + "\n" + line + "\n");
}

TEST(OrvaneDoc, RecordsCompletedLinesAndSavesAllLines) {
  auto dir = testenv::freshFolder("record");
  Doc doc("t");
  for (const char* text : {"one", "two", "three"}) {
    doc.append(text, Doc::Output);
    doc.newLine();
  }
  doc.append("four", Doc::Output);
  // The line with four is still open, so it is recorded in full when it ends; the three completed
  // before are not.
  doc.startRecording((dir / "rec.txt").string());
  EXPECT_TRUE(doc.isRecording());
  doc.newLine();
  doc.append("fi", Doc::Output);
  doc.append("ve", Doc::Error);
  doc.newLine();
  doc.stopRecording();
  EXPECT_FALSE(doc.isRecording());
  EXPECT_EQ(testenv::readFile(dir / "rec.txt"), "four\nfive\n");

  doc.append("six", Doc::Typed);
  doc.saveDisplay((dir / "all.txt").string());
  EXPECT_FALSE(doc.isRecording());
  EXPECT_EQ(testenv::readFile(dir / "all.txt"), "one\ntwo\nthree\nfour\nfive\nsix\n");
  // Saving sets the recording's file name as well, so it no longer names rec.txt.
  EXPECT_EQ(doc.recordingFileName(), (dir / "all.txt").string());

  EXPECT_THROW(doc.startRecording("/no/such/folder/x.txt"), Orvanefile::FileNotOpenE);
  EXPECT_FALSE(doc.isRecording());
}

TEST(OrvaneDoc, CountsCellsBesideCharacters) {
  Doc doc("t");
  doc.append("a\xe4\xb8\xad", Doc::Output);  // a and a wide character
  doc.append("b", Doc::Typed);
  EXPECT_EQ(doc.lastLineLength(), 3);
  EXPECT_EQ(doc.lines().back().cells(), 4);
  doc.replaceInput("\xe4\xb8\xad\xe4\xb8\xad");
  // One cell for a and two for each of three wide characters: 1 + 2 + 2 + 2 = 7.
  EXPECT_EQ(doc.lines().back().cells(), 7);
  EXPECT_EQ(doc.widestCells(), 7);
  doc.append("\b", Doc::Typed);
  EXPECT_EQ(doc.lines().back().cells(), 5);
  // Counted in characters, not cells, and kept at its greatest value: the line had four before the
  // backspace.
  EXPECT_EQ(doc.widestLine(), 4);
}

TEST(OrvaneDoc, OutputBeforeInputKeepsTheCaretInTheInput) {
  Doc doc("t");
  doc.append("abc", Doc::Typed);
  doc.setCaret(1);  // between a and b
  doc.append("out", Doc::Output);
  // Three characters of output move the caret from 1 to 4. The line end below leaves them behind,
  // and the caret is at 1 again.
  EXPECT_EQ(doc.caret(), 4);
  doc.append("\n", Doc::Error);
  EXPECT_EQ(doc.caret(), 1);
  // Unlike a line end in the output, this completes the line together with its input, so the caret
  // starts at 0.
  doc.newLine();
  EXPECT_EQ(doc.caret(), 0);
}

TEST(OrvaneDoc, SealedInputIsNoLongerEditable) {
  Doc doc("t");
  doc.sealInput();  // nothing typed: nothing to seal
  EXPECT_EQ(doc.lastPiece(), nullptr);
  doc.append("ab", Doc::Typed);
  doc.sealInput();
  EXPECT_EQ(doc.inputLength(), 0);
  // A backspace takes back pending input, and after the seal there is none.
  doc.append("\b", Doc::Typed);
  EXPECT_EQ(doc.lines().back().text(), "ab");
  doc.append("out", Doc::Output);  // no longer goes before it
  EXPECT_EQ(doc.lines().back().text(), "about");
}

// A full disk ends the recording with the message, and the save of the display fails with it;
// what was written before stays in the file.
TEST(OrvaneDoc, AFullFileSystemEndsRecordingAndSaveWithTheMessageKeepingWhatWasWritten) {
  SmallFileSystem small;
  if (!small.mounted) GTEST_SKIP() << "a tmpfs cannot be mounted here (not root?)";
  const std::string recording = (small.folder / "recording.txt").string();
  Doc doc("t");
  doc.startRecording(recording);
  // The disk fills up partway, yet appending goes on without an exception; the failure is kept
  // until it is asked for.
  const std::string text = fillLines(doc, 1000);
  EXPECT_FALSE(doc.isRecording());
  EXPECT_EQ(doc.takeRecordingFailure(), "Can't write " + recording + ":\nNo space left on device");
  // Taking the message clears it, so it is reported once.
  EXPECT_EQ(doc.takeRecordingFailure(), "");
  const std::string recorded = testenv::readFile(recording);
  EXPECT_GE(recorded.size(), 60u * 1024);
  EXPECT_TRUE(isPrefix(recorded, text));
  // Stopping a recording that has ended already says nothing more.
  EXPECT_NO_THROW(doc.stopRecording());

  // Frees the space, since the display file needs room on the same file system.
  std::filesystem::remove(recording);
  const std::string saved = (small.folder / "display.txt").string();
  try {
    // The 1000 lines and the open one stay below the 1500 that are kept, so the display still
    // begins with the first line and can be compared with text.
    doc.saveDisplay(saved);
    ADD_FAILURE() << "the save did not fail";
  } catch (const Doc::CannotWriteE& e) {
    EXPECT_EQ(e.message(), "Can't write " + saved + ":\nNo space left on device");
  }
  EXPECT_FALSE(doc.isRecording());
  const std::string written = testenv::readFile(saved);
  EXPECT_GE(written.size(), 60u * 1024);
  EXPECT_TRUE(isPrefix(written, text));
}

// Under a file-size limit the save fails with the message instead of ending the program, which
// ignores the limit's signal; the file holds all that the limit let through.
TEST(OrvaneDoc, ASaveUnderAFileSizeLimitFailsWithTheMessageAndTheProgramGoesOn) {
  constexpr rlim_t limit = 64 * 1024;
  const std::string saved = (testenv::freshFolder("limit") / "display.txt").string();
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  // The limit and the signal dispositions apply to a whole process, so a child takes them on and
  // the other tests are not affected.
  const pid_t child = fork();
  if (child == 0) {
    close(report[0]);
    const rlimit fileSize{limit, limit};
    // The exit codes tell the parent what failed: 2 for setting the limit, 3 for sending the
    // message. _exit leaves out the exit handlers and buffered output that the child inherited
    // from the test program.
    if (setrlimit(RLIMIT_FSIZE, &fileSize) != 0) _exit(2);
    // The application object sets the program's signal dispositions; nothing here does.
    WinApp app;
    Doc doc("t");
    fillLines(doc, 1000);
    // Sent if the save throws nothing, so that the comparison in the parent fails with a readable
    // text.
    std::string message = "no failure";
    try {
      doc.saveDisplay(saved);
    } catch (const Doc::CannotWriteE& e) {
      message = e.message();
    }
    _exit(write(report[1], message.data(), message.size()) == static_cast<ssize_t>(message.size()) ? 0 : 3);
  }
  // While the parent held this end open, its read loop would never see the end of the pipe.
  close(report[1]);
  std::string message;
  char buffer[256];
  for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) message.append(buffer, static_cast<std::size_t>(n));
  close(report[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // The default action of the limit's signal, SIGXFSZ, ends the process, and that would show here.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(message, "Can't write " + saved + ":\nFile too large");
  Doc reference("r");
  // The child's document is out of reach, but fillLines makes the same text again. The file must
  // hold exactly 65536 bytes of it: 655 whole lines and 36 bytes of the next.
  EXPECT_EQ(testenv::readFile(saved), fillLines(reference, 1000).substr(0, limit));
}
