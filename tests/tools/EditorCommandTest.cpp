#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/shell/StandInApps.h"
#include "platform/shell/DesktopApplication.h"
#include "platform/shell/ExecLine.h"
#include "support/FakeJdk.h"
#include "support/ScopedVariable.h"
#include "support/ToolPanelCase.h"
#include "tools/EditorCommand.h"

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
using testenv::ScopedVariable;

namespace {

// Only text to the table test, which never opens it; the blank shows whether the path stays one
// word.
const std::string spaced = "/tmp/a b/Tool.java";

TEST(EditorCommandTest, EachEditorIsToldTheLineItsWay) {
  struct Case {
    // Empty `lineArguments` leaves the choice to the program's file name, whatever folder it is
    // in.
    std::string program, lineArguments, file;
    int line;
    // The words after the program, which is not repeated here.
    Words expected;
  } cases[] = {
      {"/usr/bin/gedit", "", spaced, 12, {"+12", spaced}},
      {"gnome-text-editor", "", spaced, 12, {"+12", spaced}},
      {"/usr/bin/pluma", "", spaced, 12, {"+12", spaced}},
      {"/usr/bin/xed", "", spaced, 12, {"+12", spaced}},
      {"/usr/bin/vim", "", spaced, 12, {"+12", spaced}},
      {"/usr/bin/gvim", "", spaced, 12, {"+12", spaced}},
      {"/usr/bin/nvim", "", spaced, 12, {"+12", spaced}},
      {"/usr/bin/emacs", "", spaced, 12, {"+12", spaced}},
      {"/usr/bin/emacsclient", "", spaced, 12, {"+12", spaced}},
      {"/bin/nano", "", spaced, 12, {"+12", spaced}},
      {"/usr/bin/micro", "", spaced, 12, {"+12", spaced}},
      {"/usr/bin/geany", "", spaced, 12, {"+12", spaced}},
      {"/usr/bin/kate", "", spaced, 12, {"--line", "12", spaced}},
      {"/usr/bin/kwrite", "", spaced, 12, {"--line", "12", spaced}},
      {"/usr/bin/mousepad", "", spaced, 12, {"--line", "12", spaced}},
      {"/usr/bin/code", "", spaced, 12, {"--goto", spaced + ":12"}},
      {"/usr/bin/codium", "", spaced, 12, {"--goto", spaced + ":12"}},
      {"/usr/bin/code-oss", "", spaced, 12, {"--goto", spaced + ":12"}},
      {"/opt/sublime/subl", "", spaced, 12, {spaced + ":12"}},
      // Not known: the file alone; a name is matched whole.
      {"/usr/bin/ed", "", spaced, 12, {spaced}},
      {"/usr/bin/gedit-beta", "", spaced, 12, {spaced}},
      // No line: the file alone, whatever the editor; no file: nothing.
      {"/usr/bin/gedit", "", spaced, EditorCommand::noLine, {spaced}},
      {"/usr/bin/gedit", "", "", 12, {}},
      // Given by hand: its words split like an option text, %f one word even inside quotes or
      // joined to other text, and it wins over the known pattern.
      {"/usr/bin/ed", "-l %l \"--file=%f\"", spaced, 7, {"-l", "7", "--file=" + spaced}},
      {"/usr/bin/gedit", "%f@%l", spaced, 7, {spaced + "@7"}},
      // Quotes, non-ASCII and a "%l" in the name stay in the one word of the file.
      {"/usr/bin/gedit", "", "/tmp/\"q\" ä %l/T.java", 3, {"+3", "/tmp/\"q\" ä %l/T.java"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EditorCommand::arguments(c.program, c.file, c.line, c.lineArguments), c.expected)
        << c.program << " " << c.lineArguments;
}

// The editor named by EDITOR_TARGET, stand-ins that record their folder and arguments.
class EditorAtLineTest : public testenv::ToolPanelCase {
 protected:
  EditorAtLineTest() : file(folder / "src ä" / "Tool.java"), record(folder / "editor ran") {
    fs::create_directories(file.parent_path());
    testenv::writeFile(file, "class Tool {}\n");
  }
  // open() does not wait for the editor to finish, so the recording is awaited here. Its first
  // line is the editor's working folder.
  Words recorded() {
    EXPECT_TRUE(standin::waitForFile(record));
    return standin::lines(record);
  }
  // The recording stand-in under the name of a known editor.
  std::string editorNamed(const std::string& name) {
    // The file name alone decides which line pattern applies, so one script can play any editor.
    // copy_file keeps it executable, but throws if the same name is asked for twice in a test.
    const fs::path program = folder / "bin" / name;
    fs::create_directories(program.parent_path());
    fs::copy_file(testenv::sourceDir() + "/tests/fixtures/batch/record-run", program);
    return program.string();
  }

  const fs::path file, record;
  const ScopedVariable recordVariable{"ORVANE_TEST_RECORD", record.string()};
};

TEST_F(EditorAtLineTest, AKnownEditorGetsTheLineAndTheFileAsOneArgumentEach) {
  theSettings().EDITOR_TARGET = editorNamed("gedit");
  EXPECT_TRUE(EditorCommand::open(file.string(), 12));
  EXPECT_EQ(recorded(), (Words{file.parent_path().string(), "+12", file.string()}));
  EXPECT_EQ(script->messages(), Words{});
}

TEST_F(EditorAtLineTest, LineArgumentsGivenByHandReachTheEditor) {
  theSettings().EDITOR_TARGET = editorNamed("my-editor");
  theSettings().EDITOR_LINE_ARGUMENTS = "--open \"%f\" --at %l";
  EXPECT_TRUE(EditorCommand::open(file.string(), 40));
  EXPECT_EQ(recorded(), (Words{file.parent_path().string(), "--open", file.string(), "--at", "40"}));
}

// A jar editor runs as java -jar; it has no known way to be told the line.
TEST_F(EditorAtLineTest, AJarEditorGetsTheFileWithoutTheLine) {
  const fs::path tools = folder / "jdk";
  testenv::fakeTools(tools, {});
  fs::copy_file(testenv::sourceDir() + "/tests/fixtures/batch/record-run", tools / "java");
  theSettings().JAVA_PATH = tools.string() + "/";
  const std::string editor = (folder / "an editor.jar").string();
  testenv::writeFile(editor, "PK");
  theSettings().EDITOR_TARGET = editor;
  EXPECT_TRUE(EditorCommand::open(file.string(), 12));
  EXPECT_EQ(recorded(), (Words{file.parent_path().string(), "-jar", editor, file.string()}));
}

TEST_F(EditorAtLineTest, AnEditorThatDoesNotStartIsReported) {
  theSettings().EDITOR_TARGET = (folder / "no such editor").string();
  // A failed start still returns true; the message is what tells the user.
  EXPECT_TRUE(EditorCommand::open(file.string(), 12));
  // Asserted, not expected, because the next check reads element 0.
  ASSERT_EQ(script->messages().size(), 1u);
  EXPECT_TRUE(script->messages()[0].starts_with("Unable to start " + (folder / "no such editor").string() + "."))
      << script->messages()[0];
}

// The desktop's default for Java sources, a stand-in named gedit whose Exec passes %U after an
// option of its own.
class DesktopEditorAtLineTest : public EditorAtLineTest {
 protected:
  static fs::path bin() { return testenv::root() / "desktop bin"; }
  static fs::path desktopRecord() { return testenv::root() / "gedit ran"; }
  static void SetUpTestSuite() {
    fs::create_directories(bin());
    // The folder outlives the suite, so a repeated run in the same process finds the copy already
    // there; without overwriting, copy_file would throw.
    fs::copy_file(standin::recorder(), bin() / "gedit", fs::copy_options::overwrite_existing);
    // The first argument tells the recorder where to write and is not recorded itself. Both paths
    // contain blanks, so they must be joined as quoted Exec words.
    standin::installDefaults(
        {{"orvane-gedit.desktop",
          shell::joinExecWords({(bin() / "gedit").string(), desktopRecord().string()}) + " --new-window %U",
          "text/x-java"}});
  }
};

TEST_F(DesktopEditorAtLineTest, TheDefaultForJavaSourcesGetsTheLineInPlaceOfItsPlaceholder) {
  theSettings().EDITOR_NOTEPAD = 1;
  EXPECT_TRUE(EditorCommand::open(file.string(), 12));
  ASSERT_TRUE(standin::waitForFile(desktopRecord()));
  // The entry's own option stays in front, and %U gives way to two words, +12 and the file as a
  // plain path, not a URL. This recorder writes no working folder.
  EXPECT_EQ(standin::lines(desktopRecord()), (Words{"--new-window", "+12", file.string()}));
  EXPECT_EQ(script->messages(), Words{});
}

// A Terminal=true entry starts in the desktop's terminal, a stand-in that records what it runs.
class TerminalEditorAtLineTest : public EditorAtLineTest {
 protected:
  static fs::path bin() { return testenv::root() / "terminal bin"; }
  static fs::path terminalRecord() { return testenv::root() / "terminal ran"; }
  static void SetUpTestSuite() {
    fs::create_directories(bin());
    // Writes one argument per line to a ".part" file and then renames it, so the waiting test
    // never sees a half-written recording under the final name.
    testenv::writeFile(bin() / "x-terminal-emulator",
                       "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + terminalRecord().string() +
                           ".part\" && mv \"" + terminalRecord().string() + ".part\" \"" + terminalRecord().string() +
                           "\"\n");
    // A file written through a stream is not executable, and the terminal could not be started.
    fs::permissions(bin() / "x-terminal-emulator", fs::perms::owner_all);
    // The terminal only notes its arguments and never runs this copy, so the Exec line below names
    // no recording file. The name nano still selects the +line form.
    fs::copy_file(standin::recorder(), bin() / "nano", fs::copy_options::overwrite_existing);
    standin::installDefaults(
        {{"orvane-nano.desktop", shell::joinExecWords({(bin() / "nano").string()}) + " %F", "text/x-java", true}});
  }
};

TEST_F(TerminalEditorAtLineTest, ATerminalEntryRunsInTheDesktopsTerminal) {
  const ScopedVariable path("PATH", bin().string() + ":" + std::getenv("PATH"));
  theSettings().EDITOR_NOTEPAD = 1;
  EXPECT_TRUE(EditorCommand::open(file.string(), 5));
  ASSERT_TRUE(standin::waitForFile(terminalRecord()));
  // The terminal gets -e, then the editor's program and arguments as separate words.
  EXPECT_EQ(standin::lines(terminalRecord()), (Words{"-e", (bin() / "nano").string(), "+5", file.string()}));
}

}  // namespace
