/*
 * Drives the editor page of the settings dialog and checks that its boxes, its field and its
 * browse button agree with the stored settings. A test sets the values first, acts on the page
 * while the dialog runs, and reads the settings back after OK has closed it. The settings object
 * is shared by the whole test program, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/EditorPageIds.h"
#include "resources/templates/SettingsDialogIds.h"
#include "settings/Settings.h"
#include "settings/SettingsDlg.h"

namespace id = tpl::editorPage;
namespace dlg = tpl::settingsDialog;
using ui::testing::ScriptedUi;

namespace {

const std::string quotingTip =
    "Tip:\nWhen you enter a file name such as xy.java\nsome editors change it to xy.java.txt.\nYou can avoid this by "
    "enclosing the file name in quotes:\n\n\"xy.java\" instead of xy.java";

class EditorPageTest : public ::testing::Test {
 protected:
  void SetUp() override { theSettings().resetAll(); }
  void TearDown() override { theSettings().resetAll(); }
  // Runs the settings dialog on the editor page; `action` acts on the page, then OK is pressed.
  void runOk(const std::function<void(ui::Dialog&)>& action) {
    script->onDialog(dlg::templateId, [&](ui::Dialog& dialog) {
      action(static_cast<SettingsDlg&>(dialog).editorPage());
      dialog.clickButton(ui::IdOk);
    });
    // The handler above runs inside this call, so the settings are checked after runOk returns,
    // when OK has been handled.
    EXPECT_EQ(theSettings().runDialog(dlg::editorPageIndex), ui::IdOk);
  }
  ScriptedUi script;
};

TEST_F(EditorPageTest, TheTwoEditorBoxesActAsAPairAndTheFieldFollowsThem) {
  theSettings().EDITOR_NOTEPAD = 1;
  theSettings().EDITOR_TARGET = "/opt/editor";
  theSettings().EDITOR_OPEN_ALL = 0;
  runOk([&](ui::Dialog& page) {
    // Each stored number drives two boxes: EDITOR_NOTEPAD 1 checks the first of its pair, and
    // EDITOR_OPEN_ALL 0 checks the box for the selection dialog. The field is disabled although
    // EDITOR_TARGET holds a path.
    EXPECT_TRUE(page.isChecked(id::editorNotepad));
    EXPECT_FALSE(page.isChecked(id::someOtherEditor));
    EXPECT_TRUE(page.isChecked(id::multipleSelectDialog));
    EXPECT_FALSE(page.isChecked(id::editorOpenAll));
    EXPECT_FALSE(page.isItemEnabled(id::editorTarget));
    EXPECT_FALSE(page.isItemEnabled(id::browse));

    page.clickButton(id::someOtherEditor);
    EXPECT_FALSE(page.isChecked(id::editorNotepad));
    EXPECT_TRUE(page.isChecked(id::someOtherEditor));
    EXPECT_TRUE(page.isItemEnabled(id::editorTarget));
    EXPECT_TRUE(page.isItemEnabled(id::browse));

    page.clickButton(id::editorNotepad);
    EXPECT_TRUE(page.isChecked(id::editorNotepad));
    EXPECT_FALSE(page.isChecked(id::someOtherEditor));
    page.clickButton(id::editorNotepad);  // clicking the checked box keeps it checked
    EXPECT_TRUE(page.isChecked(id::editorNotepad));

    page.clickButton(id::someOtherEditor);
    page.typeText(id::editorTarget, "/usr/bin/gedit");
    page.clickButton(id::editorOpenAll);
  });
  // The tip appears four times, the same number as the clicks on the two editor boxes.
  EXPECT_EQ(script->messages(), std::vector<std::string>(4, quotingTip));
  EXPECT_EQ(theSettings().EDITOR_NOTEPAD, 0);
  EXPECT_EQ(theSettings().EDITOR_TARGET, "/usr/bin/gedit");
  EXPECT_EQ(theSettings().EDITOR_OPEN_ALL, 1);
}

TEST_F(EditorPageTest, BrowsePutsTheChosenProgramIntoTheField) {
  theSettings().EDITOR_NOTEPAD = 0;
  runOk([&](ui::Dialog& page) {
    // The answer has to be queued before the click, because the picker opens and closes within
    // clickButton.
    script->answerFiles({});
    page.clickButton(id::browse);  // cancelled: the field keeps its text
    // The text is empty because SetUp has reset the settings and this test sets no target.
    EXPECT_EQ(page.itemText(id::editorTarget), "");
    script->answerFiles({"/usr/bin/editor.jar"});
    page.clickButton(id::browse);
    EXPECT_EQ(page.itemText(id::editorTarget), "/usr/bin/editor.jar");
  });
  EXPECT_EQ(theSettings().EDITOR_TARGET, "/usr/bin/editor.jar");
  // The cancelled request is recorded as well. The first one was made while the field was empty,
  // so it shows the folder that browsing starts from without a target.
  ASSERT_EQ(script->fileRequests().size(), 2u);
  const ui::FileDialogOptions& request = script->fileRequests()[0];
  EXPECT_FALSE(request.save);
  EXPECT_TRUE(request.mustExist);
  EXPECT_EQ(request.filter, "programs and java archives|*;*.jar||");
  EXPECT_EQ(request.initialFolder, "/usr/bin");
}

}  // namespace
