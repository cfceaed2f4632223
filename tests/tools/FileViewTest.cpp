#include <gtest/gtest.h>

#include <filesystem>

#include "app/WinApp.h"
#include "javasrc/ClassFolder.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/ui/LayoutCheck.h"
#include "project/ProjectContext.h"
#include "resources/templates/CommandPanelIds.h"
#include "resources/templates/FileViewIds.h"
#include "resources/templates/ShortcutIds.h"
#include "settings/Settings.h"
#include "support/FakeJdk.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tests/tools/FileViewHost.h"
#include "tools/BatchLog.h"
#include "tools/CompileService.h"
#include "tools/ControlArrangement.h"
#include "tools/JUnit.h"
#include "tools/Jdk.h"
#include "tools/JdkTool.h"
#include "tools/TestResultsWindow.h"

namespace fs = std::filesystem;
using Kind = ui::testing::Record::Kind;
using Records = std::vector<ui::testing::Record>;

namespace {

namespace id = tpl::fileView;
namespace pageId = tpl::toolPage;
namespace barId = tpl::commandPanel;
namespace panelId = tpl::toolPanel;

class FileViewTest : public ::testing::Test {
 protected:
  FileViewTest() : folder(testenv::freshFolder("fileview")), workingFolder(sys::currentFolder()) {
    theSettings().resetAll();
    // resetAll leaves the file view's run targets alone.
    for (FileForSubprocess* entry :
         {&theSettings().FILEVIEW_SOURCE, &theSettings().FILEVIEW_CLASS, &theSettings().FILEVIEW_HTML}) {
      entry->clear(false);
      entry->setDefaultFolder("");
    }
  }
  ~FileViewTest() override {
    theSettings().resetAll();
    sys::changeFolder(workingFolder);
  }

  // The records of a kind, in order.
  std::vector<std::string> texts(Kind kind) { return script->texts(kind); }
  // What the program asked while the main window was open.
  Records asked() {
    Records records = script->records();
    std::erase(records, ui::testing::Record{Kind::Dialog, std::to_string(host.main.templateId())});
    return records;
  }

  WinApp app;
  ui::testing::ScriptedUi script;
  FileViewHost host;
  FileView& view = host.view;
  fs::path folder;
  // The file dialogs change the process's folder; the next test starts where this one did.
  std::string workingFolder;
};

// Browse remembers the last eight sources, newest first and each once, in the source field's
// drop-down and in the user's configuration; a project file never holds them.
TEST_F(FileViewTest, BrowseRemembersTheLastEightSourcesInTheUsersConfigurationOnly) {
  testenv::ScopedVariable configuration("ORVANE_CFGDIR", (folder / "cfg").string());
  fs::create_directories(folder / "cfg");
  Settings().writeConfiguration();
  std::vector<std::string> sources;
  for (int i = 0; i < 10; ++i) {
    sources.push_back((folder / ("S" + std::to_string(i) + ".java")).string());
    testenv::writeFile(sources.back(), "class S {}\n");
  }
  const std::vector<int> newestFirst = {3, 9, 8, 7, 6, 5, 4, 2};
  TokenString expected;
  for (int i : newestFirst) expected << sources[i];
  host.run(*script, [&] {
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 3}) {
      script->answerFiles({sources[i]});
      view.clickButton(id::browse);
    }
    ASSERT_EQ(view.count(id::source), 8);
    for (std::size_t i = 0; i < newestFirst.size(); ++i)
      EXPECT_EQ(view.stringAt(id::source, static_cast<int>(i)), sources[newestFirst[i]]);
    EXPECT_EQ(view.itemText(id::source), sources[3]);
    view.chooseItem(id::source, 1);
    EXPECT_EQ(view.itemText(id::source), sources[9]) << "a remembered source is one choice away";
  });
  Settings stored;
  ASSERT_TRUE(stored.readConfiguration().clean());
  EXPECT_EQ(stored.FILEVIEW_RECENT.toString(), expected.toString());
  EXPECT_EQ(theSettings().FILEVIEW_RECENT.toString(), expected.toString());

  const fs::path projectFile = folder / "demo.jdp";
  theSettings().setCurrentProject(std::make_unique<ProjectContext>(projectFile.string(), ProjectContext::Create));
  theSettings().currentProject()->save();
  const std::string written = testenv::readFile(projectFile);
  EXPECT_NE(written.find("\nFILEVIEW_RECENT  \n"), std::string::npos);
  EXPECT_EQ(written.find(sources[8]), std::string::npos) << "an older source of the list";
  EXPECT_EQ(theSettings().FILEVIEW_RECENT.toString(), expected.toString()) << "kept while the project is saved";
  theSettings().setCurrentProject(nullptr);
}

// Each arrangement shows its own bar and keeps the controls apart inside the main window.
TEST_F(FileViewTest, TheThreeArrangements) {
  host.run(*script, [&] {
    for (int code : {PanelLayout::Vertical, PanelLayout::Horizontal, PanelLayout::Flat}) {
      theSettings().PANEL_LAYOUT.set(code);
      view.applyArrangement();
      for (int bar : {PanelLayout::Vertical, PanelLayout::Horizontal, PanelLayout::Flat})
        EXPECT_EQ(view.bar(bar).isWindowVisible(), bar == code) << code << " " << bar;
      EXPECT_TRUE(ui::layoutProblems(view).empty()) << code << ": " << ui::layoutProblems(view).front();
      EXPECT_EQ(view.clientWidth(), host.main.clientWidth()) << code;
      EXPECT_FALSE(view.isItemVisible(panelId::placeholder)) << code;
      EXPECT_FALSE(view.page(pageId::utilitiesIndex).isItemVisible(pageId::field)) << code;
      EXPECT_EQ(host.main.caption(), "Orvane") << code;
      const ui::Rect tabs = view.itemRect(panelId::tabs), bar = view.bar(code).windowRect();
      const ui::Rect group = view.itemRect(panelId::sourceGroup);
      // The tab control holds the application page's field with 4 pixels to spare.
      ToolPage& application = view.page(pageId::applicationIndex);
      // The page's last button is Test, beside Run.
      const ui::Rect field = application.itemRect(pageId::field), right = application.itemRect(pageId::test);
      switch (code) {
        case PanelLayout::Vertical:
          EXPECT_EQ(bar.left, tabs.left);
          EXPECT_EQ(bar.top, tabs.bottom + 8);
          EXPECT_EQ(tabs.height(), application.windowRect().top + field.bottom + 4);
          break;
        case PanelLayout::Horizontal:
          EXPECT_EQ(tabs.left, view.itemRect(panelId::placeholder).right + 4);
          EXPECT_EQ(bar.left, tabs.right + 5);
          EXPECT_EQ(host.main.clientWidth(), bar.width() + tabs.width() + group.width() + 38);
          break;
        case PanelLayout::Flat:
          // One row: the source field level with the page buttons, the page field beside them.
          EXPECT_EQ(tabs.top, 2);
          EXPECT_EQ(group.left, 4);
          EXPECT_EQ(view.itemRect(id::source).left, 8);
          EXPECT_EQ(view.itemRect(id::newFile).top, view.rectInClient(application, pageId::right).top);
          EXPECT_EQ(field.left, right.right + 4);
          EXPECT_EQ(bar.left, tabs.right + 4);
          EXPECT_EQ(host.main.clientWidth(), bar.right + 8);
          break;
      }
    }
    // The switch stays off until there is a project view.
    for (int code : {PanelLayout::Vertical, PanelLayout::Horizontal, PanelLayout::Flat}) {
      EXPECT_EQ(view.bar(code).itemText(barId::switchView), "Projectview");
      EXPECT_FALSE(view.bar(code).isItemEnabled(barId::switchView));
    }
    EXPECT_EQ(view.page(pageId::utilitiesIndex).itemText(pageId::right), "Shortcut");
  });
}

// The utilities page's third button makes desktop shortcuts.
TEST_F(FileViewTest, ShortcutOpensTheShortcutDialog) {
  theSettings().FILEVIEW_TAB = pageId::utilitiesIndex;
  script->onDialog(tpl::shortcut::templateId, [](ui::Dialog& dialog) { dialog.endDialog(ui::IdCancel); });
  host.run(*script, [&] {
    ToolPage& utilities = view.page(pageId::utilitiesIndex);
    EXPECT_EQ(utilities.itemText(pageId::right), "Shortcut");
    ASSERT_TRUE(utilities.isItemEnabled(pageId::right));
    FileViewHost::press(utilities, pageId::right);
  });
  EXPECT_EQ(texts(Kind::Dialog), (std::vector<std::string>{std::to_string(tpl::mainPanel::templateId),
                                                           std::to_string(tpl::shortcut::templateId)}));
}

// The arrangement buttons of each bar lead to the two other arrangements, which are saved.
TEST_F(FileViewTest, TheArrangementButtons) {
  const struct Case {
    int from;
    int button;
    int to;
    const char* stored;
  } cases[] = {
      {PanelLayout::Vertical, barId::arrangeA, PanelLayout::Horizontal, "PANEL_LAYOUT  HORIZONTAL"},
      {PanelLayout::Vertical, barId::arrangeB, PanelLayout::Flat, "PANEL_LAYOUT  FLAT"},
      {PanelLayout::Horizontal, barId::arrangeA, PanelLayout::Vertical, "PANEL_LAYOUT  VERTICAL"},
      {PanelLayout::Horizontal, barId::arrangeB, PanelLayout::Flat, "PANEL_LAYOUT  FLAT"},
      {PanelLayout::Flat, barId::arrangeA, PanelLayout::Vertical, "PANEL_LAYOUT  VERTICAL"},
      {PanelLayout::Flat, barId::arrangeB, PanelLayout::Horizontal, "PANEL_LAYOUT  HORIZONTAL"},
  };
  host.run(*script, [&] {
    for (const Case& c : cases) {
      theSettings().PANEL_LAYOUT.set(c.from);
      view.applyArrangement();
      FileViewHost::press(view.bar(c.from), c.button);
      EXPECT_EQ(theSettings().PANEL_LAYOUT.code(), c.to) << c.from << " " << c.button;
      EXPECT_TRUE(view.bar(c.to).isWindowVisible()) << c.from << " " << c.button;
      EXPECT_NE(testenv::readFile(theSettings().configurationFile()).find(c.stored), std::string::npos) << c.stored;
    }
  });
  EXPECT_TRUE(asked().empty());
}

// A stored tab outside the pages shows the first page; its buttons do nothing until the user
// selects a tab.
TEST_F(FileViewTest, AStoredTabOutsideThePages) {
  theSettings().FILEVIEW_TAB = 5;
  host.run(*script, [&] {
    EXPECT_TRUE(view.page(pageId::applicationIndex).isWindowVisible());
    EXPECT_FALSE(view.page(pageId::appletIndex).isWindowVisible());
    for (int button : {pageId::left, pageId::middle, pageId::right})
      FileViewHost::press(view.page(pageId::applicationIndex), button);
    EXPECT_TRUE(asked().empty());
    view.chooseItem(panelId::tabs, pageId::appletIndex);
    EXPECT_EQ(theSettings().FILEVIEW_TAB, pageId::appletIndex);
    EXPECT_TRUE(view.page(pageId::appletIndex).isWindowVisible());
    EXPECT_FALSE(view.page(pageId::applicationIndex).isWindowVisible());
  });
}

// Without a usable file each command asks for one; Cancel gives its message. The dialog starts
// in the folder that the field names, else in the entry's default folder, listing the filter's
// first pattern.
TEST_F(FileViewTest, CommandsWithoutAFile) {
  const fs::path defaults = folder / "defaults", typed = folder / "typed folder";
  fs::create_directories(defaults);
  fs::create_directories(typed);
  const struct Case {
    const char* what;
    int tab;
    int button;
    std::string field;
    const char* filter;
    const char* pattern;
    std::string startFolder;
    const char* message;
  } cases[] = {
      {"java on blanks", pageId::applicationIndex, pageId::right, "   ", FileView::classFilter, "*.CLASS",
       defaults.string(), "No known .class file"},
      {"jdb on a folder", pageId::applicationIndex, pageId::middle, "\"" + typed.string() + "\"", FileView::classFilter,
       "*.CLASS", typed.string(), "No known .class file"},
      {"appletviewer on a missing file", pageId::appletIndex, pageId::right, (folder / "gone.html").string(),
       FileView::htmlFilter, "*.htm*", defaults.string(), "no htm* file known"},
      {"appletdebug on nothing", pageId::appletIndex, pageId::middle, "", FileView::htmlFilter, "*.htm*",
       defaults.string(), "no htm* file known"},
      {"javac on nothing", -1, id::javac, "", FileView::sourceFilter, "*.JAVA", defaults.string(),
       "No .java file known."},
  };
  for (FileForSubprocess* entry :
       {&theSettings().FILEVIEW_SOURCE, &theSettings().FILEVIEW_CLASS, &theSettings().FILEVIEW_HTML})
    entry->setDefaultFolder(defaults.string());
  host.run(*script, [&] {
    for (const Case& c : cases) {
      script->clear();
      script->answerFiles({});
      if (c.tab < 0) {
        view.typeText(id::source, c.field);
        FileViewHost::press(view, c.button);
      } else {
        view.chooseItem(panelId::tabs, c.tab);
        view.page(c.tab).typeText(pageId::field, c.field);
        FileViewHost::press(view.page(c.tab), c.button);
      }
      EXPECT_EQ(script->records(), (Records{{Kind::FileDialog, c.filter}, {Kind::Message, c.message}})) << c.what;
      ASSERT_EQ(script->fileRequests().size(), 1u) << c.what;
      EXPECT_EQ(script->fileRequests().front().initialFolder, c.startFolder) << c.what;
      EXPECT_EQ(script->fileRequests().front().initialName, c.pattern) << c.what;
    }
  });
}

// Browse starts in the default folder, else where the entry's file is; the chosen file shows in
// the field.
TEST_F(FileViewTest, BrowseStartsWhereTheFileIs) {
  const fs::path classes = folder / "classes", chosen = folder / "Other.class";
  fs::create_directories(classes);
  testenv::writeFile(classes / "A.class", "");
  testenv::writeFile(chosen, "");
  theSettings().FILEVIEW_CLASS.setPath((classes / "A.class").string());
  theSettings().FILEVIEW_HTML.setPath((folder / "before.html").string());
  theSettings().FILEVIEW_HTML.setPath((folder / "gone" / "a.html").string());
  theSettings().FILEVIEW_HTML.setDefaultFolder((folder / "gone").string());
  script->answerFiles({chosen.string()});
  script->answerFiles({});
  host.run(*script, [&] {
    FileViewHost::press(view.page(pageId::applicationIndex), pageId::left);
    EXPECT_EQ(view.page(pageId::applicationIndex).itemText(pageId::field), chosen.string());
    view.chooseItem(panelId::tabs, pageId::appletIndex);
    FileViewHost::press(view.page(pageId::appletIndex), pageId::left);
  });
  EXPECT_EQ(theSettings().FILEVIEW_CLASS.name().path(), chosen.string());
  ASSERT_EQ(script->fileRequests().size(), 2u);
  EXPECT_EQ(script->fileRequests()[0].initialFolder, classes.string() + "/");
  // Neither the default folder nor the file's folder exists: the previous file's folder.
  EXPECT_EQ(script->fileRequests()[1].initialFolder, folder.string() + "/");
  EXPECT_TRUE(texts(Kind::Message).empty());
}

// Edit with an empty field offers a new file; cancelled, nothing happens.
TEST_F(FileViewTest, EditWithAnEmptyFieldCancelled) {
  theSettings().FILEVIEW_SOURCE.setDefaultFolder(folder.string());
  script->onDialog(193, [](ui::Dialog& dialog) { dialog.endDialog(ui::IdCancel); });
  host.run(*script, [&] {
    view.typeText(id::source, "  ");
    FileViewHost::press(view, id::edit);
  });
  EXPECT_TRUE(texts(Kind::Message).empty());
  EXPECT_TRUE(texts(Kind::FileDialog).empty());
  EXPECT_EQ(theSettings().FILEVIEW_SOURCE.defaultFolder(), folder.string());
  EXPECT_TRUE(theSettings().FILEVIEW_CLASS.defaultFolder().empty());
}

// Edit on a missing file with the file dialog cancelled: the editor starts without a file, and
// the source and class dialogs then start in the typed file's folder.
TEST_F(FileViewTest, EditOnAMissingFileCancelled) {
  theSettings().EDITOR_NOTEPAD = 0;
  theSettings().EDITOR_TARGET = "/bin/true";
  const std::string missing = (folder / "src" / "Missing.java").string();
  script->answerFiles({});
  host.run(*script, [&] {
    view.typeText(id::source, missing);
    FileViewHost::press(view, id::edit);
  });
  EXPECT_EQ(texts(Kind::FileDialog), std::vector<std::string>{FileView::sourceFilter});
  EXPECT_TRUE(texts(Kind::Message).empty());
  EXPECT_EQ(theSettings().FILEVIEW_SOURCE.defaultFolder(), (folder / "src").string() + "/");
  EXPECT_EQ(theSettings().FILEVIEW_CLASS.defaultFolder(), (folder / "src").string() + "/");
}

// A source chosen with Browse readies javac in its folder for the compile to come.
TEST_F(FileViewTest, ChoosingASourceReadiesJavacInItsFolder) {
  theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
  const fs::path source = folder / "src" / "Hello.java";
  fs::create_directories(source.parent_path());
  testenv::writeFile(source, "class Hello {}\n");
  script->answerFiles({source.string()});
  host.run(*script, [&] { FileViewHost::press(view, id::browse); });
  const int service = app.compileService().pid();
  ASSERT_GT(service, 0);
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(service) + "/cwd"), source.parent_path());
}

// javac on a real source: the class file appears, no log shows, and the class file's
// dialog then starts in the source's folder.
TEST_F(FileViewTest, CompileARealSource) {
  theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
  theSettings().JAVAC_SOUND_ONSUCCESS = 1;
  theSettings().JAVAC_SOUND_ONERROR = 1;
  const fs::path source = folder / "Hello.java";
  testenv::writeFile(source,
                     "public class Hello { public static void main(String[] a) { System.out.println(\"Hello\"); } }\n");
  host.run(*script, [&] {
    view.typeText(id::source, source.string());
    FileViewHost::press(view, id::javac);
  });
  EXPECT_TRUE(fs::exists(folder / "Hello.class"));
  // The success sound and no log; a progress window may have shown meanwhile.
  EXPECT_EQ(texts(Kind::Beep), std::vector<std::string>{"information"});
  EXPECT_TRUE(texts(Kind::Message).empty());
  EXPECT_EQ(theSettings().FILEVIEW_CLASS.defaultFolder(), folder.string() + "/");
}

// A source whose name is no UTF-8 shows as its display name and stays as its bytes; javac,
// which cannot open it, is not started, and the message names the file.
TEST_F(FileViewTest, ASourceNameThatIsNoUtf8ShowsItsDisplayNameAndCannotCompile) {
  theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
  const std::string bytes = (folder / "Caf\xe9.java").string(), shown = (folder / "Caf\uFFFD.java").string();
  testenv::writeFile(bytes, "public class Caf {}\n");
  theSettings().FILEVIEW_SOURCE.setPath(bytes);
  std::string field;
  host.run(*script, [&] {
    field = view.itemText(id::source);
    FileViewHost::press(view, id::javac);
    FileViewHost::press(view.bar(PanelLayout::Vertical), barId::exit);
  });
  EXPECT_EQ(field, shown);
  EXPECT_EQ(texts(Kind::Message),
            std::vector<std::string>{shown + "\nThe name of this file is not UTF-8 text, so javac cannot "
                                             "open it.\nRename the file to compile it."});
  EXPECT_TRUE(script->fileRequests().empty());
  EXPECT_EQ(theSettings().FILEVIEW_SOURCE.name().path(), bytes);
}

// Test with a test class in a package: by the source field it is compiled (against JUnit) and
// run; by the class field the class file's own name is run, in its package root.
TEST_F(FileViewTest, TestRunsTheTestClassOfTheSourceOrOfTheClassField) {
  if (!fs::exists(JUnit::debianJar)) GTEST_SKIP() << "Debian's junit5 is not installed";
  theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
  const fs::path source = folder / "src" / "demo" / "ChecksTest.java";
  fs::create_directories(source.parent_path());
  testenv::writeFile(source,
                     "package demo;\n"
                     "import org.junit.jupiter.api.Test;\n"
                     "import static org.junit.jupiter.api.Assertions.*;\n"
                     "class ChecksTest {\n"
                     "    @Test void holds() { assertTrue(true); }\n"
                     "    @Test void breaks() { assertEquals(\"a\", \"b\"); }\n"
                     "}\n");
  testenv::backdate(source, 10);
  std::string classFile;
  host.run(*script, [&] {
    view.typeText(id::source, source.string());
    ToolPage& application = view.page(pageId::applicationIndex);
    FileViewHost::press(application, pageId::test);
    TestResultsWindow& window = view.testResults();
    ASSERT_TRUE(window.isWindowVisible()) << testenv::readFile(app.batchLog().path());
    EXPECT_EQ(window.totals().substr(0, window.totals().find(" \u2014")), "2 tests: 1 passed, 1 failed");
    ASSERT_EQ(window.report().results().size(), 2u);
    EXPECT_EQ(window.report().results()[0].className, "demo.ChecksTest");

    // Beside the source, in its package root.
    classFile = (source.parent_path() / "ChecksTest.class").string();
    ASSERT_TRUE(fs::exists(classFile)) << classFile;
    window.showCancelled();
    application.typeText(pageId::field, classFile);
    FileViewHost::press(application, pageId::test);
    EXPECT_EQ(window.totals().substr(0, window.totals().find(" \u2014")), "2 tests: 1 passed, 1 failed");
  });
  EXPECT_TRUE(texts(Kind::Message).empty()) << texts(Kind::Message).front();
}

// A source without tests says so and runs nothing.
TEST_F(FileViewTest, TestOfASourceWithoutTests) {
  theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
  const fs::path source = folder / "Plain.java";
  testenv::writeFile(source, "class Plain {}\n");
  host.run(*script, [&] {
    view.typeText(id::source, source.string());
    FileViewHost::press(view.page(pageId::applicationIndex), pageId::test);
  });
  EXPECT_EQ(texts(Kind::Message), std::vector<std::string>{JUnit::noTestClassMessage});
  EXPECT_FALSE(view.testResults().hasWindow());
}

// "Exit" ends the main window as OK does, which saves what the fields show for the next start.
TEST_F(FileViewTest, ExitKeepsTheFiles) {
  const std::string source = (folder / "A.java").string(), classFile = (folder / "A.class").string(),
                    html = (folder / "a b.html").string();
  const int end = host.run(*script, [&] {
    view.typeText(id::source, source);
    view.page(pageId::applicationIndex).typeText(pageId::field, classFile + " one two");
    view.page(pageId::appletIndex).typeText(pageId::field, "\"" + html + "\"");
    FileViewHost::press(view.bar(PanelLayout::Vertical), barId::exit);
  });
  EXPECT_EQ(end, ui::IdOk);
  Settings next;
  Orvanefile file(Filespec(theSettings().configurationFile()), Orvanefile::Read);
  EXPECT_TRUE(next.load(file).clean());
  EXPECT_EQ(next.FILEVIEW_SOURCE.name().path(), source);
  EXPECT_EQ(next.FILEVIEW_CLASS.name().path(), classFile);
  EXPECT_EQ(next.FILEVIEW_HTML.name().path(), html);
  EXPECT_TRUE(asked().empty());
}

}  // namespace

namespace {

// A JDK without appletviewer: the applet page says so and its run buttons are off; the
// settings dialog's choice of a tools folder with one brings them back.
TEST_F(FileViewTest, TheAppletPageSaysWhenTheJdkHasNoAppletviewer) {
  const std::string withViewer = testenv::sourceDir() + "/tests/fixtures/applet-jdk/";
  struct Case {
    std::string tools;
    bool present;
  } cases[] = {{testenv::fakeTools(folder / "jdk/bin", {"javac", "java"}), false}, {withViewer, true}, {"", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tools);
    theSettings().JAVA_PATH = c.tools;
    host.run(*script, [&] {
      ToolPage& applet = view.page(pageId::appletIndex);
      EXPECT_EQ(view.markAppletviewer(), c.present);
      EXPECT_EQ(applet.isItemEnabled(pageId::middle), c.present);
      EXPECT_EQ(applet.isItemEnabled(pageId::right), c.present);
      EXPECT_TRUE(applet.isItemEnabled(pageId::left));
      EXPECT_EQ(applet.cueBanner(pageId::field), c.present ? "" : Jdk::noAppletviewer);
      EXPECT_EQ(applet.toolTipText(pageId::right).ends_with(Jdk::noAppletviewer), !c.present);
    });
  }
}

}  // namespace
