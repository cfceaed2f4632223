/*
 * Drives the panel's editFile through its editor choices: a program, a jar run by java, the
 * desktop's default, or none at all. The fixture writes a source file and points the recording
 * variable at a file of its own; a test then sets the editor settings, calls editFile and compares
 * the recording word by word. The editor is a separate process, so its recording has to be awaited
 * before it is read, while messages and dialogs come from the script.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "resources/templates/SettingsDialogIds.h"
#include "support/FakeJdk.h"
#include "support/ScopedVariable.h"
#include "support/ToolPanelCase.h"
#include "util/Filespec.h"

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
using testenv::ScopedVariable;

namespace {

std::string recordRun() { return testenv::sourceDir() + "/tests/fixtures/batch/record-run"; }

// The editors are stand-ins that record the folder they run in and their arguments.
class EditFileTest : public testenv::ToolPanelCase {
 protected:
  // Blanks in both the folder and the file name make a wrongly split path show up as extra lines
  // in the recording.
  EditFileTest() : file(folder / "my src" / "My File.java"), record(folder / "editor ran") {
    fs::create_directories(file.parent_path());
    testenv::writeFile(file, "class My {}\n");
  }
  // The recording, once the detached editor has written it.
  Words recorded() {
    EXPECT_TRUE(standin::waitForFile(record));
    return standin::lines(record);
  }

  const fs::path file, record;
  // The base constructor has set this variable to "log shown"; this member is built later and
  // redirects it. It must stay below `record`, which its initializer reads.
  const ScopedVariable recordVariable{"ORVANE_TEST_RECORD", record.string()};
};

TEST_F(EditFileTest, TheEditorProgramGetsTheFileAsOneArgumentInItsFolder) {
  theSettings().EDITOR_TARGET = " " + recordRun() + " ";
  EXPECT_TRUE(panel.editFile(Filespec(file.string())));
  // The recording holds the working folder first, then one line per argument.
  EXPECT_EQ(recorded(), (Words{file.parent_path().string(), file.string()}));
  // No file: the editor starts alone, in our folder.
  fs::remove(record);
  // With the first recording removed, the wait below cannot end on its old lines.
  EXPECT_TRUE(panel.editFile(Filespec()));
  EXPECT_EQ(recorded(), (Words{sys::currentFolder()}));
  EXPECT_EQ(script->records(), std::vector<ui::testing::Record>{});
}

// The JDK's java runs the archive: JAVA_PATH's java here, a stand-in.
TEST_F(EditFileTest, AJarEditorStartsAsJavaJar) {
  const fs::path tools = folder / "jdk";
  testenv::fakeTools(tools, {});
  // Without an overwrite option copy_file throws on an existing target, so `java` must not be
  // among the fake tools.
  fs::copy_file(recordRun(), tools / "java");
  theSettings().JAVA_PATH = tools.string() + "/";
  const std::string editor = (folder / "my editor.jar").string();
  testenv::writeFile(editor, "PK");
  theSettings().EDITOR_TARGET = editor;
  EXPECT_TRUE(panel.editFile(Filespec(file.string())));
  EXPECT_EQ(recorded(), (Words{file.parent_path().string(), "-jar", editor, file.string()}));
  EXPECT_EQ(script->messages(), Words{});
}

TEST_F(EditFileTest, AJarEditorWithoutJavaIsReported) {
  const std::string editor = (folder / "my editor.jar").string();
  theSettings().EDITOR_TARGET = editor;
  theSettings().JAVA_PATH = "";
  const ScopedVariable path("PATH", testenv::freshFolder("no programs").string());
  // The result is true although no editor starts; only the cancelled dialog in the next test gives
  // false.
  EXPECT_TRUE(panel.editFile(Filespec(file.string())));
  EXPECT_EQ(script->messages(), Words{"Unable to activate \"" + editor + "\" \"" + file.string() + "\""});
}

// Without an editor the settings dialog opens on the editor page; cancelled, nothing starts.
TEST_F(EditFileTest, NoEditorAndTheSettingsDialogCancelledStartsNothing) {
  theSettings().EDITOR_TARGET = "";
  theSettings().EDITOR_NOTEPAD = 0;
  script->onDialog(tpl::settingsDialog::templateId, [](ui::Dialog& d) { d.endDialog(ui::IdCancel); });
  EXPECT_FALSE(panel.editFile(Filespec(file.string())));
  EXPECT_EQ(script->records(), (std::vector<ui::testing::Record>{{ui::testing::Record::Kind::Dialog,
                                                                  std::to_string(tpl::settingsDialog::templateId)}}));
  EXPECT_FALSE(fs::exists(record));
}

// The desktop's text editor: the default program for Java sources.
class EditWithTextEditorTest : public EditFileTest {
 protected:
  // Runs once before any fixture object exists, so the paths come from root() and not from
  // `folder`.
  static void SetUpTestSuite() {
    standin::installDefaults(
        {{"orvane-text-editor.desktop", shell::joinExecWords({standin::recorder(), textRecord().string()}) + " %f",
          "text/x-java"}});
  }
  static fs::path textRecord() { return testenv::root() / "text editor ran"; }
};

TEST_F(EditWithTextEditorTest, TheFileArrivesAsOneArgument) {
  // This setting wins over the EDITOR_TARGET that the base constructor filled in.
  theSettings().EDITOR_NOTEPAD = 1;
  EXPECT_TRUE(panel.editFile(Filespec(file.string())));
  ASSERT_TRUE(standin::waitForFile(textRecord()));
  EXPECT_EQ(standin::lines(textRecord()), Words{file.string()});
  EXPECT_EQ(script->messages(), Words{});
}

}  // namespace
