/*
 * Checks how RegisteredProgram gets from a file extension to a running program, by making a
 * recorder the default application of numbered test types and reading back the words it received.
 * A typical test installs the desktop entries, builds the object from the matching extension,
 * calls runApp and waits for the output file, because the program runs in a process of its own.
 * What the user would be told is collected by the scripted interface and compared as well. The
 * last test does without the fixture and asks the xdg tools about the project file type.
 */
#include <gtest/gtest.h>

#include "app/RegisteredProgram.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "platform/ui/ScriptedInterface.h"
#include "util/ProgramIdentity.h"

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

namespace {

// Types are numbered from 1. The longest case table takes 1 to 8 and type 9 stays without a
// default, so a ninth case needs both constants raised.
constexpr int typeCount = 9;
// No test makes an application the default of this type.
constexpr int typeWithoutDefault = 9;

// Runs with the messages of RegisteredProgram recorded, and a stand-in terminal on PATH.
class RegisteredProgramTest : public ::testing::Test {
 protected:
  // Once for the whole suite: the types stay the same, while the tests choose the default
  // applications.
  static void SetUpTestSuite() { standin::installTestTypes(typeCount); }

  void SetUp() override {
    folder = testenv::freshFolder("run");
    oldPath = getenv("PATH");
    // Put in front of the old PATH, so the terminal there is found first and ordinary programs are
    // still found.
    setenv("PATH", (standin::fixture("bin") + ":" + oldPath).c_str(), 1);
    setenv("ORVANE_TEST_TERMINAL_RECORD", (folder / "terminal").c_str(), 1);
  }
  void TearDown() override {
    // The environment belongs to the process, so it is put back for the tests that follow; this
    // also undoes a PATH replaced inside a test.
    setenv("PATH", oldPath.c_str(), 1);
    unsetenv("ORVANE_TEST_TERMINAL_RECORD");
  }

  // A stand-in for test type n: the recorder writing `out`, then `parameters`.
  static standin::Entry recorderEntry(int n, const std::string& parameters, const fs::path& out,
                                      bool terminal = false) {
    // The recorder and output path are quoted as Exec words, but the parameters are appended raw
    // so that %f and %u remain placeholders.
    return {"orvane-test-" + std::to_string(n) + ".desktop",
            shell::joinExecWords({standin::recorder(), out.string()}) + " " + parameters, standin::testType(n),
            terminal};
  }
  // Output file n of the recorder.
  fs::path out(int n) const { return folder / ("out" + std::to_string(n)); }

  // GoogleTest builds a new fixture object for each test, so the messages of one test don't reach
  // the next.
  ui::testing::ScriptedUi script;
  Words messages() { return script->messages(); }
  void clearMessages() { script->clear(); }
  fs::path folder;
  std::string oldPath;
};

// Leaves a space after the last word, so a placeholder can be appended directly: 2 gives "w1 w2 ",
// and adding "%f" gives "w1 w2 %f".
std::string parameterWords(int count) {
  std::string words;
  for (int i = 1; i <= count; ++i) words += "w" + std::to_string(i) + " ";
  return words;
}

}  // namespace

TEST_F(RegisteredProgramTest, StartsTheProgramWithTheFileAsItsExecLineSays) {
  fs::path guide = folder / "help dir" / "usersguide.htm";
  fs::create_directories(guide.parent_path());
  testenv::writeFile(guide, "<html></html>\n");
  // Only the space in "help dir" is escaped by hand; the folder's own path is taken as needing no
  // escaping.
  std::string guideUri = "file://" + (folder / "help%20dir" / "usersguide.htm").string();
  // One row per form of Exec line. The recorded words start after the output path, which the
  // recorder takes for itself. Quotes around a file are removed before it is passed on, and an
  // empty file makes %f vanish instead of leaving an empty word, so "-a %f" records just "-a".
  struct Case {
    const char* what;
    std::string parameters;
    bool terminal;
    std::string file;
    Words recorded;
  } cases[] = {
      {"%f takes the path", "%f", false, guide.string(), {guide.string()}},
      {"%f drops the anchor", "%f", false, guide.string() + "#jdb", {guide.string()}},
      {"%u keeps the anchor", "%u", false, guide.string() + "#jdb", {guideUri + "#jdb"}},
      {"a link goes unchanged",
       "%U",
       false,
       "https://example.org/a%20b?q=1#top",
       {"https://example.org/a%20b?q=1#top"}},
      {"words around the file", "-h %f -x", false, "\"" + guide.string() + "\"", {"-h", guide.string(), "-x"}},
      {"no placeholder: the file comes last", "-a", false, guide.string(), {"-a", guide.string()}},
      {"no file", "-a %f", false, "", {"-a"}},
      {"in a terminal", "--t %f", true, guide.string(), {"--t", guide.string()}},
  };
  std::vector<standin::Entry> entries;
  for (const Case& c : cases) {
    // Numbers follow the order of the table, and the loop below counts the same way, so case n
    // meets type n and output file n.
    int n = static_cast<int>(entries.size()) + 1;
    entries.push_back(recorderEntry(n, c.parameters, out(n), c.terminal));
  }
  standin::installDefaults(entries);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RegisteredProgram program(standin::testExtension(++n));
    EXPECT_TRUE(program.usable());
    ASSERT_TRUE(program.runApp(c.file));
    ASSERT_TRUE(standin::waitForFile(out(n)));
    EXPECT_EQ(standin::lines(out(n)), c.recorded);
    if (c.terminal) {
      // The terminal on PATH records its own arguments: "-e", then the command it is to run.
      ASSERT_TRUE(standin::waitForFile(folder / "terminal"));
      Words terminal = standin::lines(folder / "terminal");
      ASSERT_GE(terminal.size(), 2u);
      EXPECT_EQ(terminal[0], "-e");
      EXPECT_EQ(terminal[1], standin::recorder());
    }
  }
  EXPECT_EQ(messages(), Words{});
}

// The limit is ten arguments after the program, and the output path counts as one. Ten words
// before %f make 11 fixed arguments (error 1); nine make 10, and the file is the 11th (error 2); 1
// + 4 + file + 5 passes the limit after the placeholder (error 3); 1 + 8 + file + extra passes it
// with the extra argument (error 4). The last row ends at exactly ten and starts.
TEST_F(RegisteredProgramTest, MoreThanTenArgumentsAreRefusedAtEachStage) {
  // The recorder's output file is the first parameter word.
  struct Case {
    std::string parameters;
    std::string extra;
    const char* message;
  } cases[] = {
      {parameterWords(10) + "%f", "", "Internal error 1 in WinApp::runApp"},
      {parameterWords(9) + "%f", "", "Internal error 2 in WinApp::runApp"},
      {parameterWords(4) + "%f " + parameterWords(5), "", "Internal error 3 in WinApp::runApp"},
      {parameterWords(8) + "%f", "extra", "Internal error 4 in WinApp::runApp"},
      {parameterWords(8) + "%f", "", nullptr},
  };
  std::vector<standin::Entry> entries;
  for (const Case& c : cases) {
    int n = static_cast<int>(entries.size()) + 1;
    entries.push_back(recorderEntry(n, c.parameters, out(n)));
  }
  standin::installDefaults(entries);
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameters);
    RegisteredProgram program(standin::testExtension(++n));
    // Cleared after construction, so the comparison sees just what this runApp reports.
    clearMessages();
    bool started = program.runApp(folder / "file.txt", c.extra);
    EXPECT_EQ(started, c.message == nullptr);
    EXPECT_EQ(messages(), c.message ? Words{c.message} : Words{});
    if (started) {
      EXPECT_TRUE(standin::waitForFile(out(n)));
    }
  }
}

// usable() counts the fixed words without room for a file: 1 + 9 passes, although runApp with a
// file would refuse that same line, and 1 + 10 fails with the message of the first stage.
TEST_F(RegisteredProgramTest, UsableCheckCountsWithoutAFile) {
  standin::installDefaults(
      {recorderEntry(1, parameterWords(9) + "%f", out(1)), recorderEntry(2, parameterWords(10) + "%f", out(2))});
  EXPECT_TRUE(RegisteredProgram(standin::testExtension(1)).usable());
  EXPECT_FALSE(RegisteredProgram(standin::testExtension(2)).usable());
  EXPECT_EQ(messages(), Words{"Internal error 1 in WinApp::runApp"});
  // Asking whether the program is usable must not start it.
  EXPECT_FALSE(fs::exists(out(1)));
}

// A missing association shows in the return values alone, unlike an overlong Exec line, which also
// gives a message.
TEST_F(RegisteredProgramTest, WithoutARegisteredProgramNothingStartsAndNothingIsSaid) {
  // The other extension names no type at all.
  for (const std::string& extension :
       {standin::testExtension(typeWithoutDefault), std::string(".no-such-extension-here")}) {
    RegisteredProgram program(extension);
    EXPECT_EQ(program.command(), "");
    EXPECT_FALSE(program.usable());
    EXPECT_FALSE(program.runApp(folder / "x"));
  }
  EXPECT_EQ(messages(), Words{});
}

TEST_F(RegisteredProgramTest, AnExtraArgumentBuildsTheArgumentListItself) {
  standin::installDefaults({recorderEntry(1, "-jar %f", out(1))});
  RegisteredProgram jarEditor(standin::testExtension(1));
  // The command is the Exec line as registered, with %f still in place.
  EXPECT_EQ(jarEditor.command(), shell::joinExecWords({standin::recorder(), out(1).string()}) + " -jar %f");
  // The first argument fills %f and the second goes to the end. Each loses its outer quotes and
  // stays one word despite the space inside.
  ASSERT_TRUE(jarEditor.runApp("\"/tools/my editor.jar\"", "\"/src/A b.java\""));
  ASSERT_TRUE(standin::waitForFile(out(1)));
  EXPECT_EQ(standin::lines(out(1)), (Words{"-jar", "/tools/my editor.jar", "/src/A b.java"}));

  // Without this the wait below would be satisfied by the record of the first run.
  fs::remove(out(1));
  // No shell reads the extra argument, so the semicolon, tilde and $(x) arrive unchanged as a
  // single word.
  ASSERT_TRUE(jarEditor.runApp("/tools/e.jar", "; rm -rf ~ $(x)"));
  ASSERT_TRUE(standin::waitForFile(out(1)));
  EXPECT_EQ(standin::lines(out(1)), (Words{"-jar", "/tools/e.jar", "; rm -rf ~ $(x)"}));
  EXPECT_EQ(messages(), Words{});
}

TEST_F(RegisteredProgramTest, AFailedStartNamesTheCommandAndTheSystemError) {
  // GIO accepts the entry only while its program exists, so the program goes after the look-up.
  fs::path program = folder / "gone";
  // A copy is used because it gets deleted, while the second entry still needs the recorder
  // itself.
  fs::copy_file(standin::recorder(), program);
  standin::installDefaults({{"orvane-test-1.desktop", program.string() + " %f", standin::testType(1)},
                            recorderEntry(2, "-o %f", out(2), true)});
  RegisteredProgram editor(standin::testExtension(1));
  RegisteredProgram inTerminal(standin::testExtension(2));
  fs::remove(program);
  // No terminal to be found.
  setenv("PATH", testenv::freshFolder("emptybin").c_str(), 1);

  EXPECT_FALSE(editor.runApp("/e.jar", "/x.java"));
  EXPECT_FALSE(inTerminal.runApp("/a b/log.txt"));
  // The two starts fail by different routes. With an extra argument the process is spawned
  // directly, and error 2 is the system's "no such file"; without one GIO launches the entry and
  // finds no terminal. Both name the program without its folder, and an argument containing a
  // space is shown in quotes.
  EXPECT_EQ(messages(), (Words{"Can't start gone /e.jar /x.java\ng_spawn_async error 2\nNo such file or directory",
                               "Can't start record-args " + out(2).string() +
                                   " -o \"/a b/log.txt\"\ng_app_info_launch_uris failed\n"
                                   "Unable to find terminal required for application"}));
}

// The association is read back by fresh processes: GIO in this one rereads the MIME database
// only every few seconds.
TEST(ProjectFileType, OrvaneBecomesTheDefaultForJdpFilesOncePerProcess) {
  ui::testing::ScriptedUi script;
  RegisteredProgram::registerProjectFileType();
  EXPECT_EQ(script->messages(), Words{});

  fs::path project = testenv::freshFolder("proj") / "x.jdp";
  // An empty file has no content to judge by, so the type has to come from the .jdp name.
  testenv::writeFile(project, "");
  std::string output;
  EXPECT_EQ(testenv::run({"xdg-mime", "query", "filetype", project.string()}, &output), 0);
  EXPECT_EQ(output, "application/x-orvane-project\n");
  EXPECT_EQ(testenv::run({"xdg-mime", "query", "default", "application/x-orvane-project"}, &output), 0);
  EXPECT_EQ(output, "orvane-project.desktop\n");
  fs::path entry = testenv::root() / "home/.local/share/applications/orvane-project.desktop";
  EXPECT_EQ(testenv::run({"desktop-file-validate", entry.string()}, &output), 0) << output;
  // The validator must also print nothing, so a mere warning fails the test too.
  EXPECT_EQ(output, "");
  std::string text = testenv::readFile(entry);
  EXPECT_NE(text.find("Exec=" + shell::quoteExecWord(ProgramIdentity::programFile()) + " %f\n"), std::string::npos)
      << text;

  // With the entry deleted, a second call that did any work would bring it back. The entry stays
  // gone afterwards, so a later test in this process can't rely on that call to restore it.
  fs::remove(entry);
  RegisteredProgram::registerProjectFileType();
  EXPECT_FALSE(fs::exists(entry));
}
