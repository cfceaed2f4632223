/*
 * Drives the dialog that picks a project's main class through scripted user actions. It checks
 * which classes are listed, what the ways of closing the dialog leave in mainClass, and which
 * message comes when there is nothing to choose. A test writes sources into the project folder,
 * opens a project on them, gives the script an action for the dialog's template and then calls
 * doModal, so the action has to be in place before the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "project/ProjMainClassDlg.h"
#include "project/ProjectFilesDlg.h"
#include "resources/templates/ProjMainClassIds.h"
#include "resources/templates/ProjectFilesIds.h"
#include "tests/project/ProjectFolderCase.h"

namespace {

namespace id = tpl::projMainClass;
using Names = std::vector<std::string>;

// Helper has no main method but is still expected in the list, which is not narrowed to classes
// that can run.
const char* const helloSource =
    "package demo;\npublic class Hello {\n  public static void main(String[] a) {}\n}\nclass Helper {}\n";
const char* const utilSource = "package demo;\npublic class Util {\n  public static void main(String[] a) {}\n}\n";
// The interface must not show up beside Top in the list.
const char* const topSource = "public class Top {\n  public static void main(String[] a) {}\n}\ninterface Shape {}\n";

class MainClass : public ProjectFolderCase {
 protected:
  void SetUp() override {
    ProjectFolderCase::SetUp();
    source("Hello.java", helloSource);
    source("Util.java", utilSource);
  }
};

TEST_F(MainClass, WithMultiMainOnTheUserPicksAClassThatKeepsItsPackage) {
  ProjectContext& project = newProject("Hello.java;Util.java");
  // Two mains: the automatic choice gives up, so the user allows several in the files dialog.
  script->onDialog(tpl::projectFiles::templateId, [](ui::Dialog& dialog) {
    dialog.setChecked(tpl::projectFiles::multiMain, true);
    dialog.clickButton(ui::IdOk);
  });
  // This has to come before the class dialog: with two mains and multiMain off, that dialog shows
  // the conflict and cancels, as the last test checks.
  ASSERT_EQ(ProjectFilesDlg(project).doModal(), ui::IdOk);
  ASSERT_TRUE(project.multiMain);

  Names listed;
  script->onDialog(id::templateId, [&](ui::Dialog& dialog) {
    listed = entries(dialog, id::classes);
    dialog.setCurSel(id::classes, dialog.findStringExact(id::classes, "demo.Util"));
    dialog.clickButton(ui::IdOk);
  });
  EXPECT_EQ(ProjMainClassDlg(project).doModal(), ui::IdOk);
  // Classes only, each by the name that runs it.
  EXPECT_EQ(listed, (Names{"demo.Hello", "demo.Helper", "demo.Util"}));
  EXPECT_EQ(project.mainClass, "demo.Util");
  // A new analysis must not replace or clear the user's pick while multiMain is on.
  project.analyse();
  EXPECT_EQ(project.mainClass, "demo.Util");

  // A double click chooses too; Cancel and OK without a selection keep the choice.
  script->onDialog(id::templateId, [&](ui::Dialog& dialog) {
    dialog.setCurSel(id::classes, dialog.findStringExact(id::classes, "demo.Hello"));
    // The notification names no entry, so the selection has to be set before it is sent.
    dialog.onCommand(id::classes, ui::Notify::DoubleClicked);
  });
  EXPECT_EQ(ProjMainClassDlg(project).doModal(), ui::IdOk);
  EXPECT_EQ(project.mainClass, "demo.Hello");
  script->onDialog(id::templateId, [](ui::Dialog& dialog) {
    dialog.setCurSel(id::classes, 0);
    dialog.clickButton(ui::IdCancel);
  });
  EXPECT_EQ(ProjMainClassDlg(project).doModal(), ui::IdCancel);
  script->onDialog(id::templateId, [](ui::Dialog& dialog) {
    // An index of -1 takes the selection away; OK still ends the dialog with IdOk, and demo.Hello
    // stays.
    dialog.setCurSel(id::classes, -1);
    dialog.clickButton(ui::IdOk);
  });
  EXPECT_EQ(ProjMainClassDlg(project).doModal(), ui::IdOk);
  EXPECT_EQ(project.mainClass, "demo.Hello");
  EXPECT_EQ(script->messages(), Names{});
}

TEST_F(MainClass, AClassWithoutPackageIsListedByItsName) {
  source("Top.java", topSource);
  ProjectContext& project = newProject("Top.java");
  project.multiMain = 1;
  script->onDialog(id::templateId, [&](ui::Dialog& dialog) {
    EXPECT_EQ(entries(dialog, id::classes), Names{"Top"});
    dialog.setCurSel(id::classes, 0);
    dialog.clickButton(ui::IdOk);
  });
  EXPECT_EQ(ProjMainClassDlg(project).doModal(), ui::IdOk);
  EXPECT_EQ(project.mainClass, "Top");
}

TEST_F(MainClass, WhatLeavesNothingToChooseIsShownAndCancels) {
  source("Shape.java", "interface Shape {}\n");
  const struct {
    const char* sources;
    bool multiMain;
    const char* message;
  } cases[] = {
      {"Shape.java", true, "No classes defined in this project."},
      {"", true, "No classes defined in this project."},
      {"Hello.java;Util.java", false,
       "Files Util.java\nand Hello.java\nboth have \"public static void main\" methods.\n\nEdit source files "
       "to resolve conflict\nor switch to Orvane's fileview\nor press Files button and allow multiple classes with a "
       "main method."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sources);
    ProjectContext& project = newProject(c.sources);
    project.multiMain = c.multiMain;
    // Cleared after the project is opened, so that the messages compared below are the dialog's
    // own.
    script->clear();
    EXPECT_EQ(ProjMainClassDlg(project).doModal(), ui::IdCancel);
    EXPECT_EQ(script->messages(), Names{c.message});
    // No action was given for the dialog this time, and none may be missed: the message is all
    // that the user meets.
    EXPECT_EQ(script->unanswered(), Names{});
  }
}

}  // namespace
