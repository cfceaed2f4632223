/*
 * Runs the javadoc dialog under a scripted user interface and checks what its Run button leaves
 * behind. A test builds the dialog with an input text, run registers an action for the dialog's
 * template and starts the modal loop, and the action edits the pages and presses buttons.
 * Afterwards the test reads the stored settings and the dialog object, which still holds the
 * argument for javadoc, the list file and the paths of this run. One test hands that argument to
 * the real javadoc. Settings and current folder belong to the whole process, so the fixture puts
 * both back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/process/CommandLine.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "resources/templates/DocletFilesPageIds.h"
#include "resources/templates/JavadocDialogIds.h"
#include "resources/templates/JavadocFilesPageIds.h"
#include "resources/templates/JavadocOptionsPageIds.h"
#include "resources/templates/SourceFilesPageIds.h"
#include "settings/JavadocDlg.h"
#include "settings/Settings.h"
#include "settings/TagEntry.h"
#include "support/TestEnv.h"
#include "tools/JdkTool.h"
#include "util/TokenString.h"

namespace fs = std::filesystem;
namespace dlg = tpl::javadocDialog;
namespace files = tpl::javadocFilesPage;
namespace options = tpl::javadocOptionsPage;
namespace doclet = tpl::docletFilesPage;
namespace source = tpl::sourceFilesPage;

namespace {

class JavadocDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    theSettings().resetAll();
    // A run may move the process to another folder, as it does for a file found in the alternative
    // source path, and later tests must not start there.
    savedFolder_ = sys::currentFolder();
  }
  void TearDown() override {
    sys::changeFolder(savedFolder_);
    theSettings().resetAll();
  }

  // Runs the dialog with `input` and lets `action` act on it inside its modal run; the end code.
  int run(JavadocDlg& dialog, const std::function<void(JavadocDlg&)>& action) {
    // Registered before doModal, which does not return until the dialog has ended. The cast holds
    // as long as dialogs with this template are JavadocDlg objects.
    script->onDialog(dlg::templateId, [&](ui::Dialog& shown) { action(static_cast<JavadocDlg&>(shown)); });
    return dialog.doModal();
  }
  // Runs the dialog and presses "Run javadoc" at once.
  int runJavadoc(JavadocDlg& dialog) {
    return run(dialog, [](JavadocDlg& shown) { shown.clickButton(ui::IdOk); });
  }
  static std::string listed(const JavadocDlg& dialog) { return testenv::readFile(dialog.listFile().name().path()); }

  ui::testing::ScriptedUi script;
  std::string savedFolder_;
};

void writeSource(const fs::path& file, const std::string& name) {
  testenv::writeFile(file, "/** The class " + name + ". */\npublic class " + name +
                               " {\n  /** Does nothing. */\n"
                               "  public void run() {}\n}\n");
}

TEST_F(JavadocDlgTest, TwoFilesGoThroughTheListFileThatTheRealJavadocReads) {
  fs::path folder = testenv::freshFolder("javadoc two");
  writeSource(folder / "A.java", "A");
  writeSource(folder / "B.java", "B");
  ASSERT_TRUE(sys::changeFolder(folder.string()));
  JavadocDlg dialog("  A.java B.java");
  ASSERT_EQ(runJavadoc(dialog), ui::IdOk);
  EXPECT_EQ(listed(dialog), "A.java\nB.java\n");
  const std::string listPath = dialog.listFile().name().path();
  EXPECT_NE(fs::path(listPath).filename().string().find("Orvane_javadoc_list"), std::string::npos);
  struct stat status {};
  ASSERT_EQ(stat(listPath.c_str(), &status), 0);
  // The owner may read and write, others nothing; the mask drops the file type bits that stat
  // returns along with the permissions.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  // A leading "@" tells javadoc to read its arguments from the named file. The path is quoted
  // since the command line is split into words later.
  EXPECT_EQ(dialog.inputArgument(), "@" + proc::CommandLine::quote(listPath));

  // The argument as the command line carries it, read by javadoc itself.
  fs::path destination = folder / "my docs";
  std::vector<std::string> argv = {JdkTool::installedToolsFolder() + "javadoc", "-quiet", "-d", destination.string()};
  // split gets a whole command line, so a program name is put in front and then dropped, because
  // argv already starts with the full path.
  for (const std::string& word : proc::CommandLine::split("javadoc " + dialog.inputArgument()))
    if (word != "javadoc") argv.push_back(word);
  std::string output;
  EXPECT_EQ(testenv::run(argv, &output), 0) << output;
  EXPECT_TRUE(fs::exists(destination / "index.html")) << output;
  EXPECT_TRUE(fs::exists(destination / "B.html")) << output;
}

TEST_F(JavadocDlgTest, FilesThatTheListCannotNameArePassedDirectly) {
  fs::path folder = testenv::freshFolder("javadoc direct");
  writeSource(folder / "A.java", "A");
  ASSERT_TRUE(sys::changeFolder(folder.string()));
  struct Case {
    const char* input;
    const char* direct;
  };
  // One name that the list cannot carry sends the whole input directly, A.java included, though
  // that file exists. The words are divided by tabs, with one after the last; a name with an inner
  // blank keeps its quotes, while " spaced.java " loses its outer blanks and then needs none.
  const Case cases[] = {
      {"\"/x/my file.java\" A.java", "\"/x/my file.java\"\tA.java\t"},
      {"A.java \" spaced.java \"", "A.java\tspaced.java\t"},  // a missing file
      {"A.java Missing.java", "A.java\tMissing.java\t"},
  };
  for (const Case& c : cases) {
    JavadocDlg dialog(c.input);
    ASSERT_EQ(runJavadoc(dialog), ui::IdOk) << c.input;
    EXPECT_EQ(dialog.inputArgument(), c.direct) << c.input;
  }
}

TEST_F(JavadocDlgTest, AFileFoundOnlyInTheAlternativeSourcePathMakesItTheCurrentFolder) {
  fs::path sources = testenv::freshFolder("javadoc alt") / "my sources";
  fs::create_directories(sources);
  writeSource(sources / "C.java", "C");
  fs::path elsewhere = testenv::freshFolder("javadoc elsewhere");
  ASSERT_TRUE(sys::changeFolder(elsewhere.string()));
  theSettings().SOURCEPATH = "/configured/sources";
  JavadocDlg dialog("C.java");
  ASSERT_EQ(run(dialog,
                [&](JavadocDlg& shown) {
                  OptionPage& page = *shown.pageAt(dlg::javadocFilesPageIndex);
                  EXPECT_EQ(page.itemText(files::sourcepath), "/configured/sources");
                  page.typeText(files::sourcepath, sources.string());
                  shown.clickButton(ui::IdOk);
                }),
            ui::IdOk);
  EXPECT_EQ(listed(dialog), "C.java\n");
  // The list holds the bare "C.java", which is a relative name, so the process has to stand in the
  // folder that has the file.
  EXPECT_EQ(sys::currentFolder(), sources.string());
  EXPECT_EQ(dialog.sourcepath(), sources.string());
  EXPECT_EQ(theSettings().SOURCEPATH, "/configured/sources") << "the paths of a run are not settings";
}

// The dialog stays open on the source files page with the input field focused, for the user to
// name a file and run again.
TEST_F(JavadocDlgTest, NoInputFilesSaysSoAndKeepsTheDialogOpenAtTheField) {
  JavadocDlg dialog("   ");
  EXPECT_EQ(run(dialog,
                [&](JavadocDlg& shown) {
                  shown.selectPage(dlg::javadocOptionsPageIndex);
                  shown.clickButton(ui::IdOk);
                  EXPECT_FALSE(shown.hasEnded());
                  EXPECT_EQ(shown.tabCurSel(dlg::tabs), dlg::sourceFilesPageIndex);
                  EXPECT_TRUE(shown.pageAt(dlg::sourceFilesPageIndex)->isWindowVisible());
                  EXPECT_EQ(shown.pageAt(dlg::sourceFilesPageIndex)->focusedItem(), source::inputFiles);
                  shown.pageAt(dlg::sourceFilesPageIndex)->typeText(source::inputFiles, "A.java");
                  shown.clickButton(ui::IdOk);
                }),
            ui::IdOk);
  EXPECT_EQ(script->messages(), std::vector<std::string>{"No input files for javadoc selected."});
}

TEST_F(JavadocDlgTest, RunStoresThePagesAndTheJOptionWithItsPrefixCancelStoresNothing) {
  struct Case {
    const char* typed;
    const char* stored;
  };
  // Leading blanks go first, then "-J" is put in front unless it is there: "  Xmx128m" becomes
  // "Xmx128m" and is stored as "-JXmx128m". Blanks alone give an empty string, not a bare "-J".
  const Case cases[] = {{"  Xmx128m", "-JXmx128m"}, {"-J-Xmx64m", "-J-Xmx64m"}, {"   ", ""}};
  for (const Case& c : cases) {
    JavadocDlg dialog("A.java");
    run(dialog, [&](JavadocDlg& shown) {
      OptionPage& page = *shown.pageAt(dlg::javadocOptionsPageIndex);
      page.typeText(options::jdocJoption, c.typed);
      page.clickButton(options::jdocVerbose);
      shown.clickButton(ui::IdOk);
    });
    EXPECT_EQ(theSettings().JDOC_JOPTION, c.stored) << c.typed;
    EXPECT_EQ(theSettings().JDOC_VERBOSE, 1);
    // The click on jdocVerbose turns the box over. Without this reset the second case would open
    // with it on, turn it off and fail the check for 1.
    theSettings().resetAll();
  }

  JavadocDlg dialog("A.java");
  EXPECT_EQ(run(dialog,
                [](JavadocDlg& shown) {
                  shown.pageAt(dlg::javadocOptionsPageIndex)->typeText(options::jdocLocale, "de_DE");
                  shown.clickButton(ui::IdCancel);
                }),
            ui::IdCancel);
  EXPECT_EQ(theSettings().JDOC_LOCALE, "");
}

// With a project open, what Run stores goes to the project file; the user's configuration file
// stays as it was.
TEST_F(JavadocDlgTest, RunWithAProjectOpenStoresIntoTheProjectFile) {
  // Writes the file before a project is set, so there is a state to compare with that the run must
  // leave alone.
  theSettings().saveConfiguration();
  const fs::path project = testenv::freshFolder("javadoc project") / "Demo.jdp";
  // The settings own the project from here until another, or null, is set.
  theSettings().setCurrentProject(std::make_unique<ProjectContext>(project.string(), ProjectContext::Create));
  const std::string configuration = testenv::readFile(theSettings().configurationFile());
  JavadocDlg dialog("A.java");
  run(dialog, [](JavadocDlg& shown) {
    shown.pageAt(dlg::javadocOptionsPageIndex)->typeText(options::jdocLocale, "de_DE");
    shown.clickButton(ui::IdOk);
  });
  theSettings().setCurrentProject(nullptr);
  EXPECT_EQ(testenv::readFile(theSettings().configurationFile()), configuration);
  EXPECT_NE(testenv::readFile(project).find("JDOC_LOCALE  de_DE\n"), std::string::npos);
}

// Every javadoc setting appears on its page's control and comes back unchanged from a run.
TEST_F(JavadocDlgTest, EverySettingShowsOnItsPageAndRunKeepsIt) {
  // Without jdocPublic: the four boxes exclude each other, so with all of them at 1 the page would
  // show one and the run would store the others as 0.
  const int visibility[] = {options::jdocProtected, options::jdocPrivate, options::jdocPackage};
  std::vector<const TagEntry*> rows;
  // The catalogue ends with a row of kind End. Its rows point at the settings' own values, so
  // writing through text, number or object changes theSettings() directly.
  for (const TagEntry* row = theSettings().catalogue(); row->kind != ValueKind::End; ++row) {
    if (row->dialogId != dlg::templateId) continue;
    rows.push_back(row);
    // The J option keeps its prefix.
    if (row->kind == ValueKind::String) *row->text = std::string("-Jv ") + row->tag;
    // "];" stands for a ";" inside a token, so this text holds two tokens, "x;y" and the tag, and
    // the page has to keep the escape.
    if (row->kind == ValueKind::Stringable) row->object->fromString(std::string("x];y;") + row->tag);
    // Of the visibility boxes only "-public" can stay on.
    if (row->kind == ValueKind::OnOff && std::ranges::find(visibility, row->controlId) == std::end(visibility))
      *row->number = 1;
  }
  // Guards against the loops below passing on too few rows; a setting added to this dialog needs
  // the number raised.
  ASSERT_EQ(rows.size(), 50u);
  auto valuesOf = [&] {
    std::vector<std::string> values;
    for (const TagEntry* row : rows)
      values.push_back(row->kind == ValueKind::String       ? *row->text
                       : row->kind == ValueKind::Stringable ? row->object->toString()
                                                            : std::to_string(*row->number));
    return values;
  };
  const std::vector<std::string> stored = valuesOf();
  // The source files page is at 0. The other page ids follow one another from files::templateId,
  // so that id gives 1 and the next gives 2. The check of dialogId below catches a page whose id
  // breaks this rule.
  auto pageIndex = [](int pageId) { return pageId == source::templateId ? 0 : pageId - files::templateId + 1; };
  JavadocDlg dialog("A.java");
  run(dialog, [&](JavadocDlg& shown) {
    for (const TagEntry* row : rows) {
      OptionPage& page = *shown.pageAt(pageIndex(row->pageId));
      ASSERT_EQ(page.dialogId(), row->pageId) << row->tag;
      if (row->kind == ValueKind::String) {
        EXPECT_EQ(page.itemText(row->controlId), *row->text) << row->tag;
      } else if (row->kind == ValueKind::Stringable) {
        EXPECT_EQ(page.itemText(row->controlId), row->object->toString()) << row->tag;
      } else if (row->kind == ValueKind::OnOff) {
        EXPECT_EQ(page.isChecked(row->controlId), *row->number == 1) << row->tag;
      }
    }
    shown.clickButton(ui::IdOk);
  });
  EXPECT_EQ(valuesOf(), stored);
}

TEST_F(JavadocDlgTest, VisibilityBoxesExcludeEachOther) {
  // Settings with two boxes on cannot be shown as they are: the page opens with public checked
  // alone, and the run stores 0 for private.
  theSettings().JDOC_PUBLIC = 1;
  theSettings().JDOC_PRIVATE = 1;
  const int boxes[] = {options::jdocPublic, options::jdocProtected, options::jdocPrivate, options::jdocPackage};
  auto checked = [&](OptionPage& page) {
    std::vector<int> on;
    for (int box : boxes)
      if (page.isChecked(box)) on.push_back(box);
    return on;
  };
  JavadocDlg dialog("A.java");
  run(dialog, [&](JavadocDlg& shown) {
    OptionPage& page = *shown.pageAt(dlg::javadocOptionsPageIndex);
    EXPECT_EQ(checked(page), std::vector<int>{options::jdocPublic});
    page.clickButton(options::jdocPackage);
    EXPECT_EQ(checked(page), std::vector<int>{options::jdocPackage});
    page.clickButton(options::jdocPackage);  // unchecking leaves none
    EXPECT_EQ(checked(page), std::vector<int>{});
    page.clickButton(options::jdocPublic);
    shown.clickButton(ui::IdOk);
  });
  EXPECT_EQ(theSettings().JDOC_PUBLIC, 1);
  EXPECT_EQ(theSettings().JDOC_PRIVATE, 0);
}

TEST_F(JavadocDlgTest, InitialisesAlternativePathsFromTheSettingsAndClearsThem) {
  theSettings().BOOTPATH = "/boot/rt.jar";
  theSettings().EXTDIRS = "/ext";
  theSettings().CLASSPATH = ".:/lib/a.jar";
  JavadocDlg dialog("A.java");
  run(dialog, [&](JavadocDlg& shown) {
    OptionPage& page = *shown.pageAt(dlg::javadocFilesPageIndex);
    EXPECT_EQ(page.itemText(files::classpath), theSettings().effectiveClasspath());
    EXPECT_EQ(page.itemText(files::bootclasspath), "/boot/rt.jar");
    EXPECT_EQ(page.itemText(files::extdirs), "/ext");
    page.clickButton(files::clearBootclasspath);
    EXPECT_EQ(shown.pageAt(dlg::sourceFilesPageIndex)->itemText(source::inputFiles), "A.java");
    shown.clickButton(ui::IdOk);
  });
  // The cleared path counts for this run, while the setting keeps its value, as the last check
  // shows.
  EXPECT_EQ(dialog.bootclasspath(), "");
  EXPECT_EQ(dialog.extdirs(), "/ext");
  EXPECT_EQ(dialog.classpath(), ".:/lib/a.jar");
  EXPECT_EQ(theSettings().BOOTPATH, "/boot/rt.jar");
}

TEST_F(JavadocDlgTest, AddAppendsPickedFilesQuotedAndStartsWhereTheLastCameFrom) {
  JavadocDlg dialog("A.java");
  run(dialog, [&](JavadocDlg& shown) {
    OptionPage& page = *shown.pageAt(dlg::sourceFilesPageIndex);
    script->answerFiles({"/w/my src/X.java", "/w/my src/Y.java"});
    page.clickButton(source::addFile);
    EXPECT_EQ(page.itemText(source::inputFiles), "A.java\"/w/my src/X.java\" \"/w/my src/Y.java\" ");
    // An empty answer is a cancelled choice, yet the request is recorded, and its starting folder
    // is what a check below needs.
    script->answerFiles({});
    page.clickButton(source::addFile);
    ASSERT_EQ(script->fileRequests().size(), 2u);
    const ui::FileDialogOptions& first = script->fileRequests()[0];
    EXPECT_TRUE(first.multiple);
    EXPECT_EQ(first.initialName, "*.java");
    EXPECT_EQ(first.filter, "Java source files|*.java||");
    EXPECT_EQ(script->fileRequests()[1].initialFolder, "/w/my src/");
    page.clickButton(source::clearFiles);
    EXPECT_EQ(page.itemText(source::inputFiles), "");
  });
}

TEST_F(JavadocDlgTest, PickedDocletAndHelpFilesAreQuotedWhenTheyHoldABlank) {
  theSettings().JDOC_STYLESHEET = "/styles/site.css";
  JavadocDlg dialog("A.java");
  run(dialog, [&](JavadocDlg& shown) {
    OptionPage& paths = *shown.pageAt(dlg::javadocFilesPageIndex);
    script->answerFiles({"/d/my doclets/Doc.class"});
    paths.clickButton(files::browseDocletfile);
    // The picked path is divided: the folder goes to the doclet path, quoted for its blank, and
    // the bare file name to the field for the file. The next browse starts from that path with the
    // quotes taken off.
    EXPECT_EQ(paths.itemText(files::jdocDocletpath), "\"/d/my doclets\"");
    EXPECT_EQ(paths.itemText(files::jdocDocletfile), "Doc.class");
    script->answerFiles({"/d/Doc2.class"});
    paths.clickButton(files::browseDocletfile);
    EXPECT_EQ(script->fileRequests().back().initialFolder, "/d/my doclets");

    OptionPage& page = *shown.pageAt(dlg::docletFilesPageIndex);
    script->answerFiles({"/h/my help.html"});
    page.clickButton(doclet::browseHelpfile);
    // No help file is set yet, so the search starts in the stylesheet's folder, "/styles/".
    EXPECT_EQ(script->fileRequests().back().initialFolder, "/styles/") << "near the stylesheet";
    EXPECT_EQ(page.itemText(doclet::jdocHelpfile), "\"/h/my help.html\"");
    script->answerFiles({"/s/plain.css"});
    page.clickButton(doclet::browseStylesheet);
    EXPECT_EQ(script->fileRequests().back().initialFolder, "/styles/");
    EXPECT_EQ(page.itemText(doclet::jdocStylesheet), "/s/plain.css");
  });
}

TEST_F(JavadocDlgTest, AddedTagletsJoinTheListAndTheirFolderTheTagletPathOnce) {
  // Browsing for a taglet starts in the last folder of this path.
  theSettings().JDOC_TAGLETPATH = "/first:/stored/taglets";
  JavadocDlg dialog("A.java");
  run(dialog, [&](JavadocDlg& shown) {
    OptionPage& page = *shown.pageAt(dlg::docletFilesPageIndex);
    script->answerFiles({"/t/My Taglet.class"});
    page.clickButton(doclet::addTaglet);
    EXPECT_EQ(script->fileRequests().back().initialFolder, "/stored/taglets");
    script->answerFiles({"/t/Other.class"});
    page.clickButton(doclet::addTaglet);
    // The second pick came from /t again and adds no second folder. This one has a ";" in its
    // name, the character that separates tokens, so the list shows it as "T];3"; its folder has a
    // blank and is quoted in the path.
    script->answerFiles({"/my tags/T;3.class"});
    page.clickButton(doclet::addTaglet);
    EXPECT_EQ(page.itemText(doclet::jdocTaglet), "My Taglet;Other;T];3");
    EXPECT_EQ(page.itemText(doclet::jdocTagletpath), "/first:/stored/taglets:/t:\"/my tags\"");
    shown.clickButton(ui::IdOk);
  });
  // Read back as tokens, the three names are "My Taglet", "Other" and "T;3", with the escape gone.
  EXPECT_EQ(TokenString(theSettings().JDOC_TAGLET.toString()).count(), 3);
  EXPECT_EQ(TokenString(theSettings().JDOC_TAGLET.toString()).get(2), "T;3");
  EXPECT_EQ(theSettings().JDOC_TAGLETPATH, "/first:/stored/taglets:/t:\"/my tags\"");

  // Opens with the taglets stored above, so the fields have something to clear.
  JavadocDlg cleared("A.java");
  run(cleared, [&](JavadocDlg& shown) {
    OptionPage& page = *shown.pageAt(dlg::docletFilesPageIndex);
    page.clickButton(doclet::clearTaglets);
    page.clickButton(doclet::clearTagletpath);
    EXPECT_EQ(page.itemText(doclet::jdocTaglet), "");
    EXPECT_EQ(page.itemText(doclet::jdocTagletpath), "");
  });
}

}  // namespace
