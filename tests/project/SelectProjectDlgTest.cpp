/*
 * Plays the user of the project dialog through scripted handlers. Each test registers a handler
 * for the template id first, since doModal is what runs it, and then checks the exit code and
 * projectFile. What the dialog offers comes from state set up beforehand: the recorded recent
 * projects, the last project file in the settings and the project that is open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "project/SelectProjectDlg.h"
#include "resources/templates/SelectProjectIds.h"
#include "tests/project/ProjectFolderCase.h"

namespace {

namespace fs = std::filesystem;
namespace id = tpl::selectProject;
using Names = std::vector<std::string>;

using SelectProject = ProjectFolderCase;

TEST_F(SelectProject, OffersTheRecentProjectsInOrderWithTheLatestChosen) {
  SelectProjectDlg none;
  script->onDialog(id::templateId, [](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.count(id::recentProjects), 0);
    dialog.clickButton(ui::IdOk);
  });
  EXPECT_EQ(none.doModal(), ui::IdOk);
  EXPECT_EQ(none.projectFile(), "");

  // Recorded oldest first, so the expected list is the reverse, with three.jdp at index 0.
  for (const char* name : {"/p/one.jdp", "/p/two words.jdp", "/p/three.jdp"}) recordRecentProject(name);
  SelectProjectDlg latest;
  Names listed;
  script->onDialog(id::templateId, [&](ui::Dialog& dialog) {
    for (int i = 0; i < dialog.count(id::recentProjects); ++i) listed.push_back(dialog.stringAt(id::recentProjects, i));
    EXPECT_EQ(dialog.curSel(id::recentProjects), 0);
    dialog.clickButton(ui::IdOk);
  });
  EXPECT_EQ(latest.doModal(), ui::IdOk);
  EXPECT_EQ(listed, (Names{"/p/three.jdp", "/p/two words.jdp", "/p/one.jdp"}));
  EXPECT_EQ(latest.projectFile(), "/p/three.jdp");

  // Index 1 counts from the newest entry, which gives "/p/two words.jdp"; the space in the name
  // comes through without quotes.
  SelectProjectDlg other;
  script->onDialog(id::templateId, [](ui::Dialog& dialog) {
    dialog.chooseItem(id::recentProjects, 1);
    dialog.clickButton(ui::IdOk);
  });
  EXPECT_EQ(other.doModal(), ui::IdOk);
  EXPECT_EQ(other.projectFile(), "/p/two words.jdp");
  // The three recent projects are still recorded here, yet Cancel must leave projectFile empty.
  SelectProjectDlg cancelled;
  script->onDialog(id::templateId, [](ui::Dialog& dialog) { dialog.clickButton(ui::IdCancel); });
  EXPECT_EQ(cancelled.doModal(), ui::IdCancel);
  EXPECT_EQ(cancelled.projectFile(), "");
}

TEST_F(SelectProject, BrowseStartsInTheOpenProjectElseTheLastOneElseHome) {
  // Runs one fresh dialog per call, so it meets the settings as they are at that moment. The file
  // answer is queued before doModal because the handler clicks browse while doModal is running.
  auto browse = [&](const Names& answer) {
    SelectProjectDlg dialog;
    bool stayedOpen = false;
    script->onDialog(id::templateId, [&](ui::Dialog& d) {
      d.clickButton(id::browse);
      stayedOpen = !d.hasEnded();
      // A picked file ends the dialog within the browse click, so Cancel is needed only when it is
      // still open.
      if (stayedOpen) d.clickButton(ui::IdCancel);
    });
    script->answerFiles(answer);
    int code = dialog.doModal();
    return std::make_tuple(code, dialog.projectFile(), stayedOpen, script->fileRequests().back());
  };
  fs::path last = testenv::freshFolder("last one");
  // The setting holds the path in quotes, while the initial folder expected below has none.
  theSettings().LAST_PROJECT_FILE = "\"" + (last / "old.jdp").string() + "\"";
  auto [code, chosen, stayedOpen, request] = browse({(folder / "picked.jdp").string()});
  EXPECT_EQ(code, ui::IdOk);
  EXPECT_EQ(chosen, (folder / "picked.jdp").string());
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(request.initialFolder, last.string());
  EXPECT_EQ(request.filter, "JDK project files (*.jdp)|*.jdp||");
  EXPECT_EQ(request.initialName, "*.jdp");
  EXPECT_EQ(request.defaultExtension, "jdp");
  EXPECT_TRUE(request.mustExist);
  EXPECT_FALSE(request.save);

  // Cancelled: the dialog stays open.
  newProject("");
  // An empty answer means no file was picked. LAST_PROJECT_FILE still names the other folder, so
  // this also shows that the open project takes precedence.
  std::tie(code, chosen, stayedOpen, request) = browse({});
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(code, ui::IdCancel);
  EXPECT_EQ(request.initialFolder, folder.string());

  // The "gone" folder is never created, so with no open project either, the request falls back to
  // home.
  theSettings().setCurrentProject(nullptr);
  theSettings().LAST_PROJECT_FILE = "\"" + (last / "gone/old.jdp").string() + "\"";
  std::tie(code, chosen, stayedOpen, request) = browse({});
  EXPECT_EQ(request.initialFolder, (testenv::root() / "home").string());
}

// The association is read back by a fresh process: GIO here rereads the MIME database only now
// and then.
TEST_F(SelectProject, TheButtonMakesOrvaneTheProgramForProjectFiles) {
  script->onDialog(id::templateId, [](ui::Dialog& dialog) {
    dialog.clickButton(id::associate);
    dialog.clickButton(ui::IdCancel);
  });
  SelectProjectDlg().doModal();
  EXPECT_EQ(script->messages(), Names{});
  std::string output;
  EXPECT_EQ(testenv::run({"xdg-mime", "query", "default", "application/x-orvane-project"}, &output), 0);
  EXPECT_EQ(output, "orvane.desktop\n");
}

}  // namespace
