#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "resources/templates/DocletOptionsPageIds.h"
#include "resources/templates/JavadocDialogIds.h"
#include "resources/templates/JavadocFilesPageIds.h"
#include "resources/templates/SourceFilesPageIds.h"
#include "settings/JavadocDlg.h"
#include "support/MachineJdks.h"
#include "support/ToolPanelCase.h"
#include "tools/Jdk.h"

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

// Whether any entry begins with the option.
bool hasOption(const Words& entries, const std::string& option) {
  return std::ranges::any_of(entries, [&option](const std::string& entry) { return entry.starts_with(option); });
}

// JDK 17 and the newer JDK refuse -bootclasspath and -extdirs for a source of 9 or later: a
// stored boot class path shows in the dialog, disabled, and stays off the command line, as
// -source does with a release. A tag's header with a blank reaches javadoc as one word.
TEST_F(ToolPanelJavadocTest, EachJdksJavadocDocumentsWithAReleaseATagWithABlankAndAStoredBootclasspath) {
  const std::string newer = testenv::newerJdk();
  std::vector<std::string> jdks{JdkTool::installedToolsFolder()};
  if (!newer.empty()) jdks.push_back(newer);
  testenv::writeFile(folder / "Tool.java",
                     "/** A tool.\n * @todo Give it a name. */\npublic class Tool {\n"
                     "  /** Makes one. */\n  public Tool() {}\n}\n");
  ASSERT_TRUE(sys::changeFolder(folder.string()));
  int run = 0;
  for (const std::string& tools : jdks)
    for (const char* release : {"", "11"}) {
      SCOPED_TRACE(tools + " release '" + release + "'");
      const fs::path docs = folder / ("docs" + std::to_string(++run));
      Settings& s = theSettings();
      s.JAVA_PATH = tools;
      s.JAVAC_RELEASE = release;
      s.BOOTPATH = "/opt/old jdk/rt.jar";
      s.JDOC_TAG.fromString("todo:a:\"To do\"");
      s.JDOC_DESTINATION = docs.string();
      Jdk::of(tools)->awaitTrial();

      const Words entries = ToolPanel::javadocEntries(JavadocDlg("Tool.java"));
      EXPECT_FALSE(hasOption(entries, "-bootclasspath"));
      EXPECT_EQ(hasOption(entries, "--release 11"), *release != 0);
      EXPECT_EQ(hasOption(entries, "-source"), false);
      EXPECT_EQ(std::ranges::count(entries, "-tag \"todo:a:To do\""), 1);

      bool bootclasspathEnabled = true, breakiteratorEnabled = false;
      std::string bootclasspathShown;
      onDialog<JavadocDlg>(dlg::templateId, [&](JavadocDlg& d) {
        OptionPage& files = *d.pageAt(dlg::javadocFilesPageIndex);
        bootclasspathEnabled = files.isItemEnabled(tpl::javadocFilesPage::bootclasspath);
        bootclasspathShown = files.itemText(tpl::javadocFilesPage::bootclasspath);
        breakiteratorEnabled =
            d.pageAt(dlg::docletOptionsPageIndex)->isItemEnabled(tpl::docletOptionsPage::jdocBreakiterator);
        d.pageAt(dlg::sourceFilesPageIndex)->typeText(tpl::sourceFilesPage::inputFiles, "Tool.java");
        d.clickButton(ui::IdOk);
      });
      panel.runJavadoc();
      EXPECT_FALSE(bootclasspathEnabled);
      EXPECT_EQ(bootclasspathShown, s.BOOTPATH);
      EXPECT_TRUE(breakiteratorEnabled);
      ASSERT_TRUE(fs::exists(docs / "Tool.html"));
      EXPECT_NE(testenv::readFile(docs / "Tool.html").find("To do"), std::string::npos);
    }
  if (newer.empty()) GTEST_SKIP() << testenv::noNewerJdk;
}

}  // namespace
