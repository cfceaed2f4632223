/*
 * Drives the dialog that creates a source file from a template, with a scripted interface in place
 * of the user. A test queues the answers to file dialogs and questions, runs the dialog with an
 * action that works its controls from inside the modal run, and then checks the return code, the
 * recorded messages and the bytes on disk. Answers have to be queued before the click or the
 * opening that asks for them. The configuration file and theSettings() outlive a single test, so
 * the fixture resets both before and after each one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "authoring/FileTemplate.h"
#include "authoring/NewSourcefileDlg.h"
#include "tools/JUnit.h"
#include "platform/ui/LayoutCheck.h"
#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "resources/templates/AddTemplateIds.h"
#include "resources/templates/NewSourcefileIds.h"
#include "settings/Settings.h"
#include "support/TestEnv.h"
#include "tools/FileForSubprocess.h"
#include "util/TokenString.h"

namespace fs = std::filesystem;
namespace id = tpl::newSourcefile;
using ui::testing::ScriptedUi;
using namespace std::string_literals;

namespace {

// The user's configuration file removed, theSettings fresh, no project open, a folder for files.
class NewSourcefile : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove(configFile());
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
    folder = testenv::freshFolder("new files");
  }
  void TearDown() override {
    theSettings().setCurrentProject(nullptr);
    theSettings().resetAll();
    fs::remove(configFile());
  }
  // Asked of a fresh Settings object, so that finding the path does not involve theSettings().
  static fs::path configFile() { return Settings().configurationFile(); }

  // Stores user templates (description, file) as PERSONAL_TEMPLATES of the configuration file.
  static void storeTemplates(const std::vector<std::pair<std::string, std::string>>& templates) {
    // Works on its own Settings object and leaves theSettings() alone, so user templates reach the
    // dialog by way of the configuration file.
    Settings stored;
    stored.readConfiguration();
    TokenString list;
    // Each pair is a token list of its own that becomes one element of the outer list, so its
    // separator is escaped there: "applet" and "/f" are stored as "applet];/f".
    for (const auto& [description, file] : templates) list.append((TokenString() << description << file).toString());
    stored.PERSONAL_TEMPLATES.fromString(list.toString());
    stored.writeConfiguration();
  }
  static std::string storedTemplates() {
    Settings stored;
    stored.readConfiguration();
    return stored.PERSONAL_TEMPLATES.toString();
  }
  fs::path userTemplate(const std::string& name, const std::string& bytes) {
    fs::path path = folder / name;
    testenv::writeFile(path, bytes);
    return path;
  }

  // Runs the dialog with `action` inside its modal run; a dialog that the action leaves open is
  // cancelled, and `stayedOpen` says so.
  int run(NewSourcefileDlg& dialog, const std::function<void()>& action) {
    stayedOpen = false;
    // The handler has to be in place before doModal, which calls it once the dialog is up. That is
    // why the action can click and type as a user would.
    script->onDialog(id::templateId, [&](ui::Dialog&) {
      action();
      stayedOpen = !dialog.hasEnded();
      // Gives IdCancel as the result, just as a dialog that cancels itself does. A test that has
      // to tell the two apart checks stayedOpen as well.
      if (stayedOpen) dialog.endDialog(ui::IdCancel);
    });
    return dialog.doModal();
  }
  // Creates `name` in `folder` from the template at list index `item`, through the save-file dialog.
  int create(NewSourcefileDlg& dialog, int item, const std::string& name) {
    return run(dialog, [&] {
      dialog.chooseItem(id::templates, item);
      // Queued before the click, because Create opens the save-file dialog at once and takes its
      // answer from the script.
      script->answerFiles({(folder / name).string()});
      dialog.clickButton(id::create);
    });
  }

  fs::path folder;
  // Every test gets a fixture object of its own, and with it a script of its own.
  ScriptedUi script;
  bool stayedOpen = false;
};

TEST_F(NewSourcefile, BuiltInTemplatesGiveTheFileItsBaseName) {
  // The template constants serve as list indices too. A null `expected` means that the content is
  // checked only in parts, by the conditions in the loop.
  const struct {
    int item;
    const char* name;
    const char* expected;  // exact content
  } cases[] = {
      {FileTemplate::JavaMainprogram, "Hello.java",
       "\nclass Hello {\n    public static void main(String[] args) {\n        // TODO: Add your program logic "
       "here.\n    }\n}\n"},
      // Three replacements: title, heading and the applet's code; no line end at the end.
      {FileTemplate::HtmlFile, "page.html",
       "<html>\n<head>\n<title>page</title>\n</head>\n<body>\n<h1>page</h1>\n<hr>\n<applet code=page.class "
       "width=120 height=120>\n\talt=\"Your browser understands the &lt;APPLET&gt; tag but isn't running the applet, "
       "for some reason.\"\n\tYour browser is completely ignoring the &lt;APPLET&gt; tag!\n</applet>\n<hr>\n</body>\n"
       "</html>"},
      {FileTemplate::Blank, "Empty.java", ""},
      // The servlet's "\\n" stays a Java escape; its title is the name too.
      {FileTemplate::HttpServlet, "Serve.java", nullptr},
      // A name holding the placeholder is inserted once, not again and again.
      {FileTemplate::Applet, "%FILENAME%.java", nullptr},
      // Listed after the other built-ins: a test class that Test finds.
      {5, "CalcTest.java",
       "\nimport org.junit.jupiter.api.*;\nimport static org.junit.jupiter.api.Assertions.*;\n\nclass CalcTest {\n"
       "    @Test\n    void firstTest() {\n        // TODO: Test your code here.\n        assertEquals(2, 1 + 1);\n"
       "    }\n}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FileForSubprocess target;
    // Setting a path and then emptying it leaves a target without a file that still knows where
    // the last one was; the check of initialFolder at the end builds on this.
    target.setPath((folder / "Old.java").string());
    target.setPath("");
    NewSourcefileDlg dialog(NewSourcefileDlg::NewFile, &target);
    // The checks below read the created file, so the test stops here if the dialog did not end
    // with OK.
    ASSERT_EQ(create(dialog, c.item, c.name), ui::IdOk);
    fs::path made = folder / c.name;
    EXPECT_EQ(dialog.resultPath(), made.string());
    // The run target is pointed at the new file, so it is the next one to run.
    EXPECT_EQ(target.name().path(), made.string());
    std::string content = testenv::readFile(made);
    if (c.expected) {
      EXPECT_EQ(content, c.expected);
    }
    if (c.item == 5) {
      EXPECT_TRUE(JUnit::isTestSource(content));
    }
    if (c.item == FileTemplate::HttpServlet) {
      EXPECT_NE(content.find("String       title = \"Serve\";"), std::string::npos);
      // The doubled backslash stands for a backslash and an n in the file: the template's escape
      // must not have become a real line break.
      EXPECT_NE(content.find("out.println(\"<HTML>\\n<HEAD><TITLE>\""), std::string::npos);
    }
    if (c.item == FileTemplate::Applet) {
      // The base name is the placeholder itself, so the text looks unreplaced. Searching the
      // inserted name again would find the placeholder without end.
      EXPECT_NE(content.find("public class %FILENAME% extends Applet"), std::string::npos);
    }
    // A new source file is as readable as the user's other files.
    struct stat st {};
    ASSERT_EQ(stat(made.c_str(), &st), 0);
    // The mask can only be read by setting it, so it is set to 0 and put back at once. With a mask
    // of 022 the file is expected to have 0666 & ~022 = 0644.
    mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
  }
  EXPECT_TRUE(script->messages().empty());
  // The save-file dialog starts in the folder of the run target's previous path.
  const ui::FileDialogOptions& asked = script->fileRequests().front();
  // This is the first request, made for Hello.java; those of the later cases are not looked at.
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.filter, "java source files (*.java)|*.java||");
  EXPECT_EQ(asked.initialName, "*.java");
  EXPECT_EQ(asked.defaultExtension, "java");
  EXPECT_EQ(asked.initialFolder, folder.string());
}

TEST_F(NewSourcefile, ModesShowTheirControlsAndCancelOrBrowseEndTheDialog) {
  // The three flags tell which controls are visible: the explanation, the name field with its
  // label, and the browse button.
  const struct {
    int mode;
    const char* caption;
    bool explanation, name, browse;
  } cases[] = {
      {NewSourcefileDlg::InProjectFolder, "Create new sourcefile in project", false, true, false},
      {NewSourcefileDlg::NoFileNamed, "Create new .java/.html file", true, false, true},
      {NewSourcefileDlg::NewFile, "Create new .java/.html file", false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    NewSourcefileDlg dialog(c.mode, nullptr);
    // The action only looks and ends nothing, so run() cancels each of these dialogs.
    run(dialog, [&] {
      EXPECT_EQ(dialog.caption(), c.caption);
      EXPECT_EQ(dialog.isItemVisible(id::explanation), c.explanation);
      EXPECT_EQ(dialog.isItemVisible(id::fileName), c.name);
      EXPECT_EQ(dialog.isItemVisible(id::fileNameLabel), c.name);
      EXPECT_EQ(dialog.isItemVisible(id::browseExisting), c.browse);
      // With no user templates stored, the list holds just the six built-ins, at indices 0 to 5.
      EXPECT_EQ(dialog.count(id::templates), 6);
      EXPECT_EQ(dialog.curSel(id::templates), 0);
      EXPECT_EQ(dialog.stringAt(id::templates, 4), ".html file");
      EXPECT_EQ(dialog.stringAt(id::templates, 5), "JUnit test class");
      // Only a name typed in the dialog needs a name to be created.
      EXPECT_EQ(dialog.isItemEnabled(id::create), c.mode != NewSourcefileDlg::InProjectFolder);
      EXPECT_TRUE(ui::layoutProblems(dialog).empty());
    });
  }
  // Cancel in the save-file dialog cancels the new-file dialog.
  NewSourcefileDlg cancelled(NewSourcefileDlg::NewFile, nullptr);
  // No file name is queued, which the script treats as Cancel in the save-file dialog. That
  // stayedOpen is false shows that the dialog ended by itself and was not closed by run().
  EXPECT_EQ(run(cancelled, [&] { cancelled.clickButton(id::create); }), ui::IdCancel);
  EXPECT_FALSE(stayedOpen);
  // "Browse for existing file" empties the run target, arguments too, and ends with OK.
  FileForSubprocess target;
  // The path and an argument are both set, so that the checks can see both go.
  target.setPath((folder / "A.java").string());
  target.appendArgument("-x");
  NewSourcefileDlg browsing(NewSourcefileDlg::NoFileNamed, &target);
  EXPECT_EQ(run(browsing, [&] { browsing.clickButton(id::browseExisting); }), ui::IdOk);
  EXPECT_TRUE(target.isEmpty());
  EXPECT_EQ(target.argumentCount(), 0);
  EXPECT_EQ(browsing.resultPath(), "");
  // A.java was only ever a name in the run target; browsing must not create it or anything else.
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(NewSourcefile, NameInTheDialogNeedsASourceExtensionAndGoesIntoTheProjectFolder) {
  // The settings take over the project, and its folder is where the typed name must end up.
  // TearDown removes it again.
  theSettings().setCurrentProject(
      std::make_unique<ProjectContext>((folder / "Demo.jdp").string(), ProjectContext::Create));
  NewSourcefileDlg dialog(NewSourcefileDlg::InProjectFolder, nullptr);
  int code = run(dialog, [&] {
    // No extension, a wrong one, and one that merely begins with .java. The button is enabled for
    // each of them, since the extension is checked only on the click; each refusal adds one of the
    // three messages expected below.
    for (const char* name : {"Hello", "notes.txt", "Hello.javax"}) {
      dialog.typeText(id::fileName, name);
      EXPECT_TRUE(dialog.isItemEnabled(id::create));
      dialog.clickButton(id::create);
      EXPECT_FALSE(dialog.hasEnded()) << name;
    }
    dialog.typeText(id::fileName, "");
    EXPECT_FALSE(dialog.isItemEnabled(id::create));
    // Quotes and blanks around the name go, and so does any folder in it; case does not matter.
    dialog.chooseItem(id::templates, FileTemplate::JavaMainprogram);
    // The blanks and quotes go first, leaving elsewhere/Greeting.JAVA, then the folder, leaving
    // Greeting.JAVA. The extension keeps its capitals in the file name, and the class is called
    // Greeting.
    dialog.typeText(id::fileName, "  \"elsewhere/Greeting.JAVA\" ");
    dialog.clickButton(id::create);
  });
  EXPECT_EQ(code, ui::IdOk);
  EXPECT_EQ(script->messages(), std::vector<std::string>(3, "Filename has invalid extension"));
  EXPECT_EQ(dialog.resultPath(), (folder / "Greeting.JAVA").string());
  EXPECT_NE(testenv::readFile(folder / "Greeting.JAVA").find("class Greeting {"), std::string::npos);
  // The folder part is dropped, not created inside the project.
  EXPECT_FALSE(fs::exists(folder / "elsewhere"));
}

TEST_F(NewSourcefile, AnExistingFileIsReplacedOnlyAfterYesAndThenInOneStep) {
  fs::path existing = folder / "Kept.java";
  const std::string old = "class Kept { /* mine */ }\n\xff";
  testenv::writeFile(existing, old);
  // Differs from the 0644 that a new file gets under the common mask 022, so the last permission
  // check can tell whether the old mode was kept.
  fs::permissions(existing, fs::perms(0640));
  NewSourcefileDlg dialog(NewSourcefileDlg::NewFile, nullptr);
  // After No the dialog stays open for another try; the IdCancel comes from run(), which closes
  // it.
  ASSERT_EQ(run(dialog,
                [&] {
                  script->answerFiles({existing.string()});
                  script->answerNo();
                  dialog.clickButton(id::create);
                }),
            ui::IdCancel);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(script->texts(ui::testing::Record::Kind::Question),
            std::vector<std::string>{"The file \"" + existing.string() + "\" already exists. Overwrite?"});
  // The old bytes, with the 0xFF that is no valid UTF-8, are still there unchanged.
  EXPECT_EQ(testenv::readFile(existing), old);

  NewSourcefileDlg again(NewSourcefileDlg::NewFile, nullptr);
  ASSERT_EQ(run(again,
                [&] {
                  again.chooseItem(id::templates, FileTemplate::JavaMainprogram);
                  script->answerFiles({existing.string()});
                  script->answerYes();
                  again.clickButton(id::create);
                }),
            ui::IdOk);
  // Thirteen characters: the line break and "class Kept {", the start of the main program template
  // with the file's base name.
  EXPECT_EQ(testenv::readFile(existing).substr(0, 13), "\nclass Kept {");
  EXPECT_EQ(fs::status(existing).permissions(), fs::perms(0640));
  // Questions are recorded apart from messages, so the overwrite question does not count here.
  EXPECT_TRUE(script->messages().empty());
}

TEST_F(NewSourcefile, TargetThatCannotBeCreatedKeepsTheDialogOpen) {
  NewSourcefileDlg dialog(NewSourcefileDlg::NewFile, nullptr);
  // The return code is ignored, as it would be IdCancel whether the dialog stayed open or gave up;
  // stayedOpen decides.
  create(dialog, FileTemplate::JavaMainprogram, "no folder/A.java");
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(script->messages(), std::vector<std::string>{"Can't open " + (folder / "no folder/A.java").string() +
                                                         "\nNo such file or directory"});
  EXPECT_EQ(dialog.resultPath(), "");
}

TEST_F(NewSourcefile, UserTemplateReplacesTheBuiltInOfItsDescriptionAndIsCopiedCompletely) {
  // Bytes that text mode or a C string would lose: 0xFF, NUL, Ctrl+Z, CR LF.
  const std::string bytes = "// %FILENAME%\r\n\xff\x00\x1a tail %FILENAME%"s;
  // The s suffix on this text and on the expected one keeps the bytes after the NUL, where a plain
  // literal would end.
  fs::path file = userTemplate("mine.tpl", bytes);
  storeTemplates({{"  applet ", file.string()}});
  NewSourcefileDlg dialog(NewSourcefileDlg::NewFile, nullptr);
  run(dialog, [&] {
    // Still six: the user's template takes the place of the built-in and is not added behind it.
    // The test stops here otherwise, as the entries are used by index below.
    ASSERT_EQ(dialog.count(id::templates), 6);
    EXPECT_EQ(dialog.stringAt(id::templates, FileTemplate::Applet), "applet");
    EXPECT_EQ(dialog.stringAt(id::templates, FileTemplate::HttpServlet), "Http servlet");
    const FileTemplate& replaced = dialog.templates().entries()[FileTemplate::Applet];
    EXPECT_EQ(replaced.kind, FileTemplate::UserFile);
    // For a user's template the text is the path of the file, not its content.
    EXPECT_EQ(replaced.text, file.string());
    dialog.chooseItem(id::templates, FileTemplate::Applet);
    script->answerFiles({(folder / "Copy.java").string()});
    dialog.clickButton(id::create);
  });
  // Both placeholders, at the start and at the very end, become the base name, and every other
  // byte stays as it was.
  std::string expected = "// Copy\r\n\xff\x00\x1a tail Copy"s;
  EXPECT_EQ(testenv::readFile(folder / "Copy.java"), expected);
  EXPECT_TRUE(script->messages().empty());
  // Stored again with the trimmed description.
  EXPECT_EQ(storedTemplates(), "applet];" + file.string());
  // The trimmed entry has to reach the shared settings as well as the file.
  EXPECT_EQ(theSettings().PERSONAL_TEMPLATES.toString(), "applet];" + file.string());
}

TEST_F(NewSourcefile, TemplateFileGoneWhenCopiedCancelsWithoutMakingAFile) {
  fs::path file = userTemplate("gone.tpl", "x");
  storeTemplates({{"Gone", file.string()}});
  NewSourcefileDlg dialog(NewSourcefileDlg::NewFile, nullptr);
  int code = run(dialog, [&] {
    // Removed only once the dialog is open. Had it been missing earlier, the opening would have
    // asked whether to remove the template from the list.
    fs::remove(file);
    // The first index after the six built-ins.
    dialog.chooseItem(id::templates, 6);
    script->answerFiles({(folder / "Late.java").string()});
    dialog.clickButton(id::create);
  });
  // The dialog gives up by itself here, unlike with a target that cannot be created, which leaves
  // it open.
  EXPECT_EQ(code, ui::IdCancel);
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(script->messages(), std::vector<std::string>{"Can't copy user-defined file template " + file.string() +
                                                         "\nNo such file or directory"});
  // The failed copy must not leave an empty or partial target behind.
  EXPECT_FALSE(fs::exists(folder / "Late.java"));
  EXPECT_EQ(dialog.resultPath(), "");
}

TEST_F(NewSourcefile, MissingTemplateFilesAreOfferedForRemovalEachTime) {
  fs::path kept = userTemplate("kept.tpl", "k");
  std::string gone1 = (folder / "gone1.tpl").string(), gone2 = (folder / "gone2.tpl").string();
  storeTemplates({{"First gone", gone1}, {"Kept", kept.string()}, {"Second gone", gone2}});
  // The questions come while the dialog opens, in the order of the stored list: Yes answers for
  // "First gone" and No for "Second gone". "Kept" has its file and asks nothing.
  script->answerYes();
  script->answerNo();
  {
    NewSourcefileDlg dialog(NewSourcefileDlg::NewFile, nullptr);
    run(dialog, [&] {
      // Six built-ins and the two templates that remain. The one answered with No stays listed
      // although its file is missing.
      ASSERT_EQ(dialog.count(id::templates), 8);
      EXPECT_EQ(dialog.stringAt(id::templates, 6), "Kept");
      EXPECT_EQ(dialog.stringAt(id::templates, 7), "Second gone");
    });
  }
  EXPECT_EQ(script->texts(ui::testing::Record::Kind::Question),
            (std::vector<std::string>{
                "Can't access file " + gone1 + " for template First gone. Remove template from list?",
                "Can't access file " + gone2 + " for template Second gone. Remove template from list?"}));
  // The removal is written to the configuration file at once, although the dialog itself is
  // cancelled.
  EXPECT_EQ(storedTemplates(), "Kept];" + kept.string() + ";Second gone];" + gone2);
  // The one kept is asked about again at the next opening.
  script->clear();
  script->answerYes();
  NewSourcefileDlg next(NewSourcefileDlg::NewFile, nullptr);
  // An empty action is enough, since opening the dialog already asks.
  run(next, [] {});
  EXPECT_EQ(script->texts(ui::testing::Record::Kind::Question).size(), 1u);
  EXPECT_EQ(storedTemplates(), "Kept];" + kept.string());
}

// Acts on the next "Add template for new sourcefiles": fills it in and presses OK.
void addThroughDialog(ui::testing::ScriptedInterface& script, const std::string& description, const std::string& file) {
  // Captures by value, because the handler runs long after this function and its arguments are
  // gone.
  script.onDialog(tpl::addTemplate::templateId, [=](ui::Dialog& add) {
    add.typeText(tpl::addTemplate::file, file);
    add.typeText(tpl::addTemplate::description, description);
    add.clickButton(ui::IdOk);
  });
}

TEST_F(NewSourcefile, AddedTemplatesAreStoredNestedAndTheThirtyThirdIsRefused) {
  std::vector<std::pair<std::string, std::string>> stored;
  // 25 templates and the six built-ins make 31 entries, one short of the limit of 32. Each has a
  // real file, so that the opening asks nothing.
  for (int i = 0; i < 25; ++i)
    stored.push_back({"T" + std::to_string(i), userTemplate("t" + std::to_string(i), "t").string()});
  storeTemplates(stored);
  // The semicolon in the name is the list separator, which puts the nested escaping to the test.
  fs::path frame = userTemplate("Frame;1.java", "frame");
  fs::path extra = userTemplate("extra", "e");
  // The two handlers are used up in this order, one for each click on the add button.
  addThroughDialog(*script, "Swing frame", frame.string());
  addThroughDialog(*script, "One too many", extra.string());
  NewSourcefileDlg dialog(NewSourcefileDlg::NewFile, nullptr);
  run(dialog, [&] {
    dialog.clickButton(id::addTemplate);
    EXPECT_EQ(dialog.count(id::templates), 32);
    EXPECT_EQ(dialog.stringAt(id::templates, 31), "Swing frame");
    // Adding a template does not move the selection to it.
    EXPECT_EQ(dialog.curSel(id::templates), 0);
    EXPECT_TRUE(script->messages().empty());
    // The second add dialog is filled in correctly; it is the full list that refuses the entry.
    dialog.clickButton(id::addTemplate);
    EXPECT_EQ(dialog.count(id::templates), 32);
  });
  EXPECT_EQ(script->messages(), std::vector<std::string>{"Too many template entries. Entry rejected."});
  // In the pair, Frame;1.java becomes Frame];1.java. In the outer list that "]" becomes "]]" and
  // the ";" becomes "];", which gives Frame]]];1.java.
  std::string list = storedTemplates();
  // The inner list is escaped again as an element: "]" before its ";" and its "]".
  EXPECT_TRUE(list.ends_with(";Swing frame];" + folder.string() + "/Frame]]];1.java")) << list;
  // The 25 stored at the start and the one added; the refused entry is not written.
  EXPECT_EQ(TokenString(list).count(), 26);
}

TEST_F(NewSourcefile, AddTemplateDialogChecksItsFields) {
  fs::path file = userTemplate("ok.tpl", "ok");
  std::string missing = (folder / "missing.tpl").string();
  std::vector<std::string> descriptions;
  script->onDialog(tpl::addTemplate::templateId, [&](ui::Dialog& add) {
    namespace at = tpl::addTemplate;
    EXPECT_TRUE(ui::layoutProblems(add).empty());
    // Four presses of OK in a row fail, for no description, one of blanks only, no file, and a
    // file that does not exist. Each adds one message and leaves the dialog open.
    add.clickButton(ui::IdOk);  // no description
    add.typeText(at::description, "   ");
    add.clickButton(ui::IdOk);
    add.typeText(at::description, " Mine ");
    add.clickButton(ui::IdOk);  // no file
    add.typeText(at::file, missing);
    add.clickButton(ui::IdOk);
    EXPECT_FALSE(add.hasEnded());
    // Queued for the browse button, whose chosen path replaces the missing one in the file field.
    script->answerFiles({file.string()});
    add.clickButton(at::browse);
    EXPECT_EQ(add.itemText(at::file), file.string());
    add.clickButton(ui::IdOk);
  });
  NewSourcefileDlg dialog(NewSourcefileDlg::NewFile, nullptr);
  // The handler above runs inside this click, while the outer dialog is still open.
  run(dialog, [&] { dialog.clickButton(id::addTemplate); });
  const std::string noDescription =
      "Please enter a description.\nIt is needed to create an entry in the dropdown list for file templates.";
  EXPECT_EQ(script->messages(),
            (std::vector<std::string>{noDescription, noDescription, "Please enter a filename for your template file",
                                      "Can't open file " + missing + "\nNo such file or directory"}));
  const ui::FileDialogOptions& browse = script->fileRequests().front();
  // Browsing asks for an existing file to open, not for a name to save under.
  EXPECT_FALSE(browse.save);
  EXPECT_TRUE(browse.mustExist);
  EXPECT_EQ(browse.initialName, "");
  // Stored trimmed, and kept even though run() cancels the outer dialog afterwards: an added
  // template does not wait for its OK.
  EXPECT_EQ(storedTemplates(), "Mine];" + file.string());
}

}  // namespace
