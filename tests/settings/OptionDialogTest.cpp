#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/TemplateIds.h"
#include "settings/OptionDialog.h"
#include "settings/TagEntry.h"
#include "support/TestEnv.h"
#include "util/TokenString.h"

namespace {

// A stand-in catalogue of settings shown on the sample dialog.
struct Catalogue {
  std::string name = "from settings";
  std::string other = "other setting";
  std::int32_t flag = 1;
  std::int32_t count = 1;
  TokenString list{"a;b"};
  TokenString unbound{"kept"};
  std::string elsewhere = "another page";
  TagEntry rows[8] = {
      TagEntry::string("NAME", &name, "", tpl::SampleDialog, 0, 101),
      TagEntry::string("OTHER", &other, "", tpl::SampleDialog, 0, 102),
      TagEntry::onOff("FLAG", &flag, 0, tpl::SampleDialog, 0, 104),
      TagEntry::integer("COUNT", &count, 0, tpl::SampleDialog, 0, 105),
      TagEntry::stringable("LIST", &list, "", tpl::SampleDialog, 0, 108),
      TagEntry::stringable("UNBOUND", &unbound, "", tpl::SampleDialog, 0, 109),
      TagEntry::string("ELSEWHERE", &elsewhere, "", tpl::SampleGeneralPage, 0, 101),
      TagEntry::end(),
  };
  Catalogue() { OptionDialog::setCatalogue(rows); }
  ~Catalogue() { OptionDialog::setCatalogue(nullptr); }
};

const ToolTip tips[] = {{101, "The name"}, {104, "A switch"}, {0, nullptr}};

// The sample dialog with its controls bound to variables of its own.
class BoundDialog : public OptionDialog {
 public:
  BoundDialog() : OptionDialog(tpl::SampleDialog, tips, nullptr, nullptr) {}
  bool onInitDialog() override {
    setBindings(bindings);
    return OptionDialog::onInitDialog();
  }
  std::string name, other;
  std::int32_t flag = 0, count = 0;
  TokenString list;
  ControlBinding bindings[6] = {
      ControlBinding::textOf(101, &name),   ControlBinding::textOf(102, &other),
      ControlBinding::onOff(104, &flag),    ControlBinding::onOff(105, &count),
      ControlBinding::objectOf(108, &list), ControlBinding::end(),
  };
};

// Runs a fresh bound dialog with `action` inside its modal run.
void run(std::function<void(BoundDialog&)> action) {
  ui::testing::ScriptedUi script;
  BoundDialog dialog;
  script->onDialog(tpl::SampleDialog, [&](ui::Dialog&) {
    action(dialog);
    dialog.endDialog(ui::IdOk);
  });
  dialog.doModal();
}

TEST(OptionDialog, InitialisationFillsTheVariablesButNotTheControls) {
  Catalogue settings;
  run([&](BoundDialog& d) {
    EXPECT_TRUE(d.isInitialised());
    EXPECT_EQ(d.name, "from settings");
    EXPECT_EQ(d.flag, 1);
    EXPECT_EQ(d.count, 1);
    EXPECT_EQ(d.list.toString(), "a;b");
    EXPECT_EQ(d.itemText(101), "");
    EXPECT_FALSE(d.isChecked(104));

    d.showBindings();
    EXPECT_EQ(d.itemText(101), "from settings");
    EXPECT_EQ(d.itemText(102), "other setting");
    EXPECT_TRUE(d.isChecked(104));
    EXPECT_TRUE(d.isChecked(105));
    EXPECT_EQ(d.itemText(108), "");  // objects are not shown by the base

    // Once initialised, setting one variable shows them all.
    d.setItemText(101, "");
    d.setText(102, "changed");
    EXPECT_EQ(d.itemText(102), "changed");
    EXPECT_EQ(d.other, "changed");
  });
}

TEST(OptionDialog, SetTextKeepsWhatTheUserTypedElsewhere) {
  Catalogue settings;
  run([&](BoundDialog& d) {
    d.showBindings();
    d.typeText(102, "typed by the user");
    d.clickButton(104);  // unchecks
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
    d.getText(103, text);
    EXPECT_EQ(text, "unchanged");
  });
}

TEST(OptionDialog, StoreSettingsReadsBackAllButIntegers) {
  Catalogue settings;
  run([&](BoundDialog& d) {
    d.showBindings();
    d.typeText(101, "new name");
    d.clickButton(104);
    d.clickButton(106);  // takes the radio button 105 of COUNT off
    d.typeText(108, "x;y");
    d.storeSettings();
    EXPECT_EQ(settings.name, "new name");
    EXPECT_EQ(settings.flag, 0);
    EXPECT_EQ(settings.count, 1);  // shown, never stored
    EXPECT_EQ(settings.list.toString(), "x;y");
    EXPECT_EQ(settings.unbound.toString(), "kept");  // its control has no binding row
    EXPECT_EQ(settings.elsewhere, "another page");

    // An object that rejects the text gives the empty text.
    d.typeText(108, "bad]");
    std::string text = "before";
    d.getText(108, text);
    EXPECT_EQ(text, "");
    d.typeText(108, "p];q;r");
    d.getText(108, text);
    EXPECT_EQ(text, "p];q;r");
    EXPECT_EQ(d.list.count(), 2);
    std::int32_t number = 7;
    d.getCheck(104, number);
    EXPECT_EQ(number, 0);
  });
}

TEST(OptionDialog, StoresNothingBeforeTheControlsExist) {
  Catalogue settings;
  BoundDialog dialog;
  dialog.storeSettings();
  dialog.showBindings();
  dialog.storeBindings();
  EXPECT_EQ(settings.name, "from settings");
  EXPECT_FALSE(dialog.isInitialised());
}

TEST(OptionDialog, AppendToListJoinsWithTheSeparator) {
  Catalogue settings;
  run([&](BoundDialog& d) {
    d.showBindings();
    struct Case {
      const char* before;
      const char* addition;
      const char* after;
    };
    for (const Case& c : {Case{"", "/b", "/b"}, Case{"/a", "/b", "/a:/b"}, Case{"/a", "", "/a"}}) {
      d.setText(102, c.before);
      d.appendToList(102, c.addition);
      EXPECT_EQ(d.itemText(102), c.after);
      EXPECT_EQ(d.other, c.after);
    }
  });
}

TEST(OptionDialog, BrowseFolderIntoAppendsTheChosenFolder) {
  Catalogue settings;
  std::filesystem::path blank = testenv::freshFolder("browse") / "Program Files";
  std::filesystem::create_directories(blank / "X");
  ui::testing::ScriptedUi script;
  script->answerFolder((blank / "X").string());
  script->answerFolder("/");
  script->answerFolder((blank / "X/").string());
  script->answerFolder("");  // cancelled
  script->answerFolder((blank / "missing").string());
  BoundDialog dialog;
  script->onDialog(tpl::SampleDialog, [&](ui::Dialog&) {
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
    dialog.browseFolderInto(102);
    dialog.browseFolderInto(102);
    EXPECT_EQ(dialog.itemText(102), quoted);
    dialog.endDialog(ui::IdOk);
  });
  dialog.doModal();
  EXPECT_EQ(script->messages(), (std::vector<std::string>{"Can't access folder."}));
  EXPECT_TRUE(script->unanswered().empty());
}

TEST(OptionDialog, AddPathComponentsAppendsAFolderOrAnArchive) {
  Catalogue settings;
  std::filesystem::path folder = testenv::freshFolder("components") / "my libs";
  std::filesystem::create_directories(folder);
  ui::testing::ScriptedUi script;
  script->onDialog(tpl::AddPathComponents, [&](ui::Dialog& picker) {
    EXPECT_EQ(picker.itemText(1170), "classpath");
    EXPECT_EQ(picker.itemText(1169), "/lib/a.jar");
    EXPECT_FALSE(picker.isItemEnabled(1169));
    picker.clickButton(1172);
  });
  script->answerFiles({" \"/lib/my archive.jar\" "});
  script->onDialog(tpl::AddPathComponents, [&](ui::Dialog& picker) {
    picker.clickButton(1171);
    EXPECT_FALSE(picker.hasEnded());  // the folder picker was cancelled
    picker.clickButton(1171);
  });
  script->answerFolder("");
  script->answerFolder(folder.string());
  script->onDialog(tpl::AddPathComponents, [&](ui::Dialog& picker) { picker.clickButton(ui::IdCancel); });
  BoundDialog dialog;
  script->onDialog(tpl::SampleDialog, [&](ui::Dialog&) {
    dialog.showBindings();
    dialog.setText(102, "/lib/a.jar");
    dialog.addPathComponents(102, "classpath");
    EXPECT_EQ(dialog.itemText(102), "/lib/a.jar:\"/lib/my archive.jar\"");
    dialog.addPathComponents(102, "classpath");
    EXPECT_EQ(dialog.itemText(102), "/lib/a.jar:\"/lib/my archive.jar\":\"" + folder.string() + "\"");
    dialog.addPathComponents(102, "classpath");
    EXPECT_EQ(dialog.itemText(102), "/lib/a.jar:\"/lib/my archive.jar\":\"" + folder.string() + "\"");
    dialog.endDialog(ui::IdOk);
  });
  dialog.doModal();
  EXPECT_TRUE(script->unanswered().empty());
}

TEST(OptionDialog, ToolTipsComeFromItsTable) {
  Catalogue settings;
  run([&](BoundDialog& d) {
    EXPECT_TRUE(d.toolTipsEnabled());
    EXPECT_EQ(d.toolTipText(101), "The name");
    EXPECT_EQ(d.toolTipText(104), "A switch");
    EXPECT_EQ(d.toolTipText(102), "");
    const ToolTip others[] = {{102, "Other"}, {0, nullptr}};
    d.setToolTips(others);
    EXPECT_EQ(d.toolTipText(102), "Other");
    EXPECT_EQ(d.toolTipText(101), "");
    d.setToolTips(nullptr);
    EXPECT_FALSE(d.toolTipsEnabled());
  });
}

TEST(OptionDialog, ControlOperationsWorkOnTheControls) {
  Catalogue settings;
  run([&](BoundDialog& d) {
    d.setControlText(101, "a text long enough to scroll the field to its end when shown");
    EXPECT_EQ(d.itemText(101), "a text long enough to scroll the field to its end when shown");
    d.showControl(104, false);
    EXPECT_FALSE(d.isControlVisible(104));
    d.enableControl(102, false);
    EXPECT_FALSE(d.isItemEnabled(102));
    d.moveControl(113, {5, 6, 70, 30});
    EXPECT_EQ(d.controlRect(113), (ui::Rect{5, 6, 70, 30}));
    EXPECT_EQ(d.windowRectInClient(d, 113), (ui::Rect{5, 6, 70, 30}));
  });
}

}  // namespace
