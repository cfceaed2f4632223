/*
 * Pins down how FileForSubprocess splits a field's text into a path and at most one argument, and
 * how it keeps its path, previous path, default folder and argument list. The last two tests
 * change one object step by step, so their checks depend on the order of the calls.
 */
#include <gtest/gtest.h>

#include "tools/FileForSubprocess.h"

namespace {

TEST(FileForSubprocess, FieldTextGivesPathAndOneArgument) {
  struct Case {
    const char* text;
    const char* path;
    int arguments;
    const char* argument;
  } cases[] = {
      {"\"/My Files/A.class\" -x 5", "/My Files/A.class", 1, "-x 5"},
      {"/p/A.class   one  two  ", "/p/A.class", 1, "one  two"},
      {"\"/p/A.class", "/p/A.class", 0, ""},
      {"   ", "", 0, ""},
      {"", "", 0, ""},
      {"  /p/A.class  ", "/p/A.class", 0, ""},
      {"\"/p/A.class\"", "/p/A.class", 0, ""},
      {"\"/p/A.class\"x y", "/p/A.class", 1, "x y"},
      {"\"\" arg", "", 1, "arg"},
      {"A.class\targ", "A.class\targ", 0, ""},
  };
  for (const Case& c : cases) {
    // A closing quote ends a quoted path even without a blank after it, so `"/p/A.class"x y` gives
    // the argument "x y". An unquoted path ends at the first blank, but not at a tab. Blanks
    // inside the argument are kept.
    FileForSubprocess::Field field = FileForSubprocess::parseField(c.text);
    EXPECT_EQ(field.path, c.path) << c.text;
    // Asserted so that element 0 is not read from an empty list.
    ASSERT_EQ(static_cast<int>(field.arguments.size()), c.arguments) << c.text;
    if (c.arguments) {
      EXPECT_EQ(field.arguments[0], c.argument) << c.text;
    }
  }
}

TEST(FileForSubprocess, TextFormIsPathAndFolder) {
  FileForSubprocess target;
  target.fromString("/a/B.java;/a/");
  EXPECT_EQ(target.name().path(), "/a/B.java");
  EXPECT_EQ(target.defaultFolder(), "/a/");
  EXPECT_FALSE(target.isEmpty());

  // One item, or no list at all: empty, default folder unchanged, nothing thrown.
  for (const char* bad : {"/a/B.java", "/a]x;y", ""}) {
    // Filled first, so that a cleared path can be told from one never set.
    FileForSubprocess t;
    t.setDefaultFolder("/keep/");
    t.setPath("/old/O.java");
    t.fromString(bad);
    EXPECT_TRUE(t.isEmpty()) << bad;
    EXPECT_EQ(t.defaultFolder(), "/keep/") << bad;
  }

  FileForSubprocess fresh("/src/Hello.java");
  EXPECT_EQ(fresh.toString(), "/src/Hello.java;/src/");
  fresh.setDefaultFolder("/start/");
  EXPECT_EQ(fresh.toString(), "/src/Hello.java;/start/");

  FileForSubprocess previous;
  previous.setPath("/x/Y.java");
  // Emptying the path keeps the old one as previous and leaves its folder as default.
  previous.setPath("");
  EXPECT_EQ(previous.previousPath(), "/x/Y.java");
  EXPECT_EQ(previous.toString(), ";/x/");

  // Since ";" separates the two items, names holding ";" or "]" must survive the round trip.
  FileForSubprocess escaped("/a;b/C]d.java");
  FileForSubprocess back;
  back.fromString(escaped.toString());
  EXPECT_EQ(back.name().path(), "/a;b/C]d.java");
  EXPECT_EQ(back.defaultFolder(), "/a;b/");
}

TEST(FileForSubprocess, PathsArgumentsAndPreviousPath) {
  FileForSubprocess target("/src", "A.java");
  EXPECT_EQ(target.name().path(), "/src/A.java");
  EXPECT_EQ(target.mode(), Orvanefile::NoMode);
  target.appendArgument("B.java");
  target.setPath("/src/C.java");
  EXPECT_EQ(target.previousPath(), "/src/A.java");
  ASSERT_EQ(target.argumentCount(), 1);
  EXPECT_EQ(target.argument(0), "B.java");
  EXPECT_THROW(target.argument(1), FileForSubprocess::NoMoreArgsE);
  EXPECT_THROW(target.argument(-1), FileForSubprocess::NoMoreArgsE);
  target.clear(false);
  EXPECT_TRUE(target.isEmpty());
  EXPECT_EQ(target.argumentCount(), 0);
  EXPECT_EQ(target.previousPath(), "/src/A.java");
  // An already empty path does not replace the remembered previous one.
  target.setPath("");
  EXPECT_EQ(target.previousPath(), "/src/A.java");
}

}  // namespace
