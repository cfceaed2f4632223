/*
 * Checks that compiler output naming a generated file is mapped back to the file it was split
 * from: first single lines from a table, then a multi-line text, then bare name lookups, all on
 * the same two registered pairs.
 */
#include <gtest/gtest.h>

#include "javasrc/SplitOrigins.h"

namespace {

TEST(SplitOrigins, OnlyDiagnosticLinesThatNameASplitFileChange) {
  SplitOrigins origins;
  origins.add("Other.java", "Both.java");
  origins.add("src/my app/Second.java", "src/my app/Both.java");
  // A name is replaced only at the very start of a line and before a colon, digits and another
  // colon, so indentation, x12 or the longer AnOther.java leave the line alone.
  struct Case {
    const char* line;
    const char* mapped;
  } cases[] = {
      {"Other.java:12: error: cannot find symbol", "Both.java:12: error: cannot find symbol"},
      {"src/my app/Second.java:3: warning: [unchecked]", "src/my app/Both.java:3: warning: [unchecked]"},
      {"Other.java:12: error\n", "Both.java:12: error\n"},
      {"  Other.java:12: error", "  Other.java:12: error"},
      {"Other.java: error", "Other.java: error"},
      {"Other.java:x12: error", "Other.java:x12: error"},
      {"AnOther.java:12: error", "AnOther.java:12: error"},
      {"\tat Other.hi(Other.java:12)", "\tat Other.hi(Other.java:12)"},
      {"1 error", "1 error"},
  };
  for (const Case& c : cases) EXPECT_EQ(origins.mapLine(c.line), c.mapped) << c.line;
  EXPECT_EQ(origins.mapText("javac First.java Other.java\n\nOther.java:4: error: x\n  y\n1 error\n"),
            "javac First.java Other.java\n\nBoth.java:4: error: x\n  y\n1 error\n");
  EXPECT_EQ(origins.originalOf("Other.java"), "Both.java");
  EXPECT_EQ(origins.originalOf("Plain.java"), "Plain.java");
}

}  // namespace
