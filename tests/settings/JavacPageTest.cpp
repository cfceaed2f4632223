/*
 * Checks the javac settings page: its lists, edit boxes and warning switches, and how the chosen
 * JDK version rearranges them. Tests fill the process-wide settings, open the page through onPage,
 * act on it, store, and read the settings back. The version decides which warning switches are
 * visible and whether a source level may be chosen, and this happens on opening, on a new choice
 * and on showSettings. Lists are addressed by position; in the target and source lists position 0
 * is stored as an empty string, and a user-defined entry takes its value from an edit box.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/JavacPageIds.h"
#include "settings/JavacPage.h"
#include "settings/PageSettings.h"
#include "settings/Settings.h"
#include "settings/TagEntry.h"
#include "support/PageHost.h"
#include "support/TestEnv.h"

namespace id = tpl::javacPage;

namespace {

// The order counts: shownWarnings walks this array first and then the two older switches, and the
// tests compare whole vectors. The version test spells out the same order in a list of its own, so
// a change here has to be made there too.
constexpr int jdk15Warnings[] = {id::javacWarnConversion, id::javacWarnPath, id::javacWarnSerialize,
                                 id::javacWarnFinally, id::javacWarnSwitch};

class JavacPageTest : public ::testing::Test {
 protected:
  void SetUp() override { theSettings().resetAll(); }
  void TearDown() override { theSettings().resetAll(); }

  void onPage(const std::function<void()>& action) { host.run(*script, page, action); }

  // The warning switches that the page shows.
  std::vector<int> shownWarnings() {
    std::vector<int> shown;
    for (int warning : jdk15Warnings)
      if (page.isItemVisible(warning)) shown.push_back(warning);
    for (int warning : {id::javacNowarn, id::javacXswitchcheck})
      if (page.isItemVisible(warning)) shown.push_back(warning);
    return shown;
  }

  ui::testing::ScriptedUi script;
  PageHost host;
  JavacPage page{&host};
};

TEST_F(JavacPageTest, EveryBoundSettingIsShownAndStored) {
  pagesettings::setAgainstDefaults(id::templateId);
  // These three are lists of fixed choices, so the values that setAgainstDefaults gave them are
  // replaced by ones that have a known position to check.
  theSettings().JAVAC_TARGET_SPEC = "1.2";
  theSettings().JAVAC_SOURCEOPTION = "1.5";
  theSettings().JAVAC_MY_JDKVERSION = "1.5";
  onPage([&] {
    pagesettings::expectSwitchesShownThenTurnThem(page, id::templateId);
    EXPECT_EQ(page.itemText(id::javacDestination), "shown JAVAC_DESTINATION");
    EXPECT_EQ(page.itemText(id::javacJoption), "shown JAVAC_JOPTION");
    // Positions in the lists: "1.2" is 2 and "1.4" is 4 for the target, while "1.5" is 3 for the
    // source and 2 for the JDK version.
    EXPECT_EQ(page.curSel(id::javacTargetSpec), 2);
    EXPECT_EQ(page.curSel(id::javacSourceoption), 3);
    EXPECT_EQ(page.curSel(id::javacMyJdkversion), 2);
    page.typeText(id::javacDestination, "/classes");
    page.typeText(id::javacJoption, "-J-Xmx64m");
    page.chooseItem(id::javacTargetSpec, 4);
    page.storeSettings();
  });
  pagesettings::expectSwitchesAtDefaults(id::templateId);
  EXPECT_EQ(theSettings().JAVAC_DESTINATION, "/classes");
  EXPECT_EQ(theSettings().JAVAC_JOPTION, "-J-Xmx64m");
  EXPECT_EQ(theSettings().JAVAC_TARGET_SPEC, "1.4");
  EXPECT_EQ(theSettings().JAVAC_SOURCEOPTION, "1.5");
  EXPECT_EQ(theSettings().JAVAC_MY_JDKVERSION, "1.5");
}

TEST_F(JavacPageTest, TheJdkVersionArrangesTheWarningSwitches) {
  const std::vector<int> preJdk14 = {id::javacNowarn};
  const std::vector<int> jdk14 = {id::javacNowarn, id::javacXswitchcheck};
  const std::vector<int> jdk15(std::begin(jdk15Warnings), std::end(jdk15Warnings));
  // Traced for "Pre-1.4": just javacNowarn is visible, the source list is disabled and stands at
  // 0, and storing turns the "1.4" set below into an empty string. For "1.4" two switches are
  // visible and the source stays at 2, which is "1.4".
  struct Case {
    const char* stored;
    std::vector<int> shown;
    bool sourceKept;  // before 1.4 the source goes back to its default and cannot be chosen
  } cases[] = {
      {"Pre-1.4", preJdk14, false},
      {"", preJdk14, false},  // the default version
      {"1.4", jdk14, true},
      {"1.5", jdk15, true},
      {"9.9", {}, true},  // a version the list does not have shows no switch
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    theSettings().JAVAC_MY_JDKVERSION = c.stored;
    theSettings().JAVAC_SOURCEOPTION = "1.4";
    // A page of its own for each version, so no arrangement is left over from the case before.
    JavacPage shown(&host);
    host.run(*script, shown, [&] {
      std::vector<int> visible;
      for (int warning : {id::javacWarnConversion, id::javacWarnPath, id::javacWarnSerialize, id::javacWarnFinally,
                          id::javacWarnSwitch, id::javacNowarn, id::javacXswitchcheck})
        if (shown.isItemVisible(warning)) visible.push_back(warning);
      EXPECT_EQ(visible, c.shown);
      EXPECT_EQ(shown.isItemEnabled(id::javacSourceoption), c.sourceKept);
      EXPECT_EQ(shown.curSel(id::javacSourceoption), c.sourceKept ? 2 : 0);
      shown.storeSettings();
    });
    // Storing writes the reset as well, so opening the page under an old version and storing it is
    // enough to lose a chosen source level.
    EXPECT_EQ(theSettings().JAVAC_SOURCEOPTION, c.sourceKept ? "1.4" : "");
  }
}

TEST_F(JavacPageTest, ChoosingAVersionRearrangesTheSwitches) {
  theSettings().JAVAC_MY_JDKVERSION = "1.4";
  theSettings().JAVAC_SOURCEOPTION = "1.5";
  onPage([&] {
    // The two switches of 1.4 stand where the first two of 1.5 stand.
    EXPECT_EQ(page.itemRect(id::javacNowarn).top, page.itemRect(id::javacWarnConversion).top);
    EXPECT_EQ(page.itemRect(id::javacNowarn).left, page.itemRect(id::javacWarnConversion).left);
    EXPECT_EQ(page.itemRect(id::javacXswitchcheck).left, page.itemRect(id::javacWarnPath).left);

    page.chooseItem(id::javacMyJdkversion, 2);  // "JDK 1.5"
    EXPECT_EQ(shownWarnings(), std::vector<int>(std::begin(jdk15Warnings), std::end(jdk15Warnings)));
    EXPECT_TRUE(page.isItemEnabled(id::javacSourceoption));
    EXPECT_EQ(page.itemText(id::javacSourceoption), "1.5");

    page.chooseItem(id::javacMyJdkversion, 0);  // "Pre-JDK 1.4"
    EXPECT_EQ(shownWarnings(), std::vector<int>{id::javacNowarn});
    EXPECT_FALSE(page.isItemEnabled(id::javacSourceoption));
    EXPECT_EQ(page.itemText(id::javacSourceoption), "Default");
    EXPECT_FALSE(page.isItemEnabled(id::sourceOptionText));

    // Going back to 1.5 enables the list again but does not restore "1.5": passing through the
    // oldest version reset the source to its default, so an empty string is stored at the end.
    page.chooseItem(id::javacMyJdkversion, 2);
    EXPECT_TRUE(page.isItemEnabled(id::javacSourceoption));
    page.storeSettings();
  });
  EXPECT_EQ(theSettings().JAVAC_MY_JDKVERSION, "1.5");
  EXPECT_EQ(theSettings().JAVAC_SOURCEOPTION, "");
}

TEST_F(JavacPageTest, UserDefinedChoicesTakeTheEditBoxAndTypedListTextGivesWay) {
  // A value that is not in the list selects the user-defined entry, 6 here, and appears in the
  // edit box.
  theSettings().JAVAC_TARGET_SPEC = "9.9";
  theSettings().JAVAC_MY_JDKVERSION = "1.5";
  onPage([&] {
    EXPECT_EQ(page.curSel(id::javacTargetSpec), 6);
    EXPECT_EQ(page.itemText(id::targetOptionText), "9.9");
    EXPECT_TRUE(page.isItemEnabled(id::targetOptionText));
    EXPECT_FALSE(page.isItemEnabled(id::sourceOptionText));

    page.typeText(id::targetOptionText, "17");
    page.chooseItem(id::javacSourceoption, 4);  // "User-defined"
    EXPECT_TRUE(page.isItemEnabled(id::sourceOptionText));
    page.typeText(id::sourceOptionText, "11");
    // Text typed into a list's own field: the list shows its choice again.
    page.typeText(id::javacSourceoption, "1.4");
    EXPECT_EQ(page.itemText(id::javacSourceoption), "User-defined");
    page.storeSettings();
  });
  EXPECT_EQ(theSettings().JAVAC_TARGET_SPEC, "17");
  EXPECT_EQ(theSettings().JAVAC_SOURCEOPTION, "11");

  theSettings().JAVAC_TARGET_SPEC = "1.2";
  onPage([&] {
    page.chooseItem(id::javacTargetSpec, 0);  // "Default"
    EXPECT_FALSE(page.isItemEnabled(id::targetOptionText));
    page.typeText(id::javacTargetSpec, "nonsense");
    EXPECT_EQ(page.itemText(id::javacTargetSpec), "Default");
    page.storeSettings();
  });
  EXPECT_EQ(theSettings().JAVAC_TARGET_SPEC, "");
}

TEST_F(JavacPageTest, LoadedSettingsArrangeTheSwitchesAnew) {
  theSettings().JAVAC_MY_JDKVERSION = "Pre-1.4";
  onPage([&] {
    theSettings().JAVAC_MY_JDKVERSION = "1.5";
    theSettings().JAVAC_SOURCEOPTION = "1.4";
    // The settings changed behind the open page, which takes them up on this call. The new version
    // has to count for the source as well: judged by the old one, "1.4" would fall back to the
    // default.
    page.showSettings();
    EXPECT_EQ(shownWarnings(), std::vector<int>(std::begin(jdk15Warnings), std::end(jdk15Warnings)));
    EXPECT_TRUE(page.isItemEnabled(id::javacSourceoption));
    EXPECT_EQ(page.itemText(id::javacSourceoption), "1.4");
  });
}

TEST_F(JavacPageTest, BrowseReplacesTheDestination) {
  std::filesystem::path chosen = testenv::freshFolder("class files");
  theSettings().JAVAC_DESTINATION = "/old";
  onPage([&] {
    // One answer is queued for two clicks; the second finds none, which counts as a cancelled
    // dialog.
    script->answerFolder(chosen.string());
    page.clickButton(id::browseDestination);
    // A folder with a blank is one word of a command line.
    EXPECT_EQ(page.itemText(id::javacDestination), "\"" + chosen.string() + "\"");
    page.clickButton(id::browseDestination);  // cancelled: the field stays
    EXPECT_EQ(page.itemText(id::javacDestination), "\"" + chosen.string() + "\"");
  });
}

TEST_F(JavacPageTest, ToolTipsNameNoWindowsThings) {
  for (const ui::ControlRow& row : ui::findTemplate(id::templateId)->controls) {
    std::string tip = page.toolTipText(row.id);
    EXPECT_EQ(tip.find("Windows"), std::string::npos) << row.id << ": " << tip;
    if (row.id != ui::IdStatic) {
      EXPECT_FALSE(tip.empty()) << row.id;
    }
  }
}

}  // namespace
