/*
 * Runs settings pages against the global theSettings() object and checks how values pass between
 * its catalogue rows, the variables a page binds and the controls. Initialising a page fills the
 * bound variables, showBindings() copies them to the controls, and storeSettings() takes what the
 * controls hold back to the settings. The fixture puts small templates in front of the program's
 * own and sets known values first; the tests then act inside the modal run, because the controls
 * exist only from there on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/Templates.h"
#include "settings/OptionPage.h"
#include "settings/Settings.h"
#include "settings/TabbedDialog.h"

using ui::ControlKind;

namespace {

// Stand-ins for the javac and jdb pages of the settings dialog, with the real page ids and
// control ids, so that the pages bind rows of the real catalogue.
const ui::ControlRow javacRows[] = {
    {1026, ControlKind::CheckBox, "Debug tables (-g)", 7, 7, 100, 10},
    {1024, ControlKind::CheckBox, "Optimise (-O)", 7, 21, 100, 10},
    {1040, ControlKind::Edit, "", 7, 35, 200, 14},
    {1117, ControlKind::Edit, "", 7, 53, 200, 14},
    {1, ControlKind::DefPushButton, "OK", 157, 72, 50, 14},
};
const ui::DialogTemplate javacTemplate{145, "javac", 214, 92, javacRows};
const ui::ControlRow jdbRows[] = {
    {1125, ControlKind::CheckBox, "-launch", 7, 7, 100, 10},
    {1158, ControlKind::Edit, "", 7, 21, 200, 14},
};
const ui::DialogTemplate jdbTemplate{173, "jdb", 214, 42, jdbRows};
constexpr int tabbedId = 9311, tabsId = 9312;
const ui::ControlRow tabbedRows[] = {{tabsId, ControlKind::TabControl, "", 7, 7, 240, 130}};
const ui::DialogTemplate tabbedTemplate{tabbedId, "Settings", 254, 144, tabbedRows};

// Base is OptionDialog for a dialog that runs alone and OptionPage for a page inside a tabbed
// dialog, so both are tested with the same bindings.
template <typename Base>
class JavacPage : public Base {
 public:
  using Base::Base;
  bool onInitDialog() override {
    // The bindings have to be in place before the base initialises, since that step fills the
    // variables they point to.
    this->setBindings(bindings);
    return Base::onInitDialog();
  }
  // The binding table takes the addresses of these fields, so the page has to stay where it was
  // built while it runs.
  std::int32_t debug = 0, fast = 0;
  std::string destination;
  // JAVAC_JOPTION's control 1117 has no binding row.
  ControlBinding bindings[4] = {ControlBinding::onOff(1026, &debug), ControlBinding::onOff(1024, &fast),
                                ControlBinding::textOf(1040, &destination), ControlBinding::end()};
};

class JdbDialog : public OptionDialog {
 public:
  explicit JdbDialog(bool bindKeys) : OptionDialog(173, nullptr, nullptr, nullptr) {
    // An end marker in slot 1 cuts the table short after the launch binding. Control 1158 is still
    // in the template and can be typed into, but no row leads from it to a setting.
    if (!bindKeys) bindings[1] = ControlBinding::end();
  }
  bool onInitDialog() override {
    setBindings(bindings);
    return OptionDialog::onInitDialog();
  }
  std::int32_t launch = 0;
  FunctionKeys keys;
  ControlBinding bindings[3] = {ControlBinding::onOff(1125, &launch), ControlBinding::objectOf(1158, &keys),
                                ControlBinding::end()};
};

class SettingsPages : public ::testing::Test {
 protected:
  void SetUp() override {
    // Ahead of the program's templates, so that these are the ones found.
    std::vector<const ui::DialogTemplate*> all{&javacTemplate, &jdbTemplate, &tabbedTemplate};
    for (const ui::DialogTemplate* t : ui::installedTemplates()) all.push_back(t);
    templates = all;
    ui::installTemplates(templates);
    theSettings().resetAll();
    theSettings().JAVAC_DEBUG = 1;
    theSettings().JAVAC_DESTINATION = "/classes";
    theSettings().JAVAC_JOPTION = "-J-Xmx64m";
    theSettings().JAVA_PATH = "/jdk/bin/";
  }
  void TearDown() override {
    // The template list and the settings are global and outlive the fixture, so both are put back
    // for whatever test runs next.
    tpl::installTemplates();
    theSettings().resetAll();
  }
  // Runs the dialog with `action` inside its modal run.
  void run(ui::Dialog& dialog, const std::function<void()>& action) {
    // Registered before doModal(), which returns only once the dialog has ended. The lambda
    // borrows action and dialog by reference, which holds because it runs before this function
    // returns.
    script->onDialog(dialog.templateId(), [&](ui::Dialog&) {
      action();
      dialog.endDialog(ui::IdOk);
    });
    dialog.doModal();
  }

  std::vector<const ui::DialogTemplate*> templates;
  ui::testing::ScriptedUi script;
};

TEST_F(SettingsPages, PageShowsAndStoresJavacDebugAndDestination) {
  JavacPage<OptionDialog> page(145, nullptr, nullptr, nullptr);
  run(page, [&] {
    // Initialisation fills the bound variables but not yet the controls.
    EXPECT_EQ(page.debug, 1);
    EXPECT_EQ(page.destination, "/classes");
    EXPECT_EQ(page.itemText(1040), "");
    page.showBindings();
    EXPECT_TRUE(page.isChecked(1026));
    EXPECT_FALSE(page.isChecked(1024));
    EXPECT_EQ(page.itemText(1040), "/classes");
    EXPECT_EQ(page.itemText(1117), "");

    // showBindings() has checked the box, so this click clears it and 0 is the value stored.
    page.clickButton(1026);
    page.typeText(1040, "/out");
    page.typeText(1117, "-J-typed");
    page.storeSettings();
  });
  EXPECT_EQ(theSettings().JAVAC_DEBUG, 0);
  EXPECT_EQ(theSettings().JAVAC_DESTINATION, "/out");
  EXPECT_EQ(theSettings().JAVAC_JOPTION, "-J-Xmx64m");  // its control has no binding row
  EXPECT_EQ(theSettings().JAVA_PATH, "/jdk/bin/");      // a row of another page
}

TEST_F(SettingsPages, NothingIsStoredBeforeTheControlsExist) {
  JavacPage<OptionDialog> page(145, nullptr, nullptr, nullptr);
  // The page was never run, so its variables are still 0 and empty; storing them would turn
  // JAVAC_DEBUG off and wipe the destination.
  page.storeSettings();
  EXPECT_FALSE(page.isInitialised());
  EXPECT_EQ(theSettings().JAVAC_DEBUG, 1);
  EXPECT_EQ(theSettings().JAVAC_DESTINATION, "/classes");
}

TEST_F(SettingsPages, ObjectSettingsGoThroughTheirTextForm) {
  JdbDialog bound(true);
  run(bound, [&] {
    EXPECT_EQ(bound.keys.toString(), FunctionKeys::defaultText);
    EXPECT_TRUE(bound.launch);
    bound.showBindings();
    EXPECT_TRUE(bound.isChecked(1125));
    bound.typeText(1158, "a!b!c!d!e!f!g!h");
    bound.clickButton(1125);
    bound.storeSettings();
  });
  EXPECT_EQ(theSettings().FUNCTIONKEYS.toString(), "a!b!c!d!e!f!g!h");
  EXPECT_EQ(theSettings().JDB_LAUNCH, 0);

  // A text the value rejects gives its own fallback; a control without binding row stores nothing.
  JdbDialog rejecting(true);
  run(rejecting, [&] {
    // Seven groups where eight are needed. The default text is stored, not the "a!b!c!d!e!f!g!h"
    // that the first dialog left in the settings.
    rejecting.typeText(1158, "only!seven!groups!d!e!f!g");
    rejecting.storeSettings();
  });
  EXPECT_EQ(theSettings().FUNCTIONKEYS.toString(), FunctionKeys::defaultText);
  // Differs from both the default and the text typed below, so either of them being stored would
  // show.
  theSettings().FUNCTIONKEYS.fromString("1!2!3!4!5!6!7!8");
  JdbDialog unbound(false);
  run(unbound, [&] {
    unbound.typeText(1158, "a!b!c!d!e!f!g!h");
    unbound.storeSettings();
  });
  EXPECT_EQ(theSettings().FUNCTIONKEYS.toString(), "1!2!3!4!5!6!7!8");
}

TEST_F(SettingsPages, TabbedPagesShowTheirSettingsWhenCreated) {
  class Tabbed : public TabbedDialog {
   public:
    Tabbed() : TabbedDialog(tabbedId, tabsId, nullptr, nullptr, 0, nullptr) {
      // The javac member is already built here, because members are initialised before the
      // constructor body. The record with the null page ends the list.
      const PageRecord records[] = {{0, "javac", 145, &javac}, {0, nullptr, 0, nullptr}};
      addPages(records);
    }
    JavacPage<OptionPage> javac{145, nullptr, nullptr, this};
  } dialog;
  run(dialog, [&] {
    // No showBindings() call comes first, unlike in the dialog that runs alone: the tabbed dialog
    // fills a page's controls when it creates the page.
    EXPECT_EQ(dialog.javac.itemText(1040), "/classes");
    EXPECT_TRUE(dialog.javac.isChecked(1026));
    dialog.javac.typeText(1040, "/other");
    dialog.javac.storeSettings();
  });
  EXPECT_EQ(theSettings().JAVAC_DESTINATION, "/other");
}

}  // namespace
