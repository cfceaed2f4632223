/*
 * Checks a dialog whose controls are tied to variables by a table of rows. showBindings brings the
 * variables to the controls, and the setters and getters also carry what the user typed back into
 * the variables. run() gives an action a fresh dialog and calls it inside the modal run. The tests
 * of the folder and archive pickers build script and dialog themselves, because they must queue
 * the answers first and check afterwards that all were used.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/AddPathComponentsIds.h"
#include "resources/templates/SampleIds.h"
#include "settings/OptionDialog.h"
#include "support/TestEnv.h"
#include "util/TokenString.h"

namespace {

// The row with id 0 ends the table. 102 has no row, and the tool tip test relies on that.
const ToolTip tips[] = {{101, "The name"}, {104, "A switch"}, {0, nullptr}};

// The sample dialog with its controls bound to variables of its own.
class BoundDialog : public OptionDialog {
 public:
  BoundDialog() : OptionDialog(tpl::sampleDialog::templateId, tips, nullptr, nullptr) {}
  bool onInitDialog() override {
    // Set before the base class initializes, so that the rows are in place by then. The base
    // constructor is too early: the array is a member and is not filled until the base is
    // complete.
    setBindings(bindings);
    return OptionDialog::onInitDialog();
  }
  std::string name, other;
  std::int32_t flag = 0, count = 0;
  TokenString list;
  // The rows point at members of this same object and are good only as long as it lives. Five
  // controls and the end() row make six.
  ControlBinding bindings[6] = {
      ControlBinding::textOf(101, &name), ControlBinding::textOf(102, &other),  ControlBinding::onOff(104, &flag),
      ControlBinding::onOff(105, &count), ControlBinding::objectOf(108, &list), ControlBinding::end(),
  };
};

// Runs a fresh bound dialog with `action` inside its modal run.
void run(std::function<void(BoundDialog&)> action) {
  ui::testing::ScriptedUi script;
  BoundDialog dialog;
  script->onDialog(tpl::sampleDialog::templateId, [&](ui::Dialog&) {
    action(dialog);
    dialog.endDialog(ui::IdOk);
  });
  dialog.doModal();
}

TEST(OptionDialog, SetTextKeepsWhatTheUserTypedElsewhere) {
  run([&](BoundDialog& d) {
    d.flag = 1;
    // flag was changed in the variable only; this checks the box, so that the click below unchecks
    // it.
    d.showBindings();
    d.typeText(102, "typed by the user");
    d.clickButton(104);  // unchecks
    // The call names 101 alone, yet it also brings the typed text into other and the unchecked box
    // into flag. Without that, showing the variables again would undo what the user did.
    d.setText(101, "set by the program");
    EXPECT_EQ(d.itemText(101), "set by the program");
    EXPECT_EQ(d.itemText(102), "typed by the user");
    EXPECT_EQ(d.other, "typed by the user");
    EXPECT_FALSE(d.isChecked(104));
    EXPECT_EQ(d.flag, 0);
    d.setValue(104, 1);
    EXPECT_TRUE(d.isChecked(104));
    EXPECT_EQ(d.itemText(102), "typed by the user");
    // A control without binding row is left alone.
    d.setText(103, "unbound");
    EXPECT_EQ(d.itemText(103), "");
    std::string text = "unchanged";
    // Without a row for the id the argument is left as it was, so the caller's initial value
    // survives.
    d.getText(103, text);
    EXPECT_EQ(text, "unchanged");
  });
}

TEST(OptionDialog, GetTextAndGetCheckReadBoundControls) {
  run([&](BoundDialog& d) {
    d.flag = 1;
    d.showBindings();
    d.clickButton(104);
    // An object that rejects the text gives the empty text.
    d.typeText(108, "bad]");
    std::string text = "before";
    d.getText(108, text);
    EXPECT_EQ(text, "");
    d.typeText(108, "p];q;r");
    d.getText(108, text);
    EXPECT_EQ(text, "p];q;r");
    // The "]" keeps the ";" after it from separating, so "p];q;r" counts as two tokens, not three.
    EXPECT_EQ(d.list.count(), 2);
    // Neither 0 nor 1, so the 0 expected below has to come from getCheck.
    std::int32_t number = 7;
    d.getCheck(104, number);
    EXPECT_EQ(number, 0);
  });
}

TEST(OptionDialog, AppendToListJoinsWithTheSeparator) {
  run([&](BoundDialog& d) {
    d.showBindings();
    struct Case {
      const char* before;
      const char* addition;
      const char* after;
    };
    // The separator goes only between two texts that are not empty: "/a" and "/b" give "/a:/b",
    // while an empty side adds none.
    for (const Case& c : {Case{"", "/b", "/b"}, Case{"/a", "/b", "/a:/b"}, Case{"/a", "", "/a"}}) {
      d.setText(102, c.before);
      d.appendToList(102, c.addition);
      EXPECT_EQ(d.itemText(102), c.after);
      EXPECT_EQ(d.other, c.after);
    }
  });
}

TEST(OptionDialog, BrowseFolderIntoAppendsTheChosenFolder) {
  // The blank in the name matters: browseFolderInto puts quotes round such a folder, while "/" is
  // appended without them.
  std::filesystem::path blank = testenv::freshFolder("browse") / "Program Files";
  std::filesystem::create_directories(blank / "X");
  ui::testing::ScriptedUi script;
  script->answerFolder((blank / "X").string());
  script->answerFolder("/");
  script->answerFolder((blank / "X/").string());
  script->answerFolder("");  // cancelled
  script->answerFolder((blank / "missing").string());
  BoundDialog dialog;
  script->onDialog(tpl::sampleDialog::templateId, [&](ui::Dialog&) {
    dialog.showBindings();
    dialog.setText(102, "");
    dialog.browseFolderInto(102);
    std::string quoted = "\"" + (blank / "X").string() + "\"";
    EXPECT_EQ(dialog.itemText(102), quoted);
    dialog.browseFolderInto(102);
    EXPECT_EQ(dialog.itemText(102), quoted + ":/");
    dialog.setText(102, "");
    dialog.browseFolderInto(102);  // the trailing separator goes
    EXPECT_EQ(dialog.itemText(102), quoted);
    // The first of these calls is cancelled and stays silent. The second gets a folder that does
    // not exist and causes the one message expected after the run. Neither changes the text.
    dialog.browseFolderInto(102);
    dialog.browseFolderInto(102);
    EXPECT_EQ(dialog.itemText(102), quoted);
    dialog.endDialog(ui::IdOk);
  });
  dialog.doModal();
  EXPECT_EQ(script->messages(), (std::vector<std::string>{"Can't access folder."}));
  EXPECT_TRUE(script->unanswered().empty());
}

// Blanks in a name get no quotes: a command line quotes the whole path list.
TEST(OptionDialog, AddPathComponentsAppendsAFolderOrAnArchive) {
  std::filesystem::path folder = testenv::freshFolder("components") / "my libs";
  std::filesystem::create_directories(folder);
  ui::testing::ScriptedUi script;
  // Handlers for the same template are used up in order, one for each addPathComponents call: the
  // first picks an archive, the second a folder, the third cancels.
  script->onDialog(tpl::addPathComponents::templateId, [&](ui::Dialog& picker) {
    EXPECT_EQ(picker.itemText(1170), "classpath");
    EXPECT_EQ(picker.itemText(1169), "/lib/a.jar");
    EXPECT_FALSE(picker.isItemEnabled(1169));
    picker.clickButton(1172);
  });
  // The blanks and quotes round the path are removed before it is appended, but the blank inside
  // the name stays.
  script->answerFiles({" \"/lib/my archive.jar\" "});
  script->onDialog(tpl::addPathComponents::templateId, [&](ui::Dialog& picker) {
    picker.clickButton(1171);
    EXPECT_FALSE(picker.hasEnded());  // the folder picker was cancelled
    // The picker is still open after the cancel, so the same button asks again and gets the second
    // folder answer. Its trailing "/" does not reach the list.
    picker.clickButton(1171);
  });
  script->answerFolder("");
  script->answerFolder(folder.string() + "/");
  script->onDialog(tpl::addPathComponents::templateId, [&](ui::Dialog& picker) { picker.clickButton(ui::IdCancel); });
  BoundDialog dialog;
  script->onDialog(tpl::sampleDialog::templateId, [&](ui::Dialog&) {
    dialog.showBindings();
    dialog.setText(102, "/lib/a.jar");
    dialog.addPathComponents(102, "classpath");
    EXPECT_EQ(dialog.itemText(102), "/lib/a.jar:/lib/my archive.jar");
    dialog.addPathComponents(102, "classpath");
    EXPECT_EQ(dialog.itemText(102), "/lib/a.jar:/lib/my archive.jar:" + folder.string());
    dialog.addPathComponents(102, "classpath");
    EXPECT_EQ(dialog.itemText(102), "/lib/a.jar:/lib/my archive.jar:" + folder.string());
    dialog.endDialog(ui::IdOk);
  });
  dialog.doModal();
  EXPECT_TRUE(script->unanswered().empty());
}

TEST(OptionDialog, ToolTipsComeFromItsTable) {
  run([&](BoundDialog& d) {
    EXPECT_TRUE(d.toolTipsEnabled());
    EXPECT_EQ(d.toolTipText(101), "The name");
    EXPECT_EQ(d.toolTipText(104), "A switch");
    EXPECT_EQ(d.toolTipText(102), "");
    const ToolTip others[] = {{102, "Other"}, {0, nullptr}};
    // The new table replaces the old one instead of adding to it, so 101 loses its tip.
    d.setToolTips(others);
    EXPECT_EQ(d.toolTipText(102), "Other");
    EXPECT_EQ(d.toolTipText(101), "");
    // A null table turns the tool tips off altogether.
    d.setToolTips(nullptr);
    EXPECT_FALSE(d.toolTipsEnabled());
  });
}

TEST(OptionDialog, ControlOperationsWorkOnTheControls) {
  run([&](BoundDialog& d) {
    d.setControlText(101, "a text long enough to scroll the field to its end when shown");
    EXPECT_EQ(d.itemText(101), "a text long enough to scroll the field to its end when shown");
    d.showControl(104, false);
    EXPECT_FALSE(d.isControlVisible(104));
    d.enableControl(102, false);
    EXPECT_FALSE(d.isItemEnabled(102));
    d.moveControl(113, {5, 6, 70, 30});
    EXPECT_EQ(d.controlRect(113), (ui::Rect{5, 6, 70, 30}));
    // With the dialog itself as the reference window, the result is in the same coordinates that
    // moveControl took.
    EXPECT_EQ(d.windowRectInClient(d, 113), (ui::Rect{5, 6, 70, 30}));
  });
}

}  // namespace
