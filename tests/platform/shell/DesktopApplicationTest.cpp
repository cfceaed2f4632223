/*
 * Follows a file extension to its MIME type, from there to the default desktop application, and on
 * to the argument list built from that application's Exec line. The suite setup installs the test
 * types and entries once, and the tests then only read them. The first type has a plain command
 * with a file placeholder in the middle, the second a quoted program that runs in a terminal, and
 * the third no application, for the lookups that must find nothing.
 */
#include <gtest/gtest.h>

#include "fixtures/shell/StandInApps.h"
#include "platform/shell/DesktopApplication.h"

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

namespace {

// GIO accepts only entries whose program exists.
std::string browserPath() { return (testenv::root() / "My Browser/browse").string(); }

class DesktopApplicationTest : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The program link has to exist by the time an
  // entry is looked up, and its path contains a blank, so the second Exec line must quote it to
  // keep it one word.
  static void SetUpTestSuite() {
    fs::create_directories(fs::path(browserPath()).parent_path());
    fs::create_symlink("/bin/true", browserPath());
    standin::installTestTypes(3);
    standin::installDefaults(
        {{"orvane-test-1.desktop", "true --line=1 %f -x", standin::testType(1)},
         {"orvane-test-2.desktop", "\"" + browserPath() + "\" %i %U", standin::testType(2), true}});
    // Type 3 has no application.
  }
};

}  // namespace

TEST_F(DesktopApplicationTest, FindsTheDefaultOfTheExtensionsType) {
  EXPECT_EQ(shell::mimeTypeOfExtension(standin::testExtension(1)), standin::testType(1));
  EXPECT_EQ(shell::mimeTypeOfExtension(".txt"), "text/plain");
  EXPECT_EQ(shell::mimeTypeOfExtension(".htm"), "text/html");  // a name-only guess GIO calls uncertain
  // Globs of shared-mime-info ignore case unless a type says otherwise.
  EXPECT_EQ(shell::mimeTypeOfExtension(".ZIP"), "application/zip");

  shell::DesktopApplication editor = shell::DesktopApplication::forExtension(standin::testExtension(1));
  ASSERT_TRUE(editor.found());
  EXPECT_EQ(editor.id(), "orvane-test-1.desktop");
  EXPECT_EQ(editor.exec(), "true --line=1 %f -x");
  EXPECT_FALSE(editor.terminal());
  EXPECT_EQ(editor.fields().location, (standin::dataHome() / "applications" / "orvane-test-1.desktop").string());

  shell::DesktopApplication browser = shell::DesktopApplication::forExtension(standin::testExtension(2));
  ASSERT_TRUE(browser.found());
  EXPECT_TRUE(browser.terminal());
  // Assigning over an object that already holds an application must replace its content and leave
  // the source of the first copy untouched.
  shell::DesktopApplication copy = browser;
  copy = editor;
  EXPECT_EQ(copy.id(), "orvane-test-1.desktop");
  EXPECT_EQ(browser.id(), "orvane-test-2.desktop");
}

TEST_F(DesktopApplicationTest, UnknownTypesAndTypesWithoutApplicationGiveNone) {
  EXPECT_EQ(shell::mimeTypeOfExtension(".no-such-extension-here"), "");
  EXPECT_EQ(shell::mimeTypeOfExtension(""), "");
  EXPECT_FALSE(shell::DesktopApplication::forExtension(".no-such-extension-here").found());
  EXPECT_FALSE(shell::DesktopApplication::forExtension(standin::testExtension(3)).found());
  // A default-constructed object can be used without asking found() first: it gives empty values,
  // and launch() returns false.
  shell::DesktopApplication none;
  EXPECT_EQ(none.exec(), "");
  EXPECT_EQ(none.commandWith("/a", {"x"}), Words{});
  proc::StartError failure;
  EXPECT_FALSE(none.launch("/a", failure));
}

TEST_F(DesktopApplicationTest, CommandPutsTheFileAtThePlaceholderAndTheExtraLast) {
  shell::DesktopApplication editor = shell::DesktopApplication::forExtension(standin::testExtension(1));
  EXPECT_EQ(editor.commandWith("/w/a b.jar", {"/w/X.java"}),
            (Words{"true", "--line=1", "/w/a b.jar", "-x", "/w/X.java"}));
  // With no file the %f word disappears entirely; it does not leave an empty argument between the
  // other two.
  EXPECT_EQ(editor.commandWith("", {}), (Words{"true", "--line=1", "-x"}));

  shell::DesktopApplication browser = shell::DesktopApplication::forExtension(standin::testExtension(2));
  // No icon: %i gives nothing; %U takes the file as a URI.
  EXPECT_EQ(browser.commandWith("/w/a b.htm", {}), (Words{browserPath(), "file:///w/a%20b.htm"}));
}
