/*
 * Feeds javac output to JavacLogParser and checks the messages it makes of it. parse() takes the
 * log, the folder javac ran in and an optional path mapping, and returns the messages in log order
 * with a count of the lines it could not use. messageStart() reads one first line by itself and
 * leaves the path as written.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "javasrc/JavacLogParser.h"

namespace {

using Kind = CompileMessage::Kind;

// A log as a project compile leaves it: the header, a message over several lines, a warning that
// names no file, notes and the counts, with CR LF line ends in places.
const char* const log =
    "\n\njavac -g -d . \"/w/p q/M.java\"\n\n"
    "/w/p q/M.java:3: error: method f in class M cannot be applied to given types;\r\n"
    "  void g() { f(1); }\n"
    "             ^\n"
    "  required: int,int\n"
    "  found:    int\n"
    "  reason: actual and formal argument lists differ in length\n"
    "../lib/a: b/X.java:12: warning: [rawtypes] found raw type: List\n"
    "warning: [options] bootstrap class path not set in conjunction with -source 8\n"
    "Note: ./D.java uses or overrides a deprecated API.\n"
    "Note: Recompile with -Xlint:deprecation for details.\n"
    "1 error\n"
    "2 warnings\n"
    "An exception has occurred in the compiler\n";

// A line that starts no message of its own, such as the source excerpt or the caret, is added to
// the detail of the message before it, with CR LF reduced to LF.
TEST(JavacLogParser, ReadsEachMessageWithItsLinesAndLeavesTheRestCounted) {
  // Relative paths start from this folder: `../lib` drops "p q" and lands in /w/lib, while
  // `./D.java` becomes /w/p q/D.java.
  JavacLogParser::Result result = JavacLogParser::parse(log, "/w/p q/");
  ASSERT_EQ(result.messages.size(), 4u);
  const CompileMessage& error = result.messages[0];
  EXPECT_EQ(error.kind, Kind::Error);
  EXPECT_EQ(error.file, "/w/p q/M.java");
  EXPECT_EQ(error.line, 3);
  EXPECT_EQ(error.text, "method f in class M cannot be applied to given types;");
  EXPECT_EQ(error.detail,
            "  void g() { f(1); }\n             ^\n  required: int,int\n  found:    int\n"
            "  reason: actual and formal argument lists differ in length\n");
  EXPECT_TRUE(error.written.starts_with("/w/p q/M.java:3: error: method f"));
  // A relative path with ": " in a folder's name, resolved from javac's folder.
  EXPECT_EQ(result.messages[1].file, "/w/lib/a: b/X.java");
  EXPECT_EQ(result.messages[1].line, 12);
  EXPECT_EQ(result.messages[2].kind, Kind::Warning);
  EXPECT_EQ(result.messages[2].file, "");
  EXPECT_EQ(result.messages[2].line, 0);
  // The second Note line names no file and joins this note's detail, which is why two Note lines
  // count as one below.
  const CompileMessage& note = result.messages[3];
  EXPECT_EQ(note.kind, Kind::Note);
  EXPECT_EQ(note.file, "/w/p q/D.java");
  EXPECT_EQ(note.detail, "Note: Recompile with -Xlint:deprecation for details.\n");
  // The command line and javac's crash report belong to no message.
  EXPECT_EQ(result.otherLines, 2);
  // The text is counted from the messages, not taken from the log's own count lines; those are
  // left out of otherLines too.
  EXPECT_EQ(countsText(result.messages), "1 error, 2 warnings, 1 note");
}

// The mapping gets the path after it was resolved against the folder: it sees /w/T.java, not
// T.java.
TEST(JavacLogParser, TheMappingNamesTheFileTheUserKnows) {
  JavacLogParser::Result result = JavacLogParser::parse(
      "T.java:4: error: illegal start of expression\n", "/w",
      [](const std::string& path) { return path == "/w/T.java" ? std::string("/w/Both.java") : path; });
  ASSERT_EQ(result.messages.size(), 1u);
  EXPECT_EQ(result.messages[0].file, "/w/Both.java");
}

// A warning may lack a file, but an error may not. The number has to be digits followed by a
// colon, and a line that merely begins like a count is an ordinary other line.
TEST(JavacLogParser, LinesThatOnlyLookLikeMessagesAreNone) {
  for (const char* text : {"error: invalid flag: -Xbogus", "X.java:: error: x", "X.java:1x: error: y",
                           "X.java:1: info: z", ":3: error: no file", "12 errors and more"}) {
    JavacLogParser::Result result = JavacLogParser::parse(text, "/w");
    EXPECT_TRUE(result.messages.empty()) << text;
    EXPECT_EQ(result.otherLines, 1) << text;
  }
}

// The first line alone, as the console's links read it: the path may hold ": " and digits.
TEST(JavacLogParser, AMessagesFirstLineGivesItsKindPathLineAndText) {
  struct Case {
    const char* line;
    Kind kind;
    const char* path;
    int number;
    const char* text;
  } cases[] = {
      {"Tool.java:12: error: cannot find symbol", Kind::Error, "Tool.java", 12, "cannot find symbol"},
      {"../lib/a: b/X.java:7: warning: [rawtypes] raw", Kind::Warning, "../lib/a: b/X.java", 7, "[rawtypes] raw"},
      {"/w/v2:1/Y.java:0042: error: x: y", Kind::Error, "/w/v2:1/Y.java", 42, "x: y"},
      {"warning: [options] no path", Kind::Warning, "", 0, "[options] no path"},
  };
  for (const Case& c : cases) {
    // In `/w/v2:1/Y.java:0042:` the 1 is followed by a slash, so it belongs to the path; the line
    // is 0042, read as decimal 42.
    const std::optional<JavacLogParser::MessageStart> start = JavacLogParser::messageStart(c.line);
    // Ends the test before the empty optional would be dereferenced.
    ASSERT_TRUE(start.has_value()) << c.line;
    EXPECT_EQ(start->kind, c.kind) << c.line;
    EXPECT_EQ(start->path, c.path) << c.line;
    EXPECT_EQ(start->line, c.number) << c.line;
    EXPECT_EQ(start->text, c.text) << c.line;
  }
  // A line number of ten digits is refused. Notes give no start here, although parse() does make
  // messages of them.
  for (const char* line : {"error: invalid flag: -Xbogus", "X.java:1x: error: y", ":3: error: no file",
                           "X.java:1234567890: error: too long", "Note: X.java uses unchecked operations."})
    EXPECT_FALSE(JavacLogParser::messageStart(line).has_value()) << line;
}

}  // namespace
