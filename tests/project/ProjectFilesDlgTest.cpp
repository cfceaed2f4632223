/*
 * Drives the dialog that chooses a project's files, and the folder walk that finds the sources it
 * can offer. A test fills the project folder, opens a project and calls run, which carries out the
 * test's steps inside the modal loop and returns how the dialog ended. The steps move entries
 * between the project's list and the list of other files. Such moves reach the project on OK,
 * while a newly created file joins it at once and leaves again on Cancel. Afterwards the tests
 * look at the project, its saved file and the messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "project/ProjectFilesDlg.h"
#include "project/ProjectFolderWalk.h"
#include "resources/templates/NewSourcefileIds.h"
#include "resources/templates/ProjectFilesIds.h"
#include "tests/project/ProjectFolderCase.h"

namespace {

namespace fs = std::filesystem;
namespace id = tpl::projectFiles;
using Names = std::vector<std::string>;

class ProjectFiles : public ProjectFolderCase {
 protected:
  // Runs the dialog with the action inside its modal loop; returns the end code.
  int run(ProjectContext& project, const std::function<void(ProjectFilesDlg&)>& action) {
    ProjectFilesDlg dialog(project);
    // The script passes a plain ui::Dialog, so the action gets the ProjectFilesDlg by reference
    // instead. Both outlive the handler, since doModal returns before run does.
    script->onDialog(id::templateId, [&](ui::Dialog&) { action(dialog); });
    return dialog.doModal();
  }
  // Adds to the selection and does not replace it, so several calls select several entries. A
  // failed ASSERT leaves just this helper, and the test's own steps go on.
  static void select(ui::Dialog& dialog, int list, const std::string& name) {
    int index = dialog.findStringExact(list, name);
    ASSERT_GE(index, 0) << name;
    dialog.setSel(list, index, true);
  }
  // Lets the new-file dialog create the file from its first template.
  void createWithNewFileDialog(const std::string& name) {
    // Call this before clicking createFile, because the new-file dialog opens during that click.
    // The name is captured by copy, since the handler runs after this function has returned.
    script->onDialog(tpl::newSourcefile::templateId, [name](ui::Dialog& dialog) {
      dialog.typeText(tpl::newSourcefile::fileName, name);
      dialog.clickButton(tpl::newSourcefile::create);
    });
  }
};

TEST_F(ProjectFiles, ListsTheFolderAndMovesFilesBothWaysIntoTheProject) {
  // "Other.JAVA" is here to show that the ending counts in other case too, and the ";" in a name
  // to show that it is not taken for a separator.
  for (const char* name : {"A.java", "semi;colon.java", "Other.JAVA", "page one.html", "old.htm", "notes.txt"})
    source(name);
  fs::create_directory(folder / "folder.java");
  ProjectContext& project = newProject("A.java");
  // The name is stored in quotes because of its blank, but the lists show it without them.
  project.htmlFile = "\"page one.html\"";
  int code = run(project, [&](ProjectFilesDlg& dialog) {
    // A folder, a text file and the project's own files are not offered.
    EXPECT_EQ(entries(dialog, id::projectList), (Names{"A.java", "page one.html"}));
    EXPECT_EQ(entries(dialog, id::otherList), (Names{"Other.JAVA", "old.htm", "semi;colon.java"}));
    EXPECT_FALSE(dialog.isChecked(id::multiMain));
    select(dialog, id::otherList, "semi;colon.java");
    select(dialog, id::otherList, "Other.JAVA");
    dialog.clickButton(id::addToProject);
    select(dialog, id::projectList, "A.java");
    select(dialog, id::projectList, "page one.html");
    dialog.clickButton(id::removeFromProject);
    EXPECT_EQ(entries(dialog, id::projectList), (Names{"Other.JAVA", "semi;colon.java"}));
    EXPECT_EQ(entries(dialog, id::otherList), (Names{"A.java", "old.htm", "page one.html"}));
    // What was moved is not selected in its new list.
    EXPECT_TRUE(dialog.selectedItems(id::otherList).empty());
    // A project can hold one HTML file. "page one.html" has just been taken out, so "old.htm" can
    // go in and OK is accepted.
    select(dialog, id::otherList, "old.htm");
    dialog.clickButton(id::addToProject);
    dialog.setChecked(id::multiMain, true);
    dialog.clickButton(ui::IdOk);
  });
  EXPECT_EQ(code, ui::IdOk);
  Names sources = sourceNames(project);
  std::sort(sources.begin(), sources.end());
  EXPECT_EQ(sources, (Names{"Other.JAVA", "semi;colon.java"}));
  // This name has no blank, so it is stored without quotes, unlike the one it replaces.
  EXPECT_EQ(project.htmlFile, "old.htm");
  EXPECT_TRUE(project.multiMain);
  EXPECT_EQ(script->messages(), Names{});

  // The ";" in a name survives the project file.
  project.save();
  // Opens the saved file anew, so the names compared next come from disk and not from the project
  // in memory.
  theSettings().setCurrentProject(std::make_unique<ProjectContext>(projectPath(), ProjectContext::Open));
  Names reread = sourceNames(*theSettings().currentProject());
  std::sort(reread.begin(), reread.end());
  EXPECT_EQ(reread, sources);
  EXPECT_NE(testenv::readFile(projectPath()).find("semi];colon.java"), std::string::npos);
}

// The sources of the folder's tree are offered by their paths from the project folder, without
// hidden folders, the class and javadoc destinations and other projects' folders; HTML files
// only from the project folder. A double click moves an entry to the other list.
TEST_F(ProjectFiles, ListsTheSourcesOfTheFoldersTree) {
  for (const char* path : {"Notes.java", "src/app/Main.java", "src/app/model/Item.java", "src/app/model/Book.java",
                           ".hidden/H.java", "out/app/O.java", "doc/D.java", "other/Other.java", "other/other.jdp",
                           "src/page.html", "page.html"}) {
    fs::create_directories((folder / path).parent_path());
    source(path);
  }
  // With these values out/app/O.java and doc/D.java are left out of the offer. Other.java is left
  // out for another reason: its folder holds a project file, other.jdp.
  theSettings().JAVAC_DESTINATION = "out";
  theSettings().JDOC_DESTINATION = "doc";
  ProjectContext& project = newProject("src/app/Main.java");
  const int code = run(project, [&](ProjectFilesDlg& dialog) {
    EXPECT_EQ(entries(dialog, id::projectList), (Names{"src/app/Main.java"}));
    EXPECT_EQ(entries(dialog, id::otherList),
              (Names{"Notes.java", "page.html", "src/app/model/Book.java", "src/app/model/Item.java"}));
    select(dialog, id::otherList, "src/app/model/Item.java");
    dialog.onCommand(id::otherList, ui::Notify::DoubleClicked);
    select(dialog, id::otherList, "src/app/model/Book.java");
    select(dialog, id::otherList, "Notes.java");
    dialog.clickButton(id::addToProject);
    select(dialog, id::projectList, "src/app/model/Book.java");
    // Book.java goes back alone: the entries that came over with it are not selected in their new
    // list.
    dialog.onCommand(id::projectList, ui::Notify::DoubleClicked);
    EXPECT_EQ(entries(dialog, id::otherList), (Names{"page.html", "src/app/model/Book.java"}));
    select(dialog, id::otherList, "src/app/model/Book.java");
    dialog.clickButton(id::addToProject);
    dialog.clickButton(ui::IdOk);
  });
  EXPECT_EQ(code, ui::IdOk);
  EXPECT_EQ(script->messages(), Names{});
  // Main.java was there from the start; Item.java, Notes.java and Book.java were added, the last
  // for a second time after its way back.
  EXPECT_EQ(project.sources().files().size(), 4u);

  // The project file keeps the paths; a file of the project folder by its name.
  project.save();
  std::string stored = testenv::readFile(projectPath());
  // Cuts the text down to the line of the sources, from the tag to the line break, so that other
  // settings can't affect the comparison.
  stored = stored.substr(stored.find("PROJECT_SOURCES  "));
  stored = stored.substr(0, stored.find('\n'));
  Names names;
  for (const auto& file : project.sources().files()) names.push_back(Filespec::relative(file->name().path(), folder));
  std::string joined;
  // The expected line follows the project's own order, whatever that is. Joining with a bare ";"
  // is enough, because none of these names holds a ";" or "]" that would need escaping.
  for (const std::string& name : names) joined += (joined.empty() ? "" : ";") + name;
  EXPECT_EQ(stored, "PROJECT_SOURCES  " + joined);
  theSettings().setCurrentProject(std::make_unique<ProjectContext>(projectPath(), ProjectContext::Open));
  Names reread;
  for (const auto& file : theSettings().currentProject()->sources().files())
    reread.push_back(Filespec::relative(file->name().path(), folder));
  EXPECT_EQ(reread, names);
  std::sort(reread.begin(), reread.end());
  // Sorted for the comparison, as the test does not fix the order in which the files were added.
  EXPECT_EQ(reread, (Names{"Notes.java", "src/app/Main.java", "src/app/model/Book.java", "src/app/model/Item.java"}));
}

TEST_F(ProjectFiles, TheWalkStopsAtTenThousandFiles) {
  fs::create_directories(folder / "many");
  // The "<=" writes one file more than the limit, the smallest number that makes the walk cut its
  // result short.
  for (std::size_t i = 0; i <= ProjectFolderWalk::maxFiles; ++i) source("many/F" + std::to_string(i) + ".java");
  // An empty project takes nothing out of the offer, so the dialog's list must show the full
  // limit.
  ProjectContext& project = newProject("");
  bool truncated = false;
  // truncated is set by the walk. It starts as false, so a true value afterwards can't be left
  // over from before.
  EXPECT_EQ(ProjectFolderWalk::javaFiles(project, truncated).size(), ProjectFolderWalk::maxFiles);
  EXPECT_TRUE(truncated);
  run(project, [&](ProjectFilesDlg& dialog) {
    EXPECT_EQ(dialog.count(id::otherList), static_cast<int>(ProjectFolderWalk::maxFiles));
    dialog.clickButton(ui::IdCancel);
  });
  // The folder was walked for the direct call and for the dialog, but the user is told once.
  EXPECT_EQ(script->messages(), Names{ProjectFolderWalk::tooManyMessage});
}

TEST_F(ProjectFiles, SelectAllAndNoneActOnBothListsAndAnUnreadableSourceIsCounted) {
  for (const char* name : {"A.java", "B.java", "C.java", "D.java"}) source(name);
  ProjectContext& project = newProject("A.java;B.java;C.java");
  // The files go after the project has been opened, so the project still lists them when the
  // dialog tries to read them.
  fs::remove(folder / "B.java");
  fs::remove(folder / "C.java");
  run(project, [&](ProjectFilesDlg& dialog) {
    EXPECT_EQ(entries(dialog, id::projectList), Names{"A.java"});
    dialog.clickButton(id::selectAll);
    EXPECT_EQ(dialog.selectedItems(id::projectList).size(), 1u);
    // One entry in each list: A.java on the project's side and D.java on the other, since B.java
    // and C.java are gone from the folder.
    EXPECT_EQ(dialog.selectedItems(id::otherList).size(), 1u);
    dialog.clickButton(id::selectNone);
    EXPECT_TRUE(dialog.selectedItems(id::projectList).empty());
    EXPECT_TRUE(dialog.selectedItems(id::otherList).empty());
    dialog.clickButton(ui::IdCancel);
  });
  // Both unreadable files are counted in one message, and they are not named.
  EXPECT_EQ(script->messages(), Names{"2 files belonging to the project could not be opened."});
  // Cancel without new files leaves the list as the project had it.
  EXPECT_EQ(sourceNames(project), (Names{"A.java", "B.java", "C.java"}));
}

TEST_F(ProjectFiles, AnOkThatIsRefusedKeepsTheDialogOpenAndTheProjectUnchanged) {
  for (const char* name : {"A.java", "B.java", "a.html", "b.htm"}) source(name);
  ProjectContext& project = newProject("A.java");
  project.htmlFile = "a.html";
  bool stayedOpen = false;
  run(project, [&](ProjectFilesDlg& dialog) {
    select(dialog, id::otherList, "b.htm");
    select(dialog, id::otherList, "B.java");
    dialog.clickButton(id::addToProject);
    // Puts the focus on the button first, so that finding it on the list later shows that the
    // refusal moved it there.
    dialog.setFocusTo(ui::IdOk);
    dialog.clickButton(ui::IdOk);
    // Has to be read inside the loop: once run returns, Cancel has ended the dialog and the answer
    // would say nothing about OK.
    stayedOpen = !dialog.hasEnded();
    // The list takes the focus with the entry in question selected.
    auto expectRefused = [&](const char* entry) {
      EXPECT_EQ(dialog.focusedItem(), id::projectList);
      const std::vector<int> selected = dialog.selectedItems(id::projectList);
      // The ASSERT leaves the lambda unless exactly one entry is selected, so selected[0] exists
      // when it is read.
      ASSERT_EQ(selected.size(), 1u);
      EXPECT_EQ(dialog.stringAt(id::projectList, selected[0]), entry);
    };
    // a.html was in the project first, so the entry in question is the HTML file that came second.
    expectRefused("b.htm");
    // A file gone in the meantime is named, and also keeps the dialog open.
    select(dialog, id::projectList, "b.htm");
    // With b.htm gone the first reason for a refusal is settled, and the next OK gets as far as
    // the missing file.
    dialog.clickButton(id::removeFromProject);
    // The file goes from disk while its entry stays in the project's list.
    fs::remove(folder / "B.java");
    dialog.setFocusTo(ui::IdOk);
    dialog.clickButton(ui::IdOk);
    stayedOpen = stayedOpen && !dialog.hasEnded();
    expectRefused("B.java");
    dialog.clickButton(ui::IdCancel);
  });
  EXPECT_TRUE(stayedOpen);
  const std::string gone = (folder / "B.java").string();
  ASSERT_EQ(script->messages().size(), 2u);
  EXPECT_EQ(script->messages()[0], "You can include only 1 html file in the project!");
  const std::string reason = "\nCan't open " + gone;
  // Checks that the message ends with the reason: the last place where it is found must be the
  // message's length less the reason's. The text before it is left open.
  EXPECT_EQ(script->messages()[1].rfind(reason), script->messages()[1].size() - reason.size()) << script->messages()[1];
  // B.java was in the dialog's list at both attempts, but neither a refused OK nor Cancel hands it
  // to the project.
  EXPECT_EQ(sourceNames(project), Names{"A.java"});
  EXPECT_EQ(project.htmlFile, "a.html");
}

TEST_F(ProjectFiles, ANewFileJoinsTheProjectAtOnceAndCancelTakesItOutAgain) {
  // The two cases differ in number, since the message has its own wording for one file and for
  // several.
  const struct {
    Names created;
    const char* message;  // after Cancel
  } cases[] = {
      {{"New.java"},
       "You have created 1 new project file. \nIt will remain in your project folder,\nalthough not as part of your "
       "project."},
      {{"New.java", "Page.html"},
       "You have created 2 new project files.\nThey will remain in your project folder,\nalthough not as part of "
       "your project."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.created.size());
    // A new folder for each case, so that New.java from the first round is not already there in
    // the second.
    folder = testenv::freshFolder("created");
    source("A.java");
    ProjectContext& project = newProject("A.java");
    script->clear();
    run(project, [&](ProjectFilesDlg& dialog) {
      // A folder with nothing else to offer leaves the right list empty.
      EXPECT_EQ(dialog.count(id::otherList), 0);
      // The user's moves stay when a file is created.
      select(dialog, id::projectList, "A.java");
      dialog.clickButton(id::removeFromProject);
      for (const std::string& name : c.created) {
        // Gives the script the answer for the dialog that the next click opens; in the other order
        // the new-file dialog would find none.
        createWithNewFileDialog(name);
        dialog.clickButton(id::createFile);
      }
      Names shown = c.created;
      std::sort(shown.begin(), shown.end());
      EXPECT_EQ(entries(dialog, id::projectList), shown);
      EXPECT_EQ(entries(dialog, id::otherList), Names{"A.java"});
      // The project and the dialog's lists differ at this point. A.java has been moved out in the
      // dialog but is still in the project, as moves wait for OK, while the created files are
      // already in it. In the second case the project's names are A.java, New.java and Page.html.
      Names expected{"A.java"};
      expected.insert(expected.end(), c.created.begin(), c.created.end());
      EXPECT_EQ(sourceNames(project), expected);
      dialog.clickButton(ui::IdCancel);
    });
    EXPECT_EQ(script->messages(), Names{c.message});
    EXPECT_EQ(sourceNames(project), Names{"A.java"});
    // Cancel takes the files out of the project but leaves them on disk, as the message says.
    for (const std::string& name : c.created) EXPECT_TRUE(fs::exists(folder / name)) << name;
  }
}

TEST_F(ProjectFiles, ANewFileStaysInTheProjectOnOkAndAnExistingSourceIsNotAddedTwice) {
  source("A.java");
  ProjectContext& project = newProject("A.java");
  int code = run(project, [&](ProjectFilesDlg& dialog) {
    script->answerYes();  // overwrite A.java
    createWithNewFileDialog("A.java");
    dialog.clickButton(id::createFile);
    createWithNewFileDialog("B.java");
    dialog.clickButton(id::createFile);
    // Creating A.java over the old one adds no second entry, as the project had it already; B.java
    // is new and joins.
    EXPECT_EQ(entries(dialog, id::projectList), (Names{"A.java", "B.java"}));
    dialog.clickButton(ui::IdOk);
  });
  EXPECT_EQ(code, ui::IdOk);
  EXPECT_EQ(sourceNames(project), (Names{"A.java", "B.java"}));
  EXPECT_EQ(script->messages(), Names{});
}

TEST_F(ProjectFiles, HelpOpensTheGuideAtTheProjectFiles) {
  fs::path guide = testenv::freshFolder("guide") / "usersguide.htm";
  testenv::writeFile(guide, "<html></html>");
  // Names the guide to be opened, so the test does not depend on an installed one.
  testenv::writeFile(configFile(), "HELPFILE  " + guide.string() + "\n");
  fs::path out = testenv::freshFolder("browser") / "args";
  // Registers a recorder as the program for HTML pages, which writes the arguments it gets to out.
  // "%u" stands for the address to open; it is added after the words are joined because a field
  // code must not stand inside a quoted word of an Exec line.
  standin::installDefaults({{"orvane-test-browser.desktop",
                             shell::joinExecWords({standin::recorder(), out.string()}) + " %u", "text/html"}});
  WinApp app;
  run(newProject(""), [](ProjectFilesDlg& dialog) {
    dialog.clickButton(id::help);
    dialog.clickButton(ui::IdCancel);
  });
  // The recorder runs as a process of its own and may write its file after the dialog has closed,
  // so the test waits for it.
  ASSERT_TRUE(standin::waitForFile(out));
  // The fragment after "#" leads to the section on project files, and the recorder must have
  // received the address as its one argument.
  EXPECT_EQ(standin::lines(out), Names{"file://" + guide.string() + "#projectfiles"});
}

}  // namespace
