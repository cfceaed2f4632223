/*
 * Checks the interface that replaces the user in tests. Calls such as ui::askYesNo are recorded in
 * order and answered from what was queued before, while dialogs really run and are operated by an
 * action inside doModal. A call without a fitting answer gets a negative or empty result and is
 * listed as unanswered. Answers can also be read from a script file and the records appended to
 * the same file, which lets a parent process direct a child and read back what it showed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/sys/CurrentFolder.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Interface.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/SampleIds.h"
#include "support/TestEnv.h"

namespace {

using Kind = ui::testing::Record::Kind;
using ui::testing::Record;

// A dialog whose Apply button asks a question and shows the answer.
class AskingDialog : public ui::Dialog {
 public:
  AskingDialog() : ui::Dialog(tpl::sampleDialog::templateId) {}
  void onCommand(int id, ui::Notify code) override {
    // The question opens while the dialog is still running, so a script has to supply its answer
    // in addition to the dialog's own action.
    if (id == 113 && code == ui::Notify::Clicked) {
      bool yes = ui::askYesNo("Apply " + itemText(101) + "?");
      ui::messageBox(yes ? "applied" : "not applied");
      ui::beep(yes ? ui::BeepKind::Information : ui::BeepKind::Warning);
    }
    // The base class gets every command, Apply included, because it is what turns the OK button
    // into onOK.
    ui::Dialog::onCommand(id, code);
  }
  void onOK() override {
    // Read while the dialog is still open, since the base call ends it.
    name = itemText(101);
    ui::Dialog::onOK();
  }
  std::string name;
};

TEST(ScriptedInterface, RecordsMessagesAndBeepsInOrderAndAnswersFromItsQueue) {
  ui::testing::ScriptedUi script;
  // Answers are queued before the calls that use them. The two questions take Yes and then Cancel,
  // and the folder waits for the picker although questions come in between.
  script->answerYes();
  script->answerCancel();
  script->answerFolder("/srv/folder");
  ui::messageBox("first\nsecond line");
  EXPECT_TRUE(ui::askYesNo("Really?"));
  ui::beep(ui::BeepKind::Warning);
  EXPECT_FALSE(ui::askOkCancel("Go on?"));
  ui::beep(ui::BeepKind::Information);
  EXPECT_EQ(ui::browseForFolder("/root/of/it"), "/srv/folder");
  ui::endProcess(3);
  EXPECT_EQ(script->records(), (std::vector<Record>{{Kind::Message, "first\nsecond line"},
                                                    {Kind::Question, "Really?"},
                                                    {Kind::Beep, "warning"},
                                                    {Kind::Question, "Go on?"},
                                                    {Kind::Beep, "information"},
                                                    {Kind::FolderPicker, "/root/of/it"},
                                                    {Kind::EndProcess, "3"}}));
  EXPECT_EQ(script->messages(), (std::vector<std::string>{"first\nsecond line"}));
  EXPECT_TRUE(script->unanswered().empty());
  EXPECT_FALSE(ui::processEndRequested());  // recorded, not done
}

TEST(ScriptedInterface, AnswersNothingItWasNotGiven) {
  ui::testing::ScriptedUi script;
  script->answerFolder("/srv");
  EXPECT_FALSE(ui::askYesNo("Without an answer?"));  // a folder is no answer to a question
  ui::FileDialogOptions options;
  options.filter = "Java source files|*.java||";
  EXPECT_TRUE(ui::fileDialog(options).empty());
  // The folder was not used up by the question before, so the first picker gets it. The second
  // finds nothing left and returns an empty path.
  EXPECT_EQ(ui::browseForFolder(""), "/srv");
  EXPECT_EQ(ui::browseForFolder(""), "");
  // Each entry names the call: a question by its text, a file dialog by its filter, a folder
  // picker by its root, which is empty here and leaves the trailing space.
  EXPECT_EQ(
      script->unanswered(),
      (std::vector<std::string>{"Without an answer?", "file dialog Java source files|*.java||", "folder picker "}));
}

TEST(ScriptedInterface, FileDialogsKeepTheirOptionsAndMoveTheCurrentFolder) {
  // The current folder belongs to the whole process, so it is noted here and restored at the end.
  std::string before = sys::currentFolder();
  auto folder = testenv::freshFolder("chosen");
  ui::testing::ScriptedUi script;
  script->answerFiles({(folder / "A.java").string(), (folder / "B.java").string()});
  ui::FileDialogOptions options;
  options.filter = "Java source files|*.java||";
  options.initialName = "*.java";
  options.multiple = true;
  EXPECT_EQ(ui::fileDialog(options).size(), 2u);
  ASSERT_EQ(script->fileRequests().size(), 1u);
  EXPECT_TRUE(script->fileRequests()[0].multiple);
  EXPECT_EQ(script->fileRequests()[0].initialName, "*.java");
  // Choosing files makes their folder the current one, as the test's name says.
  EXPECT_EQ(sys::currentFolder(), folder.string());
  sys::changeFolder(before);
}

TEST(ScriptedInterface, ActsOnModalDialogsInsideTheirRun) {
  ui::testing::ScriptedUi script;
  script->answerYes();
  // The steps run in order within doModal: the name goes into control 101, Apply asks "Apply Ada?"
  // and takes the queued Yes, then OK ends the dialog with IdOk.
  script->onDialog(tpl::sampleDialog::templateId, [](ui::Dialog& dialog) {
    dialog.typeText(101, "Ada");
    dialog.clickButton(113);
    dialog.clickButton(ui::IdOk);
  });
  AskingDialog dialog;
  EXPECT_EQ(dialog.doModal(), ui::IdOk);
  EXPECT_EQ(dialog.name, "Ada");
  EXPECT_EQ(script->records(), (std::vector<Record>{{Kind::Dialog, "9001"},
                                                    {Kind::Question, "Apply Ada?"},
                                                    {Kind::Message, "applied"},
                                                    {Kind::Beep, "information"}}));

  // Each action serves one run; a dialog without action, or one left open, is cancelled.
  script->clear();
  // The earlier action is used up, so this run is cancelled and noted as "dialog 9001".
  EXPECT_EQ(dialog.doModal(), ui::IdCancel);
  // This action returns without closing the dialog. The run is then cancelled too, but noted as
  // "left open" to tell the two cases apart.
  script->onDialog(tpl::sampleDialog::templateId, [](ui::Dialog& d) { d.setItemText(101, "still open"); });
  EXPECT_EQ(dialog.doModal(), ui::IdCancel);
  EXPECT_EQ(script->unanswered(), (std::vector<std::string>{"dialog 9001", "dialog 9001 left open"}));
}

TEST(ScriptedInterface, ScriptFilesAnswerAndReceiveTheRecords) {
  auto folder = testenv::freshFolder("script");
  auto file = folder / "ui-script";
  // One answer per line. A dialog line lists steps separated by semicolons, with \; for a
  // semicolon within a text, so control 101 receives "Grace; Hopper". Bars separate file names,
  // which may contain spaces, and "folder" alone answers with an empty path. Lines starting with #
  // or @ are no answers, so a file that already holds records can be loaded again.
  testenv::writeFile(file,
                     "# answers of a child process\n"
                     "dialog 9001: set 101 Grace\\; Hopper; click 113; click 1\n"
                     "no\n"
                     "files /a/b.java|/c/d e.java\n"
                     "folder\n"
                     "@message from an earlier run\n");
  auto script = std::make_unique<ui::testing::ScriptedInterface>();
  ASSERT_TRUE(ui::testing::loadScript(file.string(), *script));
  // Loading comes first and the records then go to the end of the same file.
  script->writeRecordsTo(file.string());
  // Installing moves the ownership away; this pointer still reaches the script while it is
  // installed.
  ui::testing::ScriptedInterface* recorder = script.get();
  // The interface that was installed before is handed back and kept, so that it can be put in
  // place again.
  auto previous = ui::installInterface(std::move(script));

  AskingDialog dialog;
  EXPECT_EQ(dialog.doModal(), ui::IdOk);
  EXPECT_EQ(dialog.name, "Grace; Hopper");
  EXPECT_EQ(ui::fileDialog({}), (std::vector<std::string>{"/a/b.java", "/c/d e.java"}));
  EXPECT_EQ(ui::browseForFolder("/"), "");
  // The empty folder counts as an answer given, unlike a picker for which nothing was queued.
  EXPECT_TRUE(recorder->unanswered().empty());
  ui::installInterface(std::move(previous));

  std::string text = testenv::readFile(file);
  // The old record in front shows that the file was extended and not overwritten. The dialog's
  // record precedes the question asked inside it, and a file dialog without a filter leaves "@file
  // " with nothing after it.
  EXPECT_NE(text.find("@message from an earlier run\n"
                      "@dialog 9001\n"
                      "@question Apply Grace; Hopper?\n"
                      "@message not applied\n"
                      "@beep warning\n"
                      "@file \n"
                      "@folder /\n"),
            std::string::npos)
      << text;
  EXPECT_FALSE(ui::testing::loadScript((folder / "missing").string(), *recorder));
}

TEST(ScriptedInterface, ChildProcessesTakeTheirScriptFromTheEnvironment) {
  auto file = testenv::freshFolder("child") / "script";
  testenv::writeFile(file, "yes\n");
  EXPECT_FALSE(ui::testing::installScriptFromEnvironment());  // the test main unsets it
  setenv("ORVANE_UI_SCRIPT", file.c_str(), 1);
  ASSERT_TRUE(ui::testing::installScriptFromEnvironment());
  // Removed as soon as it has been read, so that no later test or child process picks up this
  // script.
  unsetenv("ORVANE_UI_SCRIPT");
  EXPECT_TRUE(ui::askYesNo("Overwrite?"));
  ui::beep(ui::BeepKind::Warning);
  // With a script installed this is just recorded, so the test goes on and finds "@end 0" in the
  // file.
  ui::endProcess(0);
  ui::installInterface(nullptr);
  EXPECT_EQ(testenv::readFile(file), "yes\n@question Overwrite?\n@beep warning\n@end 0\n");
}

TEST(ScriptedInterface, EscapesLineBreaksInRecordFiles) {
  auto file = testenv::freshFolder("records") / "records";
  {
    ui::testing::ScriptedUi script;
    script->writeRecordsTo(file.string());
    // Each record must stay on one line. The line break is written as \n and the backslash is
    // doubled, so the two cannot be confused when the file is read.
    ui::messageBox("Tip:\nquote \\ names");
  }
  EXPECT_EQ(testenv::readFile(file), "@message Tip:\\nquote \\\\ names\n");
}

// Only a child that writes its records wants the console's lines: the records of a test in
// its own process stay free of them.
TEST(ScriptedInterface, RecordsConsoleLinesOnlyIntoARecordFile) {
  auto file = testenv::freshFolder("records") / "records";
  ui::testing::ScriptedUi script;
  // A script by itself does not ask for console lines; naming a record file switches them on.
  EXPECT_FALSE(ui::consoleLinesWanted());
  script->writeRecordsTo(file.string());
  ASSERT_TRUE(ui::consoleLinesWanted());
  ui::noteConsoleLine("Hello");
  // An empty line is recorded too, as "@console " with nothing behind it.
  ui::noteConsoleLine("");
  // The file is read while the script is still installed, so the records must have been written
  // out at once.
  EXPECT_EQ(testenv::readFile(file), "@console Hello\n@console \n");
}

}  // namespace
