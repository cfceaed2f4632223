#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sys/CurrentFolder.h"
#include "support/TestEnv.h"
#include "tools/JarArguments.h"

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

namespace {

// jar's entries over a base folder (the current one, with a blank in its path) that holds two
// classes, a hidden class, a text file and two subfolders.
class JarArgumentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = sys::currentFolder();
    base = testenv::freshFolder("jar base");
    for (const char* file : {"B.class", "A.class", ".hidden.class", "notes.txt"}) testenv::writeFile(base / file, "x");
    fs::create_directories(base / "lib");
    fs::create_directories(base / "my dir");
    ASSERT_TRUE(sys::changeFolder(base.string()));
  }
  void TearDown() override { sys::changeFolder(saved); }

  static JarDlg::Result create() {
    JarDlg::Result result;
    result.operation = JarDlg::Create;
    result.archive = " /out/my app.jar ";
    return result;
  }

  std::string saved;
  fs::path base;
};

TEST_F(JarArgumentsTest, EntriesOfEachOperation) {
  const std::string quotedBase = "\"" + base.string() + "\"";
  struct Case {
    const char* what;
    void (*set)(JarDlg::Result&, const std::string& quotedBase);
    const char* manifest;
    Words expected;
  } cases[] = {
      // "*" expands as a shell's would, hidden files left out; jar would take "*" for a name.
      {"create, verbose, no compression, all files",
       [](JarDlg::Result& r, const std::string&) {
         r.verbose = r.noCompression = r.allFiles = true;
         r.inputFiles = "ignored";
       },
       "", Words{"jar", "cfv0", "\"/out/my app.jar\"", "A.class B.class lib \"my dir\" notes.txt"}},
      {"update with a manifest",
       [](JarDlg::Result& r, const std::string&) {
         r.operation = JarDlg::Update;
         r.inputSubfolders = "lib \"my dir\"";
       },
       "\"/tmp/a b/Orvane_tempManifest1\"",
       Words{"jar", "ufm", "\"/out/my app.jar\"", "\"/tmp/a b/Orvane_tempManifest1\"", "lib \"my dir\""}},
      {"no manifest to create", [](JarDlg::Result& r, const std::string&) { r.noManifest = r.allFiles = true; }, "",
       Words{"jar", "cfM", "\"/out/my app.jar\"", "A.class B.class lib \"my dir\" notes.txt"}},
      // The index names the archive alone, whatever else the result holds.
      {"create index",
       [](JarDlg::Result& r, const std::string&) {
         r.operation = JarDlg::CreateIndex;
         r.allFiles = true;
       },
       "m.mf", Words{"jar", "-i", "\"/out/my app.jar\""}},
      // Typed names: patterns expand, sorted; a dot is matched only where named; a pattern that
      // matches nothing passes as it stands; other names stand as typed.
      {"patterns in both fields",
       [](JarDlg::Result& r, const std::string&) {
         r.inputSubfolders = "l* \"m? dir\"";
         r.inputFiles = "*.class .*.class *.none \"my dir\"";
       },
       "",
       Words{"jar", "cf", "\"/out/my app.jar\"", "lib \"my dir\"", "A.class B.class .hidden.class *.none \"my dir\""}},
      // Picked files go last to first, each after -C and their folder; a pattern expands there.
      {"files picked from a folder",
       [](JarDlg::Result& r, const std::string& folder) {
         r.inputFiles = "a.class \"b c.class\" *.txt";
         r.filesFolder = folder;
       },
       "",
       Words{"jar", "cf", "\"/out/my app.jar\"",
             " -C " + quotedBase + " notes.txt -C " + quotedBase + " \"b c.class\" -C " + quotedBase + " a.class"}},
  };
  for (const Case& c : cases) {
    JarDlg::Result result = create();
    c.set(result, quotedBase);
    EXPECT_EQ(JarArguments::entries(result, c.manifest), c.expected) << c.what;
  }
}

TEST_F(JarArgumentsTest, PickedFilesFromAnotherFolder) {
  EXPECT_EQ(JarArguments::filesFromFolder("a.class b.class", "/w"), " -C /w b.class -C /w a.class");
  EXPECT_EQ(JarArguments::filesFromFolder("", "/w"), "");
}

}  // namespace
