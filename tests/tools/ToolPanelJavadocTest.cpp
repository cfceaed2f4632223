#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "resources/templates/JavadocDialogIds.h"
#include "resources/templates/SourceFilesPageIds.h"
#include "settings/JavadocDlg.h"
#include "support/ToolPanelCase.h"

namespace fs = std::filesystem;
namespace dlg = tpl::javadocDialog;
using Words = std::vector<std::string>;

namespace {

using ToolPanelJavadocTest = testenv::ToolPanelCase;

// Without any setting, javadoc gets the dialog's class path (".", as CLASSPATH is not taken from
// the environment), the source option's and the package list's entries, empty, and the list file.
TEST_F(ToolPanelJavadocTest, TheDefaultsGiveTheEmptyEntriesAndTheListFile) {
  JavadocDlg dialog("");
  ASSERT_TRUE(dialog.inputArgument().starts_with("@"));
  EXPECT_EQ(ToolPanel::javadocEntries(dialog), (Words{"javadoc", "-classpath .", "", "", dialog.inputArgument()}));
}

// Paths are one word each; texts the user types may hold several options and stand as typed;
// the tags keep their order.
TEST_F(ToolPanelJavadocTest, PathsAreQuotedTypedOptionsStandAndTagsKeepTheirOrder) {
  Settings& s = theSettings();
  s.JDOC_PRIVATE = 1;
  s.JDOC_JOPTION = "-J-Xmx64m -J-Dx=1";
  s.JDOC_DESTINATION = "/d/my docs";
  s.JDOC_WINDOWTITLE = "\"My API\"";
  s.JDOC_TAG.fromString("todo:a:Todo;fixme:a:Fixme");
  s.JDOC_TAGLETPATH = "/t/a b:/t/c";
  s.JDOC_PACKAGELIST = "demo demo.util";
  JavadocDlg dialog("");
  EXPECT_EQ(ToolPanel::javadocEntries(dialog),
            (Words{"javadoc", "-private", "-J-Xmx64m -J-Dx=1", "-classpath .", "-d \"/d/my docs\"",
                   "-windowtitle \"My API\"", "", "-tag todo:a:Todo", "-tag fixme:a:Fixme",
                   "-tagletpath \"/t/a b:/t/c\"", "demo demo.util", dialog.inputArgument()}));
}

TEST_F(ToolPanelJavadocTest, TwoSourcesGiveTheDocumentationAndTheFilesAreKeptForNextTime) {
  for (const char* name : {"A", "B"})
    testenv::writeFile(folder / (std::string(name) + ".java"),
                       std::string("/** The class ") + name + ". */\npublic class " + name + " {}\n");
  ASSERT_TRUE(sys::changeFolder(folder.string()));
  theSettings().JDOC_DESTINATION = (folder / "my docs").string();
  theSettings().JDOC_QUIET = 1;
  onDialog<JavadocDlg>(dlg::templateId, [](JavadocDlg& d) {
    d.pageAt(dlg::sourceFilesPageIndex)->typeText(tpl::sourceFilesPage::inputFiles, "A.java B.java");
    d.clickButton(ui::IdOk);
  });
  panel.runJavadoc();
  EXPECT_TRUE(fs::exists(folder / "my docs" / "index.html"));
  EXPECT_TRUE(fs::exists(folder / "my docs" / "B.html"));

  std::string shown;
  onDialog<JavadocDlg>(dlg::templateId, [&shown](JavadocDlg& d) {
    shown = d.pageAt(dlg::sourceFilesPageIndex)->itemText(tpl::sourceFilesPage::inputFiles);
    d.endDialog(ui::IdCancel);
  });
  panel.runJavadoc();
  EXPECT_EQ(shown, "A.java B.java");
}

}  // namespace
