/*
 * Checks what the user is told when settings can't be loaded or saved as asked: the javac warning,
 * the report of a bad catalogue row and the dialog that offers another configuration folder.
 * Dialog actions and folder answers are queued in the ScriptedUi before the settings call, because
 * the dialog runs inside that call, and the messages are compared afterwards. ORVANE_CFGDIR picks
 * the folder and belongs to the whole process, so what one test sets has to be gone before the
 * next.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/sys/Environment.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedInterface.h"
#include "settings/Settings.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;
using ui::testing::ScriptedUi;

namespace {

class SettingsMessages : public ::testing::Test {
 protected:
  void SetUp() override { folder = testenv::freshFolder("msg"); }
  // Also removes the value that the folder dialog itself puts into the variable, so no later test
  // inherits this test's folder.
  void TearDown() override { sys::unsetEnv("ORVANE_CFGDIR"); }
  // A configuration folder that cannot exist: a file stands where its parent should be.
  fs::path impossibleFolder(const std::string& name) {
    testenv::writeFile(folder / (name + ".file"), "x");
    return folder / (name + ".file") / "cfg";
  }

  fs::path folder;
  ScriptedUi script;
};

TEST_F(SettingsMessages, LoadWarnsAboutDebugWithOptimisation) {
  struct Case {
    const char* text;
    bool warned;
  } cases[] = {{"JAVAC_DEBUG  ON\nJAVAC_FASTCODE  ON\n", true},
               {"JAVAC_DEBUG  OFF\nJAVAC_FASTCODE  ON\n", false},
               {"JAVAC_DEBUG  ON\n", false}};
  for (const Case& c : cases) {
    // Messages pile up in the script, so without this the second case, which expects none, would
    // still see the warning of the first.
    script->clear();
    testenv::writeFile(folder / "load.cfg", c.text);
    Settings settings;
    Orvanefile file(Filespec((folder / "load.cfg").string()), Orvanefile::Read);
    // The warning doesn't count as a read problem: the status is clean for the warned case too.
    EXPECT_TRUE(settings.load(file).clean()) << c.text;
    std::vector<std::string> expected;
    if (c.warned)
      expected.push_back(
          "Javac settings:\n\nAs of JDK 1.2, you can combine -g and -O, but you may get surprising results,\n"
          "such as missing variables or relocated or missing code.");
    EXPECT_EQ(script->messages(), expected) << c.text;
  }
  Settings settings;
  Orvanefile missing(Filespec((folder / "none.cfg").string()), Orvanefile::Read);
  EXPECT_EQ(settings.load(missing).flags(), ReadStatus::NotOpened);
}

TEST_F(SettingsMessages, RowOfUnknownKindIsReportedAndStopsTheRead) {
  std::string text, first;
  const TagEntry rows[] = {TagEntry::string("FIRST", &first, nullptr, 0, 0, 0),
                           {"ODD", static_cast<ValueKind>(7), &text, nullptr, nullptr, nullptr, 0, 0, 0, 0},
                           TagEntry::end()};
  // Tags match without regard to case, and the report quotes both spellings, the file's "odd" and
  // the row's "ODD". The third line would set first to 2 if reading went on, so the 1 expected
  // below proves that it stopped at the second.
  testenv::writeFile(folder / "odd.cfg", "first  1\nodd  x\nFIRST  2\n");
  Orvanefile file(Filespec((folder / "odd.cfg").string()), Orvanefile::Read);
  EXPECT_EQ(TagTable(rows).read(file).flags(), ReadStatus::BadKind);
  EXPECT_EQ(first, "1");
  EXPECT_EQ(script->messages(), std::vector<std::string>{"Settings: Error processing tag \"odd\"/\"ODD\""});
}

TEST_F(SettingsMessages, UnwritableFolderOffersAnotherOne) {
  fs::path bad = impossibleFolder("a");
  sys::setEnv("ORVANE_CFGDIR", bad.string());
  Settings settings;
  settings.CLASSPATH = "/moved";
  fs::path good = testenv::freshFolder("good") / "my cfg";
  fs::create_directories(good);
  std::string caption, location, variable;
  // Button 1164 opens the folder picker, which takes the answer queued below; once a folder is
  // chosen, the write is tried again there.
  script->onDialog(183, [&](ui::Dialog& dialog) {
    caption = dialog.caption();
    location = dialog.itemText(1167);
    variable = dialog.itemText(1165);
    dialog.clickButton(1164);
  });
  script->answerFolder(good.string());
  settings.writeConfiguration();

  EXPECT_FALSE(caption.empty());
  EXPECT_EQ(location, "Orvane could not write configuration data to the default location:\n" +
                          (bad / "Orvanedefault.CFG").string());
  EXPECT_EQ(
      variable,
      "The new definition will be retained in the environment variable ORVANE_CFGDIR until Orvane is terminated.");
  // The choice travels through the environment variable, which is how the new Settings object
  // below finds the folder without being told.
  EXPECT_EQ(sys::getEnv("ORVANE_CFGDIR").value_or(""), good.string());
  EXPECT_EQ(settings.configurationFile(), (good / "Orvanedefault.CFG").string());
  Settings back;
  EXPECT_TRUE(back.readConfiguration().clean());
  EXPECT_EQ(back.CLASSPATH, "/moved");
  EXPECT_EQ(script->messages(),
            std::vector<std::string>{"The following environment variable definition has been created:\n\n"
                                     "ORVANE_CFGDIR=" +
                                     good.string() +
                                     "\n\nThis definition remains effective until you terminate Orvane."
                                     "\nUpdate your shell profile\nfor a permanent definition!"});
}

TEST_F(SettingsMessages, SecondFailureIsReportedAndTheCallEnds) {
  sys::setEnv("ORVANE_CFGDIR", impossibleFolder("a").string());
  Settings settings;
  // A folder that exists but never takes a file, even for root.
  fs::path worse = "/proc";
  script->onDialog(183, [](ui::Dialog& dialog) { dialog.clickButton(1164); });
  script->answerFolder(worse.string());
  settings.writeConfiguration();
  ASSERT_EQ(script->messages().size(), 1u);
  const std::string message = script->messages()[0];
  const std::string tail = "\nCan't save configuration data in " + (worse / "Orvanedefault.CFG").string();
  // A shorter message would make the unsigned subtraction below wrap round and substr() throw, so
  // the test stops here first. Just the end is compared; the text before it is left open.
  ASSERT_GT(message.size(), tail.size());
  EXPECT_EQ(message.substr(message.size() - tail.size()), tail);
}

TEST_F(SettingsMessages, CancelledLocationPassesTheFailureOn) {
  sys::setEnv("ORVANE_CFGDIR", impossibleFolder("a").string());
  Settings settings;
  // Cancel, and a folder picker that is cancelled, both leave the failure to the caller.
  script->onDialog(183, [](ui::Dialog& dialog) { dialog.clickButton(2); });
  EXPECT_THROW(settings.writeConfiguration(), Orvanefile::FileNotOpenE);
  script->onDialog(183, [](ui::Dialog& dialog) {
    dialog.clickButton(1164);  // the picker is cancelled: the dialog stays open
    EXPECT_FALSE(dialog.hasEnded());
    dialog.clickButton(2);
  });
  script->answerFolder("");
  EXPECT_THROW(settings.writeConfiguration(), Orvanefile::FileNotOpenE);
  EXPECT_TRUE(script->messages().empty());
  // Cancelling must leave the variable set; the check is for some value, not for which one.
  EXPECT_FALSE(sys::getEnv("ORVANE_CFGDIR").value_or("").empty());
  EXPECT_TRUE(script->unanswered().empty());
}

}  // namespace
