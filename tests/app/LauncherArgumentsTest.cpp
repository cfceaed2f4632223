/*
 * Checks how the launcher's command line is taken apart into keywords and values set between `\/`
 * markers. A table covers the values that parse stores, a second test steps readToken through one
 * line, and the last covers the tokens that change the current folder or open a configuration
 * file. Unknown keywords and plain text are passed over without an error.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/LauncherArguments.h"
#include "platform/sys/CurrentFolder.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;

TEST(LauncherArguments, Values) {
  struct Case {
    const char* line;
    const char* title;
    const char* run;
    const char* executable;
    bool debug;
  };
  // One `=` or blank after the keyword is dropped and the rest kept: `\/title==x\/` gives `=x`,
  // and `\/RUN= java X` keeps its blank. RUN takes the remainder of the line, so the marker inside
  // `a\/b` does not end it.
  const Case cases[] = {
      {"\\/TITLE=My title\\/", "My title", "", "", false},
      {"\\/TITLE My title\\/", "My title", "", "", false},
      {"\\/TITLE=abc  \\/", "abc  ", "", "", false},
      {"\\/TITLE=x", "x", "", "", false},
      {"\\/title==x\\/", "=x", "", "", false},
      {"\\/RUN=java -cp . Main a\\/b", "", "java -cp . Main a\\/b", "", false},
      {"  \\/RUN=java X", "", "java X", "", false},
      {"\\/run=x", "", "x", "", false},
      {"\\/RUN= java X", "", " java X", "", false},
      {"\\/RUN=", "", "", "", false},
      {"\\/EXEFILE=/usr/lib/jvm/JAVA 17/bin/java\\/ \\/JDEBUG\\/ \\/RUN=jdb X", "", "jdb X",
       "/usr/lib/jvm/JAVA 17/bin/java", true},
      {"\\/EXEFILE=\"/opt/my jdk/bin/java\"\\/\\/TITLE=T\\/\\/RUN=java T", "T", "java T", "/opt/my jdk/bin/java",
       false},
      {"\\/UNKNOWN=1\\/\\/=2\\/\\/TITLE=t\\/", "t", "", "", false},
      {"readme.txt", "", "", "", false},
      {"", "", "", "", false},
  };
  for (const Case& c : cases) {
    LauncherArguments args;
    std::string message;
    EXPECT_TRUE(args.parse(c.line, message)) << c.line;
    EXPECT_EQ(args.title(), c.title) << c.line;
    EXPECT_EQ(args.runCommand(), c.run) << c.line;
    EXPECT_EQ(args.executable().path(), c.executable) << c.line;
    EXPECT_EQ(args.debug(), c.debug) << c.line;
    EXPECT_FALSE(args.configurationFile().isOpen()) << c.line;
  }
}

TEST(LauncherArguments, TokenReaderSteps) {
  std::string line = "\\/A=1\\/  \\/B\\/";
  std::size_t cursor = 0, start = 0;
  std::string keyword, value;
  ASSERT_TRUE(LauncherArguments::readToken(line, cursor, keyword, value, start));
  EXPECT_EQ(keyword, "A");
  EXPECT_EQ(value, "1");
  std::size_t afterFirst = cursor;
  // The blanks after a closing marker belong to the next token's start.
  ASSERT_TRUE(LauncherArguments::readToken(line, cursor, keyword, value, start));
  // The first token fills positions 0 to 6, so the cursor stops at 7. The second token starts
  // there too, not at 9 where its marker stands.
  EXPECT_EQ(start, afterFirst);
  EXPECT_EQ(keyword, "B");
  EXPECT_EQ(value, "");
  EXPECT_FALSE(LauncherArguments::readToken(line, cursor, keyword, value, start));
}

TEST(LauncherArguments, FolderAndConfiguration) {
  fs::path dir = testenv::freshFolder("launch dir");
  testenv::writeFile(dir / "my.cfg", "REM\n");
  // parse changes the folder of the whole process, so the old one is kept and restored for the
  // tests that follow.
  std::string before = sys::currentFolder();
  LauncherArguments args;
  std::string message;
  ASSERT_TRUE(args.parse(
      "\\/DEFAULTDIR=\"" + dir.string() + "/\"\\/\\/CFG=" + (dir / "my.cfg").string() + "\\/\\/RUN=java Hello",
      message));
  EXPECT_EQ(fs::path(sys::currentFolder()), dir);
  EXPECT_TRUE(args.configurationFile().isOpen());
  EXPECT_EQ(args.configurationFile().name().path(), (dir / "my.cfg").string());
  sys::changeFolder(before);

  LauncherArguments missingFolder;
  // A missing folder is reported through the result and the message, a missing configuration file
  // by an exception.
  EXPECT_FALSE(missingFolder.parse("\\/DEFAULTDIR=/no/such/folder\\/\\/RUN=java X", message));
  EXPECT_EQ(message, "Can't access folder /no/such/folder");

  LauncherArguments missingFile;
  try {
    missingFile.parse("\\/CFG=/no/such.cfg\\/\\/RUN=java X", message);
    // Reached only if parse does not throw.
    FAIL();
  } catch (const Orvanefile::FileNotOpenE& e) {
    EXPECT_EQ(e.message(), "No such file or directory");
    EXPECT_EQ(e.fileName(), "/no/such.cfg");
  }
}
