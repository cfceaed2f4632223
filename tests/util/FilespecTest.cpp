/*
 * Pins down how a path text is cleaned and cut into parts. Blanks and quotes around the text go
 * first, then the folder ends at the last slash and the extension starts at the last dot of the
 * name. The quoted forms are built from those parts and add quotes and escapes only where a part
 * needs them.
 */
#include <gtest/gtest.h>

#include "util/Filespec.h"

TEST(Filespec, NormalisesAndSplitsAQuotedPathWithBlanks) {
  Filespec f("  \"/home/me/My Projects/x.java\"  ");
  EXPECT_EQ(f.path(), "/home/me/My Projects/x.java");
  EXPECT_EQ(f.quoted(), "\"/home/me/My Projects/x.java\"");
  EXPECT_EQ(f.folder(), "/home/me/My Projects/");
  EXPECT_EQ(f.folderNoSep(), "/home/me/My Projects");
  EXPECT_EQ(f.quotedFolder(), "\"/home/me/My Projects/\"");
  EXPECT_EQ(f.name(), "x.java");
  EXPECT_EQ(f.base(), "x");
  EXPECT_EQ(f.extension(), ".java");
  // Quoted although x.java has no blank, unlike quotedName, which leaves such a name bare.
  EXPECT_EQ(f.alwaysQuotedName(), "\"x.java\"");
}

TEST(Filespec, Parts) {
  struct Case {
    const char* text;
    const char* folder;
    const char* folderNoSep;
    const char* name;
    const char* base;
    const char* extension;
  };
  // The root keeps its slash in folderNoSep, since dropping it would leave an empty path. A dot in
  // a folder, as in /a.b/c, starts no extension.
  const Case cases[] = {
      {"x.java", "", "", "x.java", "x", ".java"},
      {"/", "/", "/", "", "", ""},
      {"/a.b/c", "/a.b/", "/a.b", "c", "c", ""},
      {"/src/pkg/Archive.tar.gz", "/src/pkg/", "/src/pkg", "Archive.tar.gz", "Archive.tar", ".gz"},
      {"/home/me/.profile", "/home/me/", "/home/me", ".profile", "", ".profile"},
      {"lib/", "lib/", "lib", "", "", ""},
      {"", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    Filespec f(c.text);
    EXPECT_EQ(f.folder(), c.folder) << c.text;
    EXPECT_EQ(f.folderNoSep(), c.folderNoSep) << c.text;
    EXPECT_EQ(f.name(), c.name) << c.text;
    EXPECT_EQ(f.base(), c.base) << c.text;
    EXPECT_EQ(f.extension(), c.extension) << c.text;
  }
}

TEST(Filespec, Normalisation) {
  EXPECT_EQ(Filespec("\"/a b/c").path(), "/a b/");  // the last character goes with the quote
  EXPECT_EQ(Filespec("\"").path(), "");
  EXPECT_EQ(Filespec("\t/x \n").path(), "/x");
}

TEST(Filespec, JoinsFolderAndName) {
  EXPECT_EQ(Filespec("/a", "b.txt").path(), "/a/b.txt");
  EXPECT_EQ(Filespec("/a/", "b.txt").path(), "/a/b.txt");
  EXPECT_EQ(Filespec("", "b.txt").path(), "b.txt");
  // Both arguments lose their blanks and quotes before the join.
  EXPECT_EQ(Filespec(" \"/my dir\" ", " \"x y.txt\" ").path(), "/my dir/x y.txt");
}

TEST(Filespec, QuotedPartsAreCommandLineWords) {
  EXPECT_EQ(Filespec("/a/b").quoted(), "/a/b");
  EXPECT_EQ(Filespec("/a b/c.txt").quotedName(), "c.txt");
  EXPECT_EQ(Filespec("/a/my file.txt").quotedBase(), "\"my file\"");
  EXPECT_EQ(Filespec("/a\"b/c\td.txt").quoted(), "\"/a\\\"b/c\td.txt\"");
  // The folder ends in a backslash, which is doubled so that it cannot escape the closing quote.
  EXPECT_EQ(Filespec("/x y\\/c").quotedFolderNoSep(), "\"/x y\\\\\"");
  // A part that is absent stays absent rather than becoming an empty word.
  EXPECT_EQ(Filespec("c.txt").quotedFolder(), "");
}
