/*
 * Checks how the subfolder dialog fills its list and builds its result string, using real folders
 * on disk and a scripted user. The constructor takes the base folder and rejects a bad one, so
 * errors show up before doModal.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sys/CurrentFolder.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/SelectSubdirectoryDlg.h"
#include "resources/templates/SelectSubdirectoryIds.h"
#include "support/TestEnv.h"

namespace {

namespace fs = std::filesystem;
namespace id = tpl::selectSubdirectory;

TEST(SelectSubdirectoryDlg, ListsTheSubfoldersAndGivesTheChosenInReverseOrder) {
  fs::path base = testenv::freshFolder("subdirs");
  for (const char* name : {"x", "y z", "w"}) fs::create_directories(base / name);
  testenv::writeFile(base / "file", "");
  // A link to a folder is listed like a folder, while the plain file is left out.
  fs::create_directory_symlink(base / "x", base / "link");
  ui::testing::ScriptedUi script;
  SelectSubdirectoryDlg dialog(base.string(), nullptr);
  // The constructor alone has already changed the current folder, before doModal runs.
  EXPECT_EQ(sys::currentFolder(), base.string());
  std::vector<std::string> listed;
  script->onDialog(id::templateId, [&](ui::Dialog& d) {
    for (int i = 0; i < d.count(id::folders); ++i) listed.push_back(d.stringAt(id::folders, i));
    d.setSel(id::folders, d.findStringExact(id::folders, "x"), true);
    // A name with a space is listed in quotes, so the lookup must include them.
    d.setSel(id::folders, d.findStringExact(id::folders, "\"y z\""), true);
    d.clickButton(ui::IdOk);
  });
  EXPECT_EQ(dialog.doModal(), ui::IdOk);
  // Sorted: the quote comes before the letters. The result runs from the last chosen to the first.
  EXPECT_EQ(listed, (std::vector<std::string>{"\"y z\"", "link", "w", "x"}));
  // The chosen rows are 0 and 3; row 3 comes first, and each name is followed by a space.
  EXPECT_EQ(dialog.result(), "x \"y z\" ");
}

TEST(SelectSubdirectoryDlg, AFolderWithoutSubfoldersOrThatIsMissing) {
  fs::path base = testenv::freshFolder("flat");
  testenv::writeFile(base / "only a file", "");
  ui::testing::ScriptedUi script;
  SelectSubdirectoryDlg flat(base.string(), nullptr);
  // No handler is registered: the dialog reports the message and returns IdCancel by itself.
  EXPECT_EQ(flat.doModal(), ui::IdCancel);
  EXPECT_EQ(script->messages(), std::vector<std::string>{"This folder has no subfolders."});
  EXPECT_EQ(flat.result(), "");
  EXPECT_THROW(SelectSubdirectoryDlg((base / "missing").string(), nullptr), SelectSubdirectoryDlg::NoSuchBasedirE);
  EXPECT_THROW(SelectSubdirectoryDlg((base / "only a file").string(), nullptr), SelectSubdirectoryDlg::NoSuchBasedirE);
}

}  // namespace
