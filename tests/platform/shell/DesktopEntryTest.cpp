/*
 * Writes desktop entry files into fresh folders and checks them by reading them back, both as a
 * parsed command and as raw text. It covers the round trip of a command, the answer for files that
 * hold no usable command, and an edit in place that must keep the user's own lines.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/shell/DesktopEntry.h"
#include "support/DesktopEntryFile.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

namespace {

// Words with every character the Exec rules reserve, a tab, a percent sign and non-ASCII letters
// read back as they were written.
TEST(DesktopEntry, TheCommandReadsBackWordForWord) {
  const fs::path file = testenv::freshFolder("entries") / "all.desktop";
  shell::DesktopEntry entry;
  entry.name = "All ünicode";
  entry.command = {"/a b/java", "-cp", "x:\"y\":$HOME:`z`:\\w", "100%", "tab\there", "", " lead"};
  entry.workingFolder = "/a b/";
  std::string error;
  ASSERT_TRUE(shell::writeDesktopEntry(file.string(), entry, error)) << error;
  EXPECT_EQ(shell::readCommand(file.string()), entry.command);
  testenv::expectValidEntry(file);
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  // The mask drops the file type but keeps the setuid, setgid and sticky bits, so the comparison
  // also proves that none of those is set.
  EXPECT_EQ(st.st_mode & 07777, 0755u);
  // A desktop without metadata leaves the file as it is.
  const std::string written = testenv::readFile(file);
  shell::markTrusted(file.string());
  EXPECT_EQ(testenv::readFile(file), written);
}

TEST(DesktopEntry, ReadingWhatIsNoEntry) {
  const fs::path folder = testenv::freshFolder("entries");
  struct Case {
    const char* what;
    const char* text;
  };
  const Case cases[] = {
      {"no key file", "just text\n"},
      {"no Exec", "[Desktop Entry]\nType=Application\nName=x\n"},
      {"an open quote", "[Desktop Entry]\nType=Application\nName=x\nExec=\"a b\n"},
  };
  // Each round overwrites the same file. The last text is a well-formed key file whose Exec line
  // cannot be split, so that failure comes from the quoting and not from the parsing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testenv::writeFile(folder / "x.desktop", c.text);
    EXPECT_EQ(shell::readCommand((folder / "x.desktop").string()), std::nullopt);
  }
  EXPECT_EQ(shell::readCommand((folder / "missing.desktop").string()), std::nullopt);
  EXPECT_FALSE(shell::isShownEntry((folder / "missing.desktop").string()));
}

// The type joins the list once; comments, translations and other keys stay.
TEST(DesktopEntry, AddingAMimeTypeKeepsTheRest) {
  const fs::path file = testenv::freshFolder("entries") / "own.desktop";
  const std::string body = "[Desktop Entry]\nType=Application\nName=Own\nName[de]=Eigen\nExec=own %f\n";
  testenv::writeFile(file, "# mine\n" + body + "MimeType=text/x-a\n");
  std::string error;
  ASSERT_TRUE(shell::addMimeType(file.string(), "application/x-b", error)) << error;
  // Adding a type that is already listed still counts as success, and the text checked below shows
  // it only once.
  ASSERT_TRUE(shell::addMimeType(file.string(), "application/x-b", error)) << error;
  const std::string text = testenv::readFile(file);
  EXPECT_TRUE(text.starts_with("# mine\n")) << text;
  // The list starts without a closing semicolon, so a separator has to go in before the new type:
  // text/x-a becomes text/x-a;application/x-b; with one at the end.
  EXPECT_TRUE(text.ends_with(body + "MimeType=text/x-a;application/x-b;\n")) << text;
  EXPECT_TRUE(shell::isShownEntry(file.string()));
  EXPECT_FALSE(shell::addMimeType((file.parent_path() / "none.desktop").string(), "a/b", error));
}

}  // namespace
