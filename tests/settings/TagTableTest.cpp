/*
 * Checks how a tag table reads settings from a configuration file, writes them back and resets a
 * group to its defaults. Most read tests put text into a fresh file, read it through a Settings
 * table and compare the status flags and the assigned values, since a bad line sets a flag while
 * the lines after it are still read. Two file classes replace the underlying stream with a custom
 * one, to count bytes or to fail midway. The write and reset tests build small tables of their own
 * over local variables.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "settings/Settings.h"
#include "settings/TagTable.h"
#include "support/TestEnv.h"
#include "util/Orvanefile.h"
#include "util/TokenString.h"

namespace {

// A file whose reads are counted, to show that every byte is read once.
class CountingFile : public Orvanefile {
 public:
  explicit CountingFile(const std::string& path) : Orvanefile(Filespec(path), Read) {}
  std::size_t bytesRead = 0;

 protected:
  // Wraps the real stream in a cookie stream, so that reads made through the returned handle pass
  // the counter. The override takes effect only because the file is opened after construction,
  // when the table reads it. A failed open is handed on as null, before any wrapping.
  std::FILE* openStream() override {
    std::FILE* real = Orvanefile::openStream();
    if (!real) return nullptr;
    cookie_io_functions_t io{};
    // The callbacks are plain C function pointers, so the lambdas capture nothing and get the
    // object back through the cookie. The object must therefore outlive the stream.
    io.read = [](void* self, char* buf, std::size_t size) -> ssize_t {
      auto* file = static_cast<CountingFile*>(self);
      std::size_t n = std::fread(buf, 1, size, file->real_);
      file->bytesRead += n;
      return static_cast<ssize_t>(n);
    };
    // Closing the cookie stream does not close the wrapped one by itself, so it is closed here.
    io.close = [](void* self) {
      auto* file = static_cast<CountingFile*>(self);
      std::fclose(file->real_);
      file->real_ = nullptr;
      return 0;
    };
    real_ = real;
    return fopencookie(this, "r", io);
  }

 private:
  std::FILE* real_ = nullptr;
};

// A file whose first read gives a line and whose next read fails as a broken disk does.
class FailingFile : public Orvanefile {
 public:
  // The path is never opened, because openStream does not use it; it only supplies the name that
  // the error reports.
  FailingFile() : Orvanefile(Filespec("/dev/broken.cfg"), Read) {}

 protected:
  std::FILE* openStream() override {
    // Starting again at 0 makes each opening deliver the good line first.
    reads_ = 0;
    cookie_io_functions_t io{};
    io.read = [](void* self, char* buf, std::size_t size) -> ssize_t {
      static const char line[] = "CLASSPATH  read\n";
      // The line has 16 characters, 17 with its terminating null, so a buffer under 17 bytes fails
      // at once, as does every call after the first.
      if (static_cast<FailingFile*>(self)->reads_++ > 0 || size < sizeof line) {
        errno = EIO;
        return -1;
      }
      std::memcpy(buf, line, sizeof line - 1);
      // Leaves out the terminating null, which is not part of the file's text.
      return sizeof line - 1;
    };
    return fopencookie(this, "r", io);
  }

 private:
  int reads_ = 0;
};

std::string writeLines(const std::string& text) {
  auto path = testenv::freshFolder("tagtable") / "in.cfg";
  testenv::writeFile(path, text);
  return path.string();
}

ReadStatus readInto(Settings& settings, const std::string& text) {
  Orvanefile file(Filespec(writeLines(text)), Orvanefile::Read);
  return settings.table().read(file);
}

// One input text with the flags and the three settings expected after it. Each row states all
// three, so a line that changes the wrong setting is noticed too.
struct ReadCase {
  const char* name;
  const char* text;
  std::uint32_t status;
  const char* classpath;  // expected CLASSPATH, starting from "old"
  std::int32_t debug;     // expected JAVAC_DEBUG, starting from 0
  std::int32_t tab;       // expected FILEVIEW_TAB, starting from 42
};

TEST(TagTableRead, LinesAssignValuesAndFlagProblems) {
  // A flagged number can still be stored: "7x" gives BadValue and 7, and "+5" gives BadValue and
  // 0, because no digit comes before the stray character. A missing number leaves the 42.
  // 4294967297 is 2^32 + 1, so it wraps to 1 without a flag.
  const ReadCase cases[] = {
      {"empty file", "", 0, "old", 0, 42},
      {"comment in any case", "rem JAVAC_DEBUG ON\nRem\nREM  x\n", 0, "old", 0, 42},
      {"REMARK is a tag", "REMARK  x\n", ReadStatus::UnknownTag, "old", 0, 42},
      {"blank line", "\n", ReadStatus::UnknownTag, "old", 0, 42},
      {"white space line", "  \t \n", ReadStatus::UnknownTag, "old", 0, 42},
      {"tag and ON in any case", "javac_debug on\n", 0, "old", 1, 42},
      {"words after ON", "JAVAC_DEBUG  ON  extra\n", 0, "old", 1, 42},
      {"tag alone", "JAVAC_DEBUG\n", ReadStatus::MissingValue, "old", 0, 42},
      {"tag with blanks only", "JAVAC_DEBUG   \n", ReadStatus::MissingValue, "old", 0, 42},
      {"neither ON nor OFF", "JAVAC_DEBUG  YES\n", ReadStatus::BadValue, "old", 0, 42},
      {"number with stray character", "FILEVIEW_TAB  7x\n", ReadStatus::BadValue, "old", 0, 7},
      {"negative number", "FILEVIEW_TAB  -3\n", 0, "old", 0, -3},
      {"lone minus", "FILEVIEW_TAB  -\n", 0, "old", 0, 0},
      {"plus sign", "FILEVIEW_TAB  +5\n", ReadStatus::BadValue, "old", 0, 0},
      {"number alone", "FILEVIEW_TAB\n", ReadStatus::MissingValue, "old", 0, 42},
      {"number past 32 bits wraps", "FILEVIEW_TAB  4294967297\n", 0, "old", 0, 1},
      {"trailing blanks kept", "CLASSPATH  /lib  \n", 0, "/lib  ", 0, 42},
      {"leading blanks dropped", "CLASSPATH      /lib\n", 0, "/lib", 0, 42},
      {"one blank is the empty text", "CLASSPATH \n", 0, "", 0, 42},
      {"tag alone is the empty text", "CLASSPATH\n", 0, "", 0, 42},
      {"leading white space before tag", "   \tCLASSPATH  a\n", 0, "a", 0, 42},
      {"last line wins", "CLASSPATH  a\nCLASSPATH  b\n", 0, "b", 0, 42},
      {"CR LF ends a line", "CLASSPATH  a\r\nJAVAC_DEBUG  ON\r\n", 0, "a", 1, 42},
      {"no line end at the end", "CLASSPATH  a", 0, "a", 0, 42},
      {"unknown tag skipped, rest read", "NO_SUCH_TAG  1\nCLASSPATH  a\n", ReadStatus::UnknownTag, "a", 0, 42},
      {"tag of 64 characters", "CLASSPATHXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX  a\n",
       ReadStatus::UnknownTag, "old", 0, 42},
      {"flags add up", "X\n\nJAVAC_DEBUG  maybe\nFILEVIEW_TAB\n",
       ReadStatus::UnknownTag | ReadStatus::BadValue | ReadStatus::MissingValue, "old", 0, 42},
  };
  for (const ReadCase& c : cases) {
    // New settings for each row keep the values of one case out of the next.
    Settings settings;
    settings.CLASSPATH = "old";
    settings.JAVAC_DEBUG = 0;
    settings.FILEVIEW_TAB = 42;
    ReadStatus status = readInto(settings, c.text);
    EXPECT_EQ(status.flags(), c.status) << c.name;
    EXPECT_EQ(settings.CLASSPATH, c.classpath) << c.name;
    EXPECT_EQ(settings.JAVAC_DEBUG, c.debug) << c.name;
    EXPECT_EQ(settings.FILEVIEW_TAB, c.tab) << c.name;
  }
}

TEST(TagTableRead, BadListEmptiesItWithoutFlagAndReadingGoesOn) {
  Settings settings;
  settings.RECENT_PROJECTS.fromString("a;b");
  // In a list "]" escapes the character after it, and here nothing follows the last one, so the
  // whole list is dropped, its valid "a" included.
  ReadStatus status = readInto(settings, "RECENT_PROJECTS  a;b]\nCLASSPATH  after\n");
  EXPECT_TRUE(status.clean());
  EXPECT_EQ(settings.RECENT_PROJECTS.count(), 0);
  EXPECT_EQ(settings.CLASSPATH, "after");
}

TEST(TagTableRead, LongLineIsReadOnceWithTheValuesAroundIt) {
  // The long value sits between short lines, good and bad, so that a reader starting over or
  // losing its place would disturb the values or flags around it.
  std::string big(10 * 1024 * 1024, 'x');
  std::string text = "CLASSPATH  before\nJAVAC_DEBUG  maybe\nJDOC_HEADER  " + big +
                     "\nNO_SUCH_TAG\nFILEVIEW_TAB  5\nJAVAC_DEBUG  ON\n";
  Settings settings;
  CountingFile file(writeLines(text));
  ReadStatus status = settings.table().read(file);
  EXPECT_EQ(status.flags(), ReadStatus::BadValue | ReadStatus::UnknownTag);
  EXPECT_EQ(settings.CLASSPATH, "before");
  EXPECT_EQ(settings.JDOC_HEADER, big);
  EXPECT_EQ(settings.FILEVIEW_TAB, 5);
  EXPECT_EQ(settings.JAVAC_DEBUG, 1);
  EXPECT_GE(file.bytesRead, text.size());
  // The lower bound shows that the whole file was read; this one leaves room for buffering but
  // fails once the total exceeds two full passes.
  EXPECT_LE(file.bytesRead, 2 * text.size());
}

TEST(TagTableRead, LineOfTheLengthThatRestartedTheOldReaderKeepsItsValue) {
  for (std::size_t length : {252u, 253u, 254u, 255u, 256u, 511u, 512u, 513u}) {
    // The length counts the whole line without its line end: 252 leaves a value of 239 characters.
    // The lengths lie around 256 and 512.
    std::string value(length - 13, 'v');  // "JDOC_HEADER  " is 13 characters
    Settings settings;
    ReadStatus status = readInto(settings, "X\nJDOC_HEADER  " + value + "\nCLASSPATH  c\n");
    EXPECT_EQ(status.flags(), ReadStatus::UnknownTag) << length;
    EXPECT_EQ(settings.JDOC_HEADER, value) << length;
    EXPECT_EQ(settings.CLASSPATH, "c") << length;
  }
}

TEST(TagTableRead, FileThatCannotBeOpenedOrReadThrows) {
  Settings settings;
  // The folder is created but the file in it is not, so opening fails.
  Orvanefile file(Filespec((testenv::freshFolder("missing") / "none.cfg").string()), Orvanefile::Read);
  EXPECT_THROW(settings.table().read(file), Orvanefile::FileNotOpenE);
  // A failed read is not the end of a shorter file.
  FailingFile broken;
  try {
    settings.table().read(broken);
    FAIL() << "no failure";
  } catch (const Orvanefile::FileNotOpenE& error) {
    // This is the C library's English text for the EIO that the read callback puts into errno.
    EXPECT_EQ(error.message(), "Input/output error");
    EXPECT_EQ(error.fileName(), "/dev/broken.cfg");
  }
  // The file is closed even though the read ended in an exception.
  EXPECT_FALSE(broken.isOpen());
}

TEST(TagTableWrite, LineFormsFollowTheKinds) {
  std::string empty, text = "a b ", blankStart = "  x";
  std::int32_t number = -12, on = 1, off = 0;
  TokenString list, emptyList;
  list << "a;b"
       << "c"
       << "d]";
  // The rows hold pointers to the locals above, so the table writes their current values and later
  // reads into the same variables. The end row stands in for a length.
  const TagEntry rows[] = {TagEntry::string("EMPTY", &empty, nullptr, 0, 0, 0),
                           TagEntry::string("TEXT", &text, nullptr, 0, 0, 0),
                           TagEntry::string("BLANKSTART", &blankStart, nullptr, 0, 0, 0),
                           TagEntry::integer("NUMBER", &number, 0, 0, 0, 0),
                           TagEntry::onOff("ON", &on, 0, 0, 0, 0),
                           TagEntry::onOff("OFF", &off, 0, 0, 0, 0),
                           TagEntry::stringable("LIST", &list, nullptr, 0, 0, 0),
                           TagEntry::stringable("NOLIST", &emptyList, nullptr, 0, 0, 0),
                           TagEntry::end()};
  TagTable table(rows);
  auto path = testenv::freshFolder("write") / "out.cfg";
  {
    // The block ends the file object's life before the written text is read.
    Orvanefile file(path.string(), Orvanefile::Write);
    table.write(file);
  }
  // "]" is put before each ";" or "]" inside a token, while a bare ";" separates tokens: "a;b",
  // "c" and "d]" become "a];b;c;d]]".
  EXPECT_EQ(testenv::readFile(path),
            "REM  This configuration file was written by Orvane V4.7a\nREM\n"
            "EMPTY \nTEXT  a b \nBLANKSTART    x\nNUMBER  -12\nON  ON\nOFF  OFF\nLIST  a];b;c;d]]\nNOLIST  \n");

  // Read back: the value that began with blanks loses them; everything else returns.
  text = blankStart = "changed";
  number = on = 7;
  off = 1;
  list.fromString("");
  emptyList.fromString("z");
  Orvanefile in(Filespec(path.string()), Orvanefile::Read);
  // The two header lines start with REM and are skipped as comments, so they raise no flag.
  EXPECT_TRUE(table.read(in).clean());
  EXPECT_EQ(empty, "");
  EXPECT_EQ(text, "a b ");
  EXPECT_EQ(blankStart, "x");
  EXPECT_EQ(number, -12);
  EXPECT_EQ(on, 1);
  EXPECT_EQ(off, 0);
  EXPECT_EQ(list.get(2), "d]");
  EXPECT_EQ(emptyList.count(), 0);
}

TEST(TagTableReset, GroupTakesItsDefaultsOthersStay) {
  std::string text = "x", other = "y";
  std::int32_t number = 9, flag = 0;
  TokenString list("a;b");
  const TagEntry rows[] = {
      TagEntry::string("TEXT", &text, "def", 0, 5, 0),       TagEntry::string("OTHER", &other, "zzz", 0, 6, 0),
      TagEntry::integer("NUMBER", &number, 3, 0, 5, 0),      TagEntry::onOff("FLAG", &flag, 7, 0, 5, 0),
      TagEntry::stringable("LIST", &list, nullptr, 0, 5, 0), TagEntry::end()};
  // The group is the fifth argument of each row, so OTHER in group 6 keeps "y". The on/off default
  // 7 is stored as 1, and the list's null default empties it.
  TagTable(rows).resetGroup(5);
  EXPECT_EQ(text, "def");
  EXPECT_EQ(other, "y");
  EXPECT_EQ(number, 3);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(list.count(), 0);
}

}  // namespace
