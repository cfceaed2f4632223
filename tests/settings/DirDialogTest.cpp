/*
 * Checks how the folder picker returns its choice, with quotes around a path that holds a blank
 * and empty text for a cancelled or missing folder, and how a folder is written as a list item.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/ui/ScriptedInterface.h"
#include "settings/DirDialog.h"
#include "support/TestEnv.h"

namespace {

TEST(DirDialog, QuotesFoldersWithBlanksAndKnowsItsRoots) {
  std::filesystem::path plain = testenv::freshFolder("plain");
  std::filesystem::path blank = testenv::freshFolder("with") / "a blank";
  std::filesystem::create_directories(blank);
  ui::testing::ScriptedUi script;
  // The answers are used up in this order, one for each picker shown.
  script->answerFolder(plain.string());
  script->answerFolder(blank.string());
  script->answerFolder("");
  script->answerFolder((plain / "gone").string());
  DirDialog picker(nullptr);
  EXPECT_EQ(picker.browse(DirDialog::NoRoot), plain.string());
  EXPECT_EQ(picker.browse(DirDialog::StartMenu), "\"" + blank.string() + "\"");
  EXPECT_EQ(picker.path(), "\"" + blank.string() + "\"");
  EXPECT_EQ(picker.browse(DirDialog::Desktop), "");  // cancelled
  EXPECT_EQ(picker.path(), "");
  EXPECT_EQ(picker.browse(DirDialog::NoRoot), "");
  EXPECT_EQ(picker.browse(99), "");
  std::vector<std::string> roots = script->texts(ui::testing::Record::Kind::FolderPicker);
  // Five calls of browse show four pickers: the unknown root 99 is refused with a message before
  // one opens.
  ASSERT_EQ(roots.size(), 4u);
  EXPECT_EQ(roots[0], "");
  EXPECT_EQ(roots[1], (testenv::root() / "home/.local/share/applications").string());
  EXPECT_FALSE(roots[2].empty());
  EXPECT_EQ(script->messages(),
            (std::vector<std::string>{"Can't access folder.", "Orvane V4.7a Internal error (DirDialog[1])"}));
}

TEST(DirDialog, ListItemsLoseTheTrailingSeparator) {
  EXPECT_EQ(DirDialog::listItem("/usr/lib/"), "/usr/lib");
  // The root folder is nothing but its separator, so it must keep it.
  EXPECT_EQ(DirDialog::listItem("/"), "/");
  // Here the separator stands inside the closing quote and still has to go.
  EXPECT_EQ(DirDialog::listItem("\"/opt/my jdk/\""), "\"/opt/my jdk\"");
  EXPECT_EQ(DirDialog::listItem("/opt/my jdk"), "\"/opt/my jdk\"");
}

}  // namespace
