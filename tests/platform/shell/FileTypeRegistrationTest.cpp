#include <gtest/gtest.h>

#include "fixtures/shell/StandInApps.h"
#include "platform/shell/FileTypeRegistration.h"

namespace fs = std::filesystem;

namespace {

// A program that exists, as GIO accepts no entry without one, in a folder with a blank.
std::string program(const std::string& name) {
  fs::path path = testenv::root() / "Example App" / name;
  fs::create_directories(path.parent_path());
  if (!fs::exists(path)) fs::create_symlink("/bin/true", path);
  return path.string();
}

shell::FileType exampleType(const std::string& program) {
  return {"application/x-orvane-example",
          "*.orvex",
          "Example Document",
          "orvane-example",
          "orvane-example.desktop",
          "Example",
          program};
}

// The answer of a fresh process: GIO in this one rereads the MIME database only every few seconds.
std::string query(const std::vector<std::string>& argv) {
  std::string output;
  EXPECT_EQ(testenv::run(argv, &output), 0) << output;
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

}  // namespace

TEST(FileTypeRegistration, MakesTheProgramTheDefaultForItsFiles) {
  fs::path folder = testenv::freshFolder("reg");
  testenv::writeFile(folder / "doc.orvex", "text\n");
  std::string error;
  ASSERT_TRUE(shell::registerFileType(exampleType(program("example")), error)) << error;

  EXPECT_EQ(query({"xdg-mime", "query", "filetype", (folder / "doc.orvex").string()}), "application/x-orvane-example");
  EXPECT_EQ(query({"xdg-mime", "query", "default", "application/x-orvane-example"}), "orvane-example.desktop");
  fs::path entry = standin::dataHome() / "applications" / "orvane-example.desktop";
  query({"desktop-file-validate", entry.string()});
  std::string text = testenv::readFile(entry);
  EXPECT_NE(text.find("Exec=\"" + program("example") + "\" %f\n"), std::string::npos) << text;
  EXPECT_NE(text.find("MimeType=application/x-orvane-example;\n"), std::string::npos) << text;
}

TEST(FileTypeRegistration, ReplacesWhatAnEarlierRegistrationWrote) {
  std::string error;
  ASSERT_TRUE(shell::registerFileType(exampleType(program("old")), error)) << error;
  fs::path entry = standin::dataHome() / "applications" / "orvane-example.desktop";
  fs::path package = standin::dataHome() / "mime/packages/orvane-example.xml";
  testenv::writeFile(package, testenv::readFile(package) + "<!-- stale -->\n");
  // The user had picked another program for the type meanwhile.
  standin::installDefaults({{"other.desktop", "true %f", "application/x-orvane-example"}});

  ASSERT_TRUE(shell::registerFileType(exampleType(program("new")), error)) << error;
  EXPECT_EQ(testenv::readFile(package).find("stale"), std::string::npos);
  std::string text = testenv::readFile(entry);
  EXPECT_NE(text.find("Exec=\"" + program("new") + "\" %f\n"), std::string::npos) << text;
  EXPECT_EQ(query({"xdg-mime", "query", "default", "application/x-orvane-example"}), "orvane-example.desktop");
  std::string mimeapps = testenv::readFile(testenv::root() / "home/.config/mimeapps.list");
  EXPECT_EQ(mimeapps.find("other.desktop"), std::string::npos) << mimeapps;
}

// An installed program's own entry of the id stays the one that menus show: the registration
// writes no entry of the user's that would hide it, and the type opens with the installed one.
TEST(FileTypeRegistration, LeavesTheInstalledEntryOfTheProgramShown) {
  const fs::path installed = testenv::root() / "system-data/applications/orvane-example.desktop";
  fs::create_directories(installed.parent_path());
  const std::string text = "[Desktop Entry]\nType=Application\nName=Example\nExec=\"" + program("example") +
                           "\" %f\nMimeType=application/x-orvane-example;\n";
  testenv::writeFile(installed, text);
  std::string error;
  ASSERT_TRUE(shell::registerFileType(exampleType(program("example")), error)) << error;
  EXPECT_FALSE(fs::exists(standin::dataHome() / "applications" / "orvane-example.desktop"));
  EXPECT_EQ(testenv::readFile(installed), text);
  EXPECT_EQ(query({"xdg-mime", "query", "default", "application/x-orvane-example"}), "orvane-example.desktop");
  // An installed entry that starts another program is none of ours: the user's entry is written.
  const fs::path other = testenv::root() / "Other App" / "other";
  fs::create_directories(other.parent_path());
  testenv::writeFile(other, "#!/bin/sh\n");
  fs::permissions(other, fs::perms::owner_all);
  ASSERT_TRUE(shell::registerFileType(exampleType(other.string()), error)) << error;
  EXPECT_TRUE(fs::exists(standin::dataHome() / "applications" / "orvane-example.desktop"));
}

// An entry of the id that menus show is the user's own: it gains the type and stays shown.
TEST(FileTypeRegistration, KeepsAShownEntryOfTheSameId) {
  fs::path entry = standin::dataHome() / "applications" / "orvane-example.desktop";
  fs::create_directories(entry.parent_path());
  const std::string own = "[Desktop Entry]\nType=Application\nName=Mine\nExec=\"" + program("mine") + "\" %f\n";
  testenv::writeFile(entry, own);
  std::string error;
  ASSERT_TRUE(shell::registerFileType(exampleType(program("example")), error)) << error;
  EXPECT_EQ(testenv::readFile(entry), own + "MimeType=application/x-orvane-example;\n");
  EXPECT_EQ(query({"xdg-mime", "query", "default", "application/x-orvane-example"}), "orvane-example.desktop");
}

TEST(FileTypeRegistration, ReportsTheStepThatFailed) {
  // A file where the packages folder should be.
  fs::remove_all(standin::dataHome() / "mime/packages");
  fs::create_directories(standin::dataHome() / "mime");
  testenv::writeFile(standin::dataHome() / "mime/packages", "");
  std::string error;
  EXPECT_FALSE(shell::registerFileType(exampleType("/x/example"), error));
  EXPECT_EQ(error.rfind("Can't write " + (standin::dataHome() / "mime/packages/orvane-example.xml").string() + ": ", 0),
            0u)
      << error;
}
