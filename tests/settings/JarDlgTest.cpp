/*
 * Drives the jar dialog through scripted modal runs and checks which controls it enables, what it
 * writes into its fields and what it hands back. A run queues answers for the pickers, then types
 * and clicks as a user would; an accepted request ends the dialog, and the helper cancels one that
 * is still open. The tests then read the result and the manifest argument, and two of them pass
 * that manifest to the JDK's own tools to show that the finished archive runs. The dialog prepares
 * the request and must leave existing archives as they are.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/ui/ScriptedInterface.h"
#include "project/ProjectContext.h"
#include "resources/templates/AddPathComponentsIds.h"
#include "resources/templates/JarDialogIds.h"
#include "resources/templates/SelectSubdirectoryIds.h"
#include "settings/JarDlg.h"
#include "settings/Settings.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tools/JdkTool.h"

namespace {

namespace fs = std::filesystem;
namespace id = tpl::jarDialog;

struct Flags {
  bool openAsZip = false, verbose = false, noCompression = false, noManifest = false;
};

// Runs a jar dialog preset with `archive` and `baseFolder`; `action` acts inside its modal run and
// leaves it to end itself or ends it with Cancel.
int runDialog(ui::testing::ScriptedInterface& script, JarDlg& dialog, const std::function<void()>& action) {
  // The handler must be registered before doModal, which calls it. hasEnded is asked first because
  // an accepted request has already ended the dialog with OK, and a Cancel on top could spoil the
  // code that the caller checks.
  script.onDialog(id::templateId, [&](ui::Dialog&) {
    action();
    if (!dialog.hasEnded()) dialog.endDialog(ui::IdCancel);
  });
  return dialog.doModal();
}

// The label names the pending operation, so it is checked even while the button is disabled. It is
// also added to the first check's message to tell which call failed.
void expectRunButton(JarDlg& d, bool enabled, const std::string& label) {
  EXPECT_EQ(d.isItemEnabled(id::runJar), enabled) << label;
  EXPECT_EQ(d.itemText(id::runJar), label);
}

// The run button needs two things at once: an archive picked in this run and contents to put into
// it. The test takes away and gives back one of them at a time.
TEST(JarDlg, RunButtonNeedsAnArchiveChosenAndSomethingToPut) {
  fs::path base = testenv::freshFolder("jarbase");
  fs::path existing = base / "old.jar";
  // An update needs a file that exists; two bytes are enough, so the dialog does not insist on a
  // complete archive.
  testenv::writeFile(existing, "PK");
  ui::testing::ScriptedUi script;
  JarDlg d("", base.string(), false, false, false, false);
  runDialog(*script, d, [&] {
    EXPECT_EQ(d.itemText(id::baseFolder), base.string());
    expectRunButton(d, false, "Run jar");
    EXPECT_FALSE(d.isItemEnabled(id::createIndex));
    EXPECT_EQ(d.toolTipText(id::createIndex), "Create index in the archive (ignored at run time by JDK 18 and later)");
    // Everything of the base folder, but no archive yet.
    d.clickButton(id::allFiles);
    expectRunButton(d, false, "Run jar");
    // The whole folder is taken already, so naming single files or subfolders is locked.
    EXPECT_FALSE(d.isItemEnabled(id::inputFiles));
    EXPECT_FALSE(d.isItemEnabled(id::selectSubfolders));

    script->answerFiles({existing.string()});
    d.clickButton(id::updateArchive);
    EXPECT_EQ(d.itemText(id::archive), existing.string());
    expectRunButton(d, true, "Update archive");
    // An index is made for an archive that exists. The button is therefore free after choosing an
    // update and locked again below, when the choice is a new archive.
    EXPECT_TRUE(d.isItemEnabled(id::createIndex));

    script->answerFiles({(base / "new.jar").string()});
    d.clickButton(id::createArchive);
    expectRunButton(d, true, "Create archive");
    EXPECT_FALSE(d.isItemEnabled(id::createIndex));
    EXPECT_FALSE(fs::exists(base / "new.jar"));  // only tried

    // Neither all files nor any name: nothing to put.
    d.clickButton(id::allFiles);
    // Losing the contents disables the button but keeps the chosen archive, so the label stays.
    expectRunButton(d, false, "Create archive");
    d.typeText(id::inputFiles, "A.class");
    // The lock works in both directions: a typed name blocks the box, just as the checked box
    // blocks the fields.
    EXPECT_FALSE(d.isItemEnabled(id::allFiles));
    expectRunButton(d, true, "Create archive");
    // Blanks count as no name, which frees the box and leaves nothing to put.
    d.typeText(id::inputFiles, "   ");
    EXPECT_TRUE(d.isItemEnabled(id::allFiles));
    expectRunButton(d, false, "Create archive");
    // A subfolder alone is enough; no file has to be named.
    d.typeText(id::inputSubfolders, "lib");
    expectRunButton(d, true, "Create archive");
    d.clickButton(id::allFiles);  // disabled: no effect
    EXPECT_FALSE(d.isChecked(id::allFiles));

    // Another base folder keeps "Add all files" and the named contents apart.
    script->answerFolder(testenv::freshFolder("jarbase2").string());
    d.clickButton(id::browseBaseFolder);
    // The named subfolder survives the change of folder and keeps the box locked.
    EXPECT_FALSE(d.isItemEnabled(id::allFiles));
    EXPECT_EQ(d.itemText(id::inputSubfolders), "lib");
    d.typeText(id::inputSubfolders, "");
    d.clickButton(id::allFiles);
    // The same change in the other state: the box stays checked and the fields stay locked.
    d.typeText(id::baseFolder, base.string());
    EXPECT_FALSE(d.isItemEnabled(id::inputFiles));
    EXPECT_TRUE(d.isChecked(id::allFiles));

    // No base folder: the contents go, all files too.
    d.typeText(id::baseFolder, "");
    // The check itself is removed, not just disabled, so it cannot count as contents while there
    // is no folder.
    EXPECT_FALSE(d.isChecked(id::allFiles));
    for (int ctrl : {id::allFiles, id::inputFiles, id::inputSubfolders, id::selectFiles, id::addAllSubfolders})
      EXPECT_FALSE(d.isItemEnabled(ctrl)) << ctrl;
    expectRunButton(d, false, "Create archive");
  });
  EXPECT_TRUE(script->messages().empty());
}

TEST(JarDlg, ArchivesThatCannotBeUsedAreRefusedAndExistingOnesStayUnchanged) {
  fs::path base = testenv::freshFolder("jarrefuse");
  fs::path existing = base / "kept.jar";
  testenv::writeFile(existing, "original bytes");
  // The file is dated back first, so that even a rewrite with the same bytes would show as a
  // changed time.
  testenv::backdate(existing, 3600);
  auto stamp = fs::last_write_time(existing);
  ui::testing::ScriptedUi script;
  JarDlg d("", base.string(), false, false, false, false);
  int code = runDialog(*script, d, [&] {
    d.typeText(id::inputFiles, "A.class");
    // A missing file is refused for an update. For a new archive the file may be missing, but its
    // folder may not, as the next choice shows.
    script->answerFiles({(base / "missing.jar").string()});
    d.clickButton(id::updateArchive);
    EXPECT_EQ(d.focusedItem(), id::updateArchive) << "the button to choose again";
    script->answerFiles({(base / "no folder" / "x.jar").string()});
    d.clickButton(id::createArchive);
    EXPECT_EQ(d.focusedItem(), id::createArchive);
    // Refused choices leave no trace: the field is empty and the button has its first label.
    EXPECT_EQ(d.itemText(id::archive), "");
    expectRunButton(d, false, "Run jar");
    // An existing archive chosen for a new one, then the dialog cancelled.
    script->answerFiles({existing.string()});
    d.clickButton(id::createArchive);
    expectRunButton(d, true, "Create archive");
    d.clickButton(ui::IdCancel);
  });
  EXPECT_EQ(code, ui::IdCancel);
  std::vector<std::string> messages = script->messages();
  ASSERT_EQ(messages.size(), 2u);
  for (const std::string& text : messages) EXPECT_TRUE(text.ends_with("\nCan't open output file.")) << text;
  // The first line is the system's text for the error, the second the dialog's own.
  EXPECT_EQ(messages[0], "No such file or directory\nCan't open output file.");
  EXPECT_EQ(testenv::readFile(existing), "original bytes");
  EXPECT_EQ(fs::last_write_time(existing), stamp);
  std::vector<ui::FileDialogOptions> requests = script->fileRequests();
  ASSERT_FALSE(requests.empty());
  // Requests are recorded in order. The first belongs to the update button and asks for an
  // existing file; the second belongs to the create button and asks for a name to save under.
  EXPECT_FALSE(requests[0].save);
  EXPECT_TRUE(requests[0].mustExist);
  EXPECT_TRUE(requests[1].save);
  EXPECT_EQ(requests[1].filter, "jar archives (*.jar)|*.jar||");
  EXPECT_EQ(requests[1].defaultExtension, "jar");
}

TEST(JarDlg, PresetsAndResultFields) {
  // The blank in the name makes the quoted form of the base folder necessary below.
  fs::path base = testenv::freshFolder("jar base");
  ui::testing::ScriptedUi script;
  JarDlg gone("/x/a.jar", "/no/such/folder/", true, true, true, true);
  runDialog(*script, gone, [&] {
    // A base folder that does not exist is dropped from its field, whereas the archive preset is
    // shown without such a check.
    EXPECT_EQ(gone.itemText(id::baseFolder), "");
    EXPECT_EQ(gone.itemText(id::archive), "/x/a.jar");
    EXPECT_TRUE(gone.isChecked(id::verbose));
    EXPECT_TRUE(gone.isChecked(id::noCompression));
    EXPECT_TRUE(gone.isChecked(id::noManifest));
    // No archive manager is registered in the test's folders.
    EXPECT_FALSE(gone.isChecked(id::openAsZip));
    EXPECT_FALSE(gone.isItemEnabled(id::openAsZip));
    // An archive preset is not chosen yet.
    expectRunButton(gone, false, "Run jar");
    // With "no manifest" preset, a manifest file and a main class have no use and are locked.
    EXPECT_FALSE(gone.isItemEnabled(id::manifestFile));
    EXPECT_FALSE(gone.isItemEnabled(id::mainClass));
  });

  std::string quotedBase = "\"" + base.string() + "/\"";
  // Of the four flags the last is set, and it comes back as noManifest. Verbose is true in the
  // result because of the click, not through a preset.
  JarDlg d("", quotedBase, false, false, false, true);
  EXPECT_EQ(runDialog(*script, d,
                      [&] {
                        EXPECT_EQ(d.itemText(id::baseFolder), quotedBase);
                        script->answerFiles({(base / "app.jar").string()});
                        d.clickButton(id::createArchive);
                        d.clickButton(id::allFiles);
                        d.clickButton(id::verbose);
                        // An accepted run ends the dialog with OK by itself, so the helper adds no
                        // Cancel.
                        d.clickButton(id::runJar);
                      }),
            ui::IdOk);
  // The base folder comes back in the form it was given, with quotes and closing separator.
  const JarDlg::Result& r = d.result();
  EXPECT_EQ(r.operation, JarDlg::Create);
  EXPECT_EQ(r.archive, (base / "app.jar").string());
  EXPECT_EQ(r.baseFolder, quotedBase);
  EXPECT_TRUE(r.allFiles);
  EXPECT_TRUE(r.verbose);
  EXPECT_FALSE(r.noCompression);
  EXPECT_TRUE(r.noManifest);
  EXPECT_EQ(d.manifestArgument(), "");

  JarDlg index("/x/a.jar", base.string(), false, false, false, false);
  EXPECT_EQ(runDialog(*script, index,
                      [&] {
                        script->answerFiles({(base / "app.jar").string()});
                        index.clickButton(id::createArchive);  // a new archive cannot be indexed
                        EXPECT_FALSE(index.isItemEnabled(id::createIndex));
                        // Writing the file now turns the same path from a new archive into an
                        // existing one, which the update button accepts.
                        testenv::writeFile(base / "app.jar", "PK");
                        script->answerFiles({(base / "app.jar").string()});
                        index.clickButton(id::updateArchive);
                        // This button ends the dialog too. It needs no contents, as an index is
                        // made from what the archive already holds.
                        index.clickButton(id::createIndex);
                      }),
            ui::IdOk);
  EXPECT_EQ(index.result().operation, JarDlg::CreateIndex);
  // The archive picked during the run replaces the preset "/x/a.jar".
  EXPECT_EQ(index.result().archive, (base / "app.jar").string());
  EXPECT_TRUE(script->messages().empty());
}

TEST(JarDlg, PickedFilesAndSubfoldersFillTheFields) {
  fs::path base = testenv::freshFolder("jarpick");
  fs::create_directories(base / "x");
  fs::create_directories(base / "y z");
  // A plain file whose name looks like a folder's; it must not turn up among the subfolders.
  testenv::writeFile(base / "not a folder", "");
  fs::path other = testenv::freshFolder("other place");
  ui::testing::ScriptedUi script;
  JarDlg d("", base.string(), false, false, false, false);
  runDialog(*script, d, [&] {
    script->answerFiles({(other / "A.class").string(), (other / "B c.class").string()});
    d.clickButton(id::selectFiles);
    // The field takes the bare names, quoted where they hold a blank. The folder they came from is
    // not the base folder and is kept apart in filesFolder, checked after the run.
    EXPECT_EQ(d.itemText(id::inputFiles), "A.class \"B c.class\"");
    EXPECT_FALSE(d.isItemEnabled(id::allFiles));

    d.clickButton(id::addAllSubfolders);
    std::string all = d.itemText(id::inputSubfolders);
    // The order in which a directory is read is not fixed, so both orders are accepted.
    EXPECT_TRUE(all == "x \"y z\"" || all == "\"y z\" x") << all;

    script->onDialog(tpl::selectSubdirectory::templateId, [&](ui::Dialog& picker) {
      ASSERT_EQ(picker.count(tpl::selectSubdirectory::folders), 2);
      // The list holds the quoted forms, and a quote sorts before a letter, so "y z" stands ahead
      // of x.
      EXPECT_EQ(picker.stringAt(tpl::selectSubdirectory::folders, 0), "\"y z\"");
      picker.setSel(tpl::selectSubdirectory::folders, 0, true);
      picker.setSel(tpl::selectSubdirectory::folders, 1, true);
      picker.clickButton(ui::IdOk);
    });
    d.clickButton(id::selectSubfolders);
    // Both folders are written in the reverse of the list's order, followed by a blank. They were
    // in the field before the click and must not appear twice.
    EXPECT_EQ(d.itemText(id::inputSubfolders), "x \"y z\" ");

    d.clickButton(id::clearFiles);
    d.clickButton(id::clearSubfolders);
    EXPECT_TRUE(d.isItemEnabled(id::allFiles));

    // A base folder that cannot be entered.
    std::string gone = (base / "gone").string();
    d.typeText(id::baseFolder, gone);
    for (int button : {id::addAllSubfolders, id::selectFiles, id::selectSubfolders}) {
      // The focus is moved elsewhere before each click, so finding it on the base folder proves
      // that this click put it there.
      d.setFocusTo(id::verbose);
      d.clickButton(button);
      EXPECT_FALSE(d.hasEnded());
      EXPECT_EQ(d.focusedItem(), id::baseFolder) << "the field in question takes the focus after " << button;
    }
    // No archive was chosen in this run, so the button is disabled and the click adds no message
    // to the three from the loop.
    d.clickButton(id::runJar);
  });
  EXPECT_EQ(d.result().filesFolder, "\"" + other.string() + "\"");
  EXPECT_EQ(script->messages(), (std::vector<std::string>{"Can't access basefolder", "Can't access basefolder",
                                                          "Can't access basefolder " + (base / "gone").string()}));
  ASSERT_FALSE(script->fileRequests().empty());
  EXPECT_TRUE(script->fileRequests()[0].multiple);
  // The picker starts in the base folder and allows several files at once.
  EXPECT_EQ(script->fileRequests()[0].initialFolder, base.string());
}

TEST(JarDlg, AManifestFromTheMainClassAloneIsOneLineWithItsLineEnd) {
  fs::path base = testenv::freshFolder("jarmanifest");
  ui::testing::ScriptedUi script;
  std::string manifestPath;
  {
    // The inner block ends the dialog's life before the last check, while the path is kept outside
    // to look for the file afterwards.
    auto d = std::make_unique<JarDlg>("", base.string(), false, false, false, false);
    runDialog(*script, *d, [&] {
      EXPECT_TRUE(d->isItemEnabled(id::mainClass));
      script->answerFiles({(base / "app.jar").string()});
      d->clickButton(id::createArchive);
      d->clickButton(id::allFiles);
      d->typeText(id::mainClass, "app.Main");
      d->clickButton(id::runJar);
    });
    manifestPath = d->manifestArgument();
    ASSERT_FALSE(manifestPath.empty());
    // Just the start of the name is compared, since the rest may differ from run to run.
    EXPECT_EQ(fs::path(manifestPath).filename().string().rfind("Orvane_tempManifest", 0), 0u);
    EXPECT_EQ(testenv::readFile(manifestPath), "Main-Class: app.Main\n");
    // The mask leaves the permission bits, which must be exactly read and write for the owner:
    // nobody else may read the file.
    EXPECT_EQ(fs::status(manifestPath).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  }
  EXPECT_FALSE(fs::exists(manifestPath));  // goes with the dialog

  // A manifest file given: the main class and class path are not used.
  JarDlg withFile("", base.string(), false, false, false, false);
  runDialog(*script, withFile, [&] {
    withFile.typeText(id::mainClass, "app.Main");
    withFile.typeText(id::manifestFile, "my.mf");
    for (int ctrl : {id::mainClass, id::classPath, id::addClassPath, id::clearClassPath})
      EXPECT_FALSE(withFile.isItemEnabled(ctrl)) << ctrl;
    // The box is clicked twice: the first click locks the manifest field, the second frees it. The
    // name typed before must survive this, as the last check shows.
    withFile.clickButton(id::noManifest);
    EXPECT_FALSE(withFile.isItemEnabled(id::manifestFile));
    EXPECT_FALSE(withFile.isItemEnabled(id::browseManifest));
    withFile.clickButton(id::noManifest);
    script->answerFiles({(base / "app.jar").string()});
    withFile.clickButton(id::createArchive);
    withFile.clickButton(id::allFiles);
    withFile.clickButton(id::runJar);
  });
  // A given manifest is passed on as typed; no temporary file takes its place.
  EXPECT_EQ(withFile.manifestArgument(), "my.mf");
}

TEST(JarDlg, AManifestThatCannotBeWrittenKeepsTheDialogOpen) {
  fs::path base = testenv::freshFolder("jarnomanifest");
  // Nothing can be created below a plain file, whatever rights the test runs with, so both folders
  // are certain to fail.
  testenv::writeFile(base / "a file", "");
  // Neither the configuration folder nor the temporary folder, where its files go else, can exist.
  testenv::ScopedVariable configuration("ORVANE_CFGDIR", (base / "a file" / "cfg").string());
  testenv::ScopedVariable temporary("TMPDIR", (base / "a file" / "tmp").string());
  ui::testing::ScriptedUi script;
  JarDlg d("", base.string(), false, false, false, false);
  int code = runDialog(*script, d, [&] {
    script->answerFiles({(base / "app.jar").string()});
    d.clickButton(id::createArchive);
    d.clickButton(id::allFiles);
    // A class path alone, without a main class, already calls for a temporary manifest.
    d.typeText(id::classPath, "lib.jar");
    d.clickButton(id::runJar);
    EXPECT_FALSE(d.hasEnded());
  });
  // The code comes from the helper, which cancels the dialog that the failed request left open.
  EXPECT_EQ(code, ui::IdCancel);
  EXPECT_EQ(script->messages(),
            std::vector<std::string>{"Unable to create temporary file for saving manifest input.\nRequest aborted"});
  EXPECT_EQ(d.manifestArgument(), "");
}

// The manifest that the dialog writes makes an archive that java -jar runs.
TEST(JarDlg, TheTemporaryManifestMakesARunnableArchive) {
  // The folder is joined directly with the tool names below, so it has to end with a separator.
  // Without a JDK the test is skipped, not failed.
  std::string tools = JdkTool::installedToolsFolder();
  if (tools.empty()) GTEST_SKIP() << "no JDK";
  fs::path work = testenv::freshFolder("jarrun");
  fs::create_directories(work / "classes");
  testenv::writeFile(work / "Main.java",
                     "package app; public class Main { public static void main(String[] a) { "
                     "System.out.println(\"from the archive\"); } }");
  ASSERT_EQ(testenv::run({tools + "javac", "-d", (work / "classes").string(), (work / "Main.java").string()}), 0);
  ui::testing::ScriptedUi script;
  JarDlg d("", (work / "classes").string(), false, false, false, false);
  runDialog(*script, d, [&] {
    script->answerFiles({(work / "app.jar").string()});
    d.clickButton(id::createArchive);
    d.clickButton(id::allFiles);
    d.typeText(id::mainClass, "app.Main");
    // No such library exists. java passes over missing class path entries, so the archive still
    // runs.
    d.typeText(id::classPath, "lib/extra.jar");
    d.clickButton(id::runJar);
  });
  // The last line needs its line end as well, because jar may lose a final line without one. The
  // dialog must still be alive here, as its temporary file goes with it.
  EXPECT_EQ(testenv::readFile(d.manifestArgument()), "Main-Class: app.Main\nClass-Path: lib/extra.jar\n");
  std::string jar = (work / "app.jar").string();
  // The archive comes before the manifest because the operands follow the order of the letters f
  // and m.
  ASSERT_EQ(testenv::run({tools + "jar", "cfm", jar, d.manifestArgument(), "-C", (work / "classes").string(), "."}), 0);
  std::string output;
  EXPECT_EQ(testenv::run({tools + "java", "-jar", jar}, &output), 0);
  EXPECT_EQ(output, "from the archive\n");
}

// "Add..." writes each chosen archive or folder relative to the archive's folder, blank-separated,
// a blank as %20; the archive then finds its libraries when java -jar runs it.
TEST(JarDlg, ClassPathAddWritesTheManifestsFormAndTheArchiveRuns) {
  std::string tools = JdkTool::installedToolsFolder();
  if (tools.empty()) GTEST_SKIP() << "no JDK";
  // The blank in this name makes sure that an absolute entry has something to escape.
  fs::path work = testenv::freshFolder("jar classpath");
  fs::create_directories(work / "lib");
  fs::create_directories(work / "my libs");
  fs::create_directories(work / "shared classes" / "c");
  fs::create_directories(work / "classes");
  testenv::writeFile(work / "A.java", "package a; public class A { public static String s() { return \"a\"; } }");
  testenv::writeFile(work / "B.java", "package b; public class B { public static String s() { return \"b\"; } }");
  testenv::writeFile(work / "C.java", "package c; public class C { public static String s() { return \"c\"; } }");
  testenv::writeFile(work / "Main.java",
                     "package app; public class Main { public static void main(String[] x) { "
                     "System.out.println(a.A.s() + b.B.s() + c.C.s()); } }");
  // Each class is compiled into a folder of its own, so that none of them ends up in the archive
  // and java can find them through the class path alone.
  for (const char* name : {"A", "B", "C"})
    ASSERT_EQ(testenv::run({tools + "javac", "-d", (work / name).string(), (work / (std::string(name) + ".java")).string()}), 0);
  ASSERT_EQ(testenv::run({tools + "jar", "cf", (work / "lib" / "lib.jar").string(), "-C", (work / "A").string(), "."}), 0);
  ASSERT_EQ(testenv::run({tools + "jar", "cf", (work / "my libs" / "lib2.jar").string(), "-C", (work / "B").string(), "."}), 0);
  // This class is moved into a plain folder to cover an entry that is no archive.
  fs::rename(work / "C" / "c" / "C.class", work / "shared classes" / "c" / "C.class");
  ASSERT_EQ(testenv::run({tools + "javac", "-cp", (work / "A").string() + ":" + (work / "B").string() + ":" +
                                                      (work / "shared classes").string(),
                          "-d", (work / "classes").string(), (work / "Main.java").string()}),
            0);

  ui::testing::ScriptedUi script;
  JarDlg d("", (work / "classes").string(), false, false, false, false);
  // Prepares the next picker and then clicks the button that opens it. The path and the kind are
  // copied into the handler, so it does not depend on the parameters of this call.
  auto add = [&](JarDlg& dialog, const fs::path& chosen, bool folder) {
    script->onDialog(tpl::addPathComponents::templateId, [&, chosen, folder](ui::Dialog& picker) {
      if (folder) {
        script->answerFolder(chosen.string());
        picker.clickButton(tpl::addPathComponents::addFolder);
      } else {
        script->answerFiles({chosen.string()});
        picker.clickButton(tpl::addPathComponents::addArchive);
      }
    });
    dialog.clickButton(id::addClassPath);
  };
  runDialog(*script, d, [&] {
    script->answerFiles({(work / "app.jar").string()});
    d.clickButton(id::createArchive);
    d.clickButton(id::allFiles);
    d.typeText(id::mainClass, "app.Main");
    add(d, work / "lib" / "lib.jar", false);
    add(d, work / "my libs" / "lib2.jar", false);
    add(d, work / "shared classes", true);
    // The archive lies in the work folder, so that part of the paths falls away and "my libs"
    // becomes my%20libs. The closing slash marks the last entry as a folder; without it java would
    // take it for an archive.
    EXPECT_EQ(d.itemText(id::classPath), "lib/lib.jar my%20libs/lib2.jar shared%20classes/");
    d.clickButton(id::runJar);
  });
  ASSERT_EQ(testenv::readFile(d.manifestArgument()),
            "Main-Class: app.Main\nClass-Path: lib/lib.jar my%20libs/lib2.jar shared%20classes/\n");
  std::string jar = (work / "app.jar").string();
  ASSERT_EQ(testenv::run({tools + "jar", "cfm", jar, d.manifestArgument(), "-C", (work / "classes").string(), "."}), 0);
  std::string output;
  EXPECT_EQ(testenv::run({tools + "java", "-jar", jar}, &output), 0) << output;
  // One letter comes from each library, so "abc" shows that the two archives and the folder were
  // all found.
  EXPECT_EQ(output, "abc\n");

  // Without an archive chosen yet the entry stays absolute; outside the archive's folder it climbs.
  JarDlg later("", (work / "classes").string(), false, false, false, false);
  runDialog(*script, later, [&] {
    add(later, work / "lib" / "lib.jar", false);
    std::string absolute = (work / "lib" / "lib.jar").string();
    // Here the work folder's name is part of the entry, so its blank is escaped. The replacement
    // changes one blank, so the path must hold no other.
    EXPECT_EQ(later.itemText(id::classPath), absolute.replace(absolute.find(' '), 1, "%20"));
    later.clickButton(id::clearClassPath);
    // The archive now lies in classes, a neighbour of lib: one step up gives "../lib/lib.jar", and
    // the shared part with its blank drops out.
    script->answerFiles({(work / "classes" / "app.jar").string()});
    later.clickButton(id::createArchive);
    add(later, work / "lib" / "lib.jar", false);
    EXPECT_EQ(later.itemText(id::classPath), "../lib/lib.jar");
  });
}

// With a project open, the archive is made from the project's class folder when it can be
// entered; 1242 names the main class.
TEST(JarDlg, AnOpenProjectGivesTheBaseFolderAndTheMainClass) {
  fs::path projectFolder = testenv::freshFolder("jar project");
  fs::path classes = testenv::freshFolder("classes");
  fs::create_directories(projectFolder / "classes");
  ui::testing::ScriptedUi script;
  // The project goes into the settings shared by the whole test program, so it has to be removed
  // again at the end.
  theSettings().setCurrentProject(
      std::make_unique<ProjectContext>((projectFolder / "p.jdp").string(), ProjectContext::Create));
  theSettings().currentProject()->mainClass = "app.Main";
  struct Case {
    const char* what;
    std::string destination;
    std::string baseFolder;
  } cases[] = {
      {"no destination: the project folder, quoted for its blank", "", "\"" + projectFolder.string() + "/\""},
      {"a relative destination, in the project folder", " classes ", "\"" + (projectFolder / "classes").string() + "/\""},
      {"an absolute destination", " " + classes.string() + " ", classes.string() + "/"},
      {"a destination that cannot be entered", (classes / "gone").string(), "/given"},
  };
  // The folder is settled in the constructor, so the result is read without a modal run. Blanks
  // around a destination are cut off, and a folder taken from the project ends with a separator,
  // while the fallback "/given" stays as it was passed.
  for (const Case& c : cases) {
    theSettings().JAVAC_DESTINATION = c.destination;
    JarDlg d("", "/given", false, false, false, false);
    EXPECT_EQ(d.result().baseFolder, c.baseFolder) << c.what;
  }
  // The destination of the last case is still set, so the main class is filled in even when the
  // project's class folder cannot be entered.
  JarDlg d("", "/given", false, false, false, false);
  runDialog(*script, d, [&] { EXPECT_EQ(d.itemText(id::mainClass), "app.Main"); });
  theSettings().setCurrentProject(nullptr);
  theSettings().resetAll();
}

}  // namespace
