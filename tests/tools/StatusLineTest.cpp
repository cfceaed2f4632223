/*
 * Runs one command after another and compares the status line each leaves with a regular
 * expression. Single compiles, jar and javadoc do their real work, while project and cancelled
 * compiles are outcomes filled in by hand and passed through CompileReport::run. Dialog handlers
 * are registered before the command that opens the dialog, which they then fill in and close. The
 * cases share one folder and depend on their order, because later ones use the class file that the
 * first one compiles.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "app/RegisteredProgram.h"
#include "app/StatusLine.h"
#include "authoring/ShortcutDlg.h"
#include "javasrc/CompileReport.h"
#include "javasrc/Compiler.h"
#include "platform/sys/CurrentFolder.h"
#include "resources/templates/JarDialogIds.h"
#include "resources/templates/JavadocDialogIds.h"
#include "resources/templates/ShortcutIds.h"
#include "resources/templates/SourceFilesPageIds.h"
#include "settings/JarDlg.h"
#include "settings/JavadocDlg.h"
#include "support/ScopedVariable.h"
#include "support/ToolPanelCase.h"
#include "tools/FileForSubprocess.h"

namespace fs = std::filesystem;
using testenv::ScopedVariable;

namespace {

// The status line after each command, with the real JDK; the launcher and the editor are the
// recording stand-in.
class StatusLineTest : public testenv::ToolPanelCase {
 protected:
  // Writes the source first, then compiles it inside the callback of CompileReport::run, so the
  // outcome reaches the status line by way of the report. The compiler must live until
  // CompileReport::of has read its messages.
  void compile(const std::string& name, const std::string& text) {
    testenv::writeFile(folder / name, text);
    FileForSubprocess source((folder / name).string());
    CompileReport::run([&] {
      Compiler compiler;
      const bool wrote = compiler.compile(source, 1);
      return CompileReport::of(compiler, wrote, name);
    });
  }
  // The project view's outcome: the files given to javac, or none when all are up to date.
  void compileProject(int files) {
    // No javac runs: the outcome is made up, and its file count picks the wording. 4 gives "4
    // files compiled (project demo)" and 0 gives "Everything is up to date", without the subject.
    CompileReport::run([files] {
      CompileReport::Outcome outcome;
      outcome.subject = "project demo";
      outcome.project = true;
      outcome.files = files;
      return outcome;
    });
  }
};

TEST_F(StatusLineTest, TellsTheOutcomeOfEachCommand) {
  theSettings().JAVAC_KEEP_READY = 0;
  // Relative names such as "Hello.java" and "doc" in the javadoc case are resolved from this
  // folder.
  ASSERT_TRUE(sys::changeFolder(folder.string()));
  testenv::writeFile(folder / "Hello.java", "public class Hello { public static void main(String[] a) {} }\n");
  const ScopedVariable launcher("ORVANE_LAUNCHER", testenv::sourceDir() + "/tests/fixtures/batch/record-run");
  struct Case {
    const char* what;
    std::function<void()> command;
    // It must match the whole line and not just a part of it, so dots and brackets of the text are
    // escaped.
    std::string expected;  // a regular expression
  } cases[] = {
      {"a compile without messages", [&] { compile("Hello.java", "public class Hello {}\n"); },
       R"(Hello\.java compiled, no messages \([0-9]+\.[0-9]{2} s\))"},
      {"a compile with messages",
       [&] {
         // The one warning comes from the raw java.util.List, which needs -Xlint:all to be
         // reported by itself; the two wrong initialisers are the two errors. The option is
         // cleared afterwards so that later cases run without it.
         theSettings().JAVAC_JOPTION = "-Xlint:all";
         compile("Broken.java", "class Broken {\n  java.util.List l;\n  int a = \"x\";\n  int b = true;\n}\n");
         theSettings().JAVAC_JOPTION = "";
       },
       "Broken\\.java: 2 errors, 1 warning"},
      {"a cancelled compile",
       [&] {
         CompileReport::run([] {
           CompileReport::Outcome outcome;
           outcome.subject = "Slow.java";
           outcome.cancelled = true;
           return outcome;
         });
       },
       "Compile of Slow\\.java cancelled"},
      {"a project compile", [&] { compileProject(4); }, "4 files compiled \\(project demo\\)"},
      {"a project up to date", [&] { compileProject(0); }, "Everything is up to date"},
      {"a jar created",
       [&] {
         fs::create_directories(folder / "classes");
         // Needs the Hello.class left by the first case; copied alone into a folder of its own, it
         // is all that the archive's base folder holds.
         fs::copy_file(folder / "Hello.class", folder / "classes" / "Hello.class");
         theSettings().LAST_JAR_BASEFOLDER = (folder / "classes").string();
         onDialog<JarDlg>(tpl::jarDialog::templateId, [&](JarDlg& d) {
           // The file name is queued before the clicks, so that the answer is ready when the
           // dialog asks for a file.
           script->answerFiles({(folder / "app.jar").string()});
           d.clickButton(tpl::jarDialog::createArchive);
           d.clickButton(tpl::jarDialog::allFiles);
           d.clickButton(ui::IdOk);
         });
         panel.runJar();
       },
       "Created archive app\\.jar"},
      {"javadoc",
       [&] {
         // jar left the process in its base folder.
         ASSERT_TRUE(sys::changeFolder(folder.string()));
         theSettings().JDOC_DESTINATION = "doc";
         theSettings().JDOC_QUIET = 1;
         onDialog<JavadocDlg>(tpl::javadocDialog::templateId, [](JavadocDlg& d) {
           d.pageAt(tpl::javadocDialog::sourceFilesPageIndex)->typeText(tpl::sourceFilesPage::inputFiles, "Hello.java");
           d.clickButton(ui::IdOk);
         });
         panel.runJavadoc();
       },
       "javadoc wrote index\\.html in doc/"},
      {"a shortcut on the desktop",
       [&] {
         script->onDialog(tpl::shortcut::templateId, [&](ui::Dialog& d) {
           d.typeText(tpl::shortcut::application, "\"" + (folder / "Hello.class").string() + "\"");
           d.clickButton(tpl::shortcut::onDesktop);
           d.clickButton(tpl::shortcut::withoutOrvane);
           d.clickButton(tpl::shortcut::create);
           // The dialog is ended explicitly after the shortcut is made. Leaving with IdCancel must
           // not replace the line about the shortcut.
           d.endDialog(ui::IdCancel);
         });
         panel.openShortcutDialog();
       },
       "Shortcut Hello created on the desktop"},
      {"the .jdp registration", [] { RegisteredProgram::registerProjectFileType(); },
       "\\.jdp files now open with Orvane"},
      {"a run", [&] { panel.runJava(FileForSubprocess((folder / "Hello.class").string())); },
       "Hello started in a console"},
      {"a debugger run", [&] { panel.runJdb(FileForSubprocess((folder / "Hello.class").string())); },
       "Hello started under jdb"},
  };
  for (const Case& c : cases) {
    // Empties the line first, so that a command which reports nothing fails instead of being
    // judged by the text of the case before.
    StatusLine::show("");
    c.command();
    EXPECT_TRUE(std::regex_match(StatusLine::text(), std::regex(c.expected))) << c.what << ": " << StatusLine::text();
  }
  EXPECT_TRUE(fs::exists(folder / "doc" / "index.html"));
  // No case may bring up a message box: the outcomes belong in the status line alone.
  EXPECT_EQ(script->messages(), std::vector<std::string>{});
}

}  // namespace
