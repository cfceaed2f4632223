/*
 * Compiles Java sources through the compiler and its report, with an installed JDK or one from the
 * fixtures, and checks what the user sees and hears, what the batch log holds and which files
 * remain. A test typically writes a source into a fresh folder, sets the answers to the dialogs it
 * expects, compiles, and compares the recorded events with a list. Settings, the portability
 * warning switch and the current folder belong to the whole process, so the fixture resets the
 * first two and the test that changes the folder puts it back. The last tests run themselves again
 * in a child as an unprivileged user and read the messages that child prints.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <atomic>
#include <chrono>
#include <thread>

#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "javasrc/CompileReport.h"
#include "javasrc/Compiler.h"
#include "javasrc/SourceCheck.h"
#include "platform/process/CommandLine.h"
#include "platform/shell/ExecLine.h"
#include "platform/sys/CurrentFolder.h"
#include "platform/ui/BatchWait.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/ConfigLocationIds.h"
#include "resources/templates/PortabilityWarningIds.h"
#include "settings/Settings.h"
#include "support/JavaPayloads.h"
#include "support/TestEnv.h"
#include "support/ToolsFolderCase.h"
#include "tools/BatchLog.h"
#include "tools/FileForSubprocess.h"
#include "tools/JdkTool.h"

namespace fs = std::filesystem;
using ui::testing::Record;
using Kind = ui::testing::Record::Kind;
using Records = std::vector<Record>;

namespace ui::testing {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// Record. A failed comparison then prints the kind as its number and the text instead of raw
// bytes.
void PrintTo(const Record& record, std::ostream* out) { *out << static_cast<int>(record.kind) << " " << record.text; }
}  // namespace ui::testing

namespace {

// Compiles the file as the file view does, through the report.
void compileAndReport(const fs::path& path) {
  // The source and the compiler live only inside the lambda, so the report value is made from the
  // compiler before both are destroyed at its end.
  CompileReport::run([&] {
    FileForSubprocess source(path.string());
    Compiler compiler;
    bool wroteOutput = compiler.compile(source, 1);
    return CompileReport::of(compiler, wroteOutput);
  });
}

// Lists files and folders at any depth, relative to the folder, so a class in a package gives both
// "geo" and "geo/Box.class". Directory iteration has no fixed order, hence the sort. It goes by
// character code, which puts "Shapes.java" before "geo".
std::vector<std::string> filesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    names.push_back(fs::relative(entry.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

// Gives a test an application, a scripted interface and an empty folder. The members are built
// before the constructor body runs and destroyed after the destructor body, so the settings are
// reset while the application and the interface exist.
class CompilerTest : public ::testing::Test {
 protected:
  CompilerTest() {
    theSettings().resetAll();
    // Must follow the reset, which would otherwise undo it.
    theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
    SourceCheck::portabilityWarning = true;
    folder = testenv::freshFolder("compile");
  }
  ~CompilerTest() override {
    // Tests change sounds, paths and the warning switch freely and rely on this to keep the
    // changes from the next test, even after a failed assertion.
    theSettings().resetAll();
    SourceCheck::portabilityWarning = true;
  }
  // Writes the text under the test's folder and returns the full path. The same name written again
  // is the same file, as the table of failures does with A.java.
  fs::path source(const std::string& name, const std::string& text) {
    testenv::writeFile(folder / name, text);
    return folder / name;
  }
  // What the user saw and heard; a progress window shows only when javac takes its time.
  Records shown() {
    // Filters a copy, so the script keeps its progress records. Tests that must prove that nothing
    // ran, or that only a progress window showed, read script->records() directly instead.
    Records records;
    for (const Record& record : script->records())
      if (record.kind != Kind::Progress) records.push_back(record);
    return records;
  }
  void answerTheWarning(int button) {
    // The button is captured by value because the handler runs during a later compile, when this
    // call has long returned. It has to be set before the compile that raises the dialog.
    script->onDialog(tpl::portabilityWarning::templateId, [button](ui::Dialog& dialog) { dialog.clickButton(button); });
  }

  WinApp app;
  ui::testing::ScriptedUi script;
  fs::path folder;
};

TEST_F(CompilerTest, ACleanFileSoundsTheAsteriskAndShowsNoLog) {
  fs::path path = source("Hello.java", "public class Hello {\n  public static void main(String[] a) {}\n}\n");
  compileAndReport(path);
  // The whole list is compared, so an unexpected message or dialog fails the test as surely as a
  // missing sound.
  EXPECT_EQ(shown(), (Records{{Kind::Beep, "information"}}));
  EXPECT_TRUE(fs::exists(folder / "Hello.class"));
  EXPECT_EQ(testenv::readFile(app.batchLog().path()), "");

  theSettings().JAVAC_SOUND_ONSUCCESS = 0;
  // Records pile up over compiles. Without this the first beep would still be in the list and the
  // silent second compile could not be told apart.
  script->clear();
  compileAndReport(path);
  EXPECT_EQ(shown(), Records{});
}

TEST_F(CompilerTest, DiagnosticsGoIntoTheLogWhichOpensInTheTextEditor) {
  fs::path record = folder / "editor-record";
  // The recorder takes the editor's place for text/plain and writes the arguments it gets into the
  // record file, so the file shows what the editor was asked to open.
  standin::installDefaults({{"orvane-text-editor.desktop",
                             shell::joinExecWords({standin::recorder(), record.string()}) + " %f", "text/plain"}});
  fs::path path = source("Bad.java", "public class Bad {\n  int x = \n}\n");
  compileAndReport(path);
  EXPECT_EQ(shown(), (Records{{Kind::Beep, "warning"}}));

  std::string javac;
  // Runs the same javac by hand to learn the expected diagnostics instead of fixing their wording
  // here. In the script $1 is the folder; shift drops it and "$@" is then the javac command, so no
  // path has to be quoted for the shell. The cd makes javac name the file as plain Bad.java.
  testenv::run({"sh", "-c", "cd \"$1\" && shift && exec \"$@\"", "sh", folder.string(),
                JdkTool::installedToolsFolder() + "javac", "-d", ".", "-g", "-classpath", ".", "Bad.java"},
               &javac);
  // With no diagnostics the comparison below would only prove that the log holds its header.
  ASSERT_NE(javac, "");
  const std::string log = app.batchLog().path();
  EXPECT_EQ(testenv::readFile(log), "\n\njavac -d . -g -classpath . -proc:none Bad.java\n\n" + javac);
  // The editor is a process of its own and may write its record after the compile has returned, so
  // the test waits before it reads.
  ASSERT_TRUE(standin::waitForFile(record));
  EXPECT_EQ(standin::lines(record), std::vector<std::string>{log});
}

// Box and Shape are public but neither matches the name Shapes.java, which javac refuses, so the
// source is split. The expected list has no Box.java, Shape.java or Helper.java, which shows that
// the split files are gone after the compile.
TEST_F(CompilerTest, ASplitFileCompilesIntoTheClassFilesOfEachType) {
  fs::path path = source("Shapes.java",
                         "package geo;\n"
                         "import java.util.List;\n"
                         "public class Box<T> { List<T> items; /* not copied */ }\n"
                         "public interface Shape<S extends Shape<S>> { S self(); }\n"
                         "class Helper { Box<String> box; }\n");
  answerTheWarning(ui::IdOk);
  compileAndReport(path);
  EXPECT_EQ(shown(), (Records{{Kind::Dialog, "132"}, {Kind::Beep, "information"}}));
  EXPECT_EQ(filesIn(folder),
            (std::vector<std::string>{"Shapes.java", "geo", "geo/Box.class", "geo/Helper.class", "geo/Shape.class"}));
}

// First at line 3 and Second at line 9, with comments over several lines that the split files
// do not copy.
const char bothSource[] =
    "import java.util.List;\n"                                      // 1
    "\n"                                                            // 2
    "public class First {\n"                                        // 3
    "  /** over\n"                                                  // 4
    "   * lines */\n"                                               // 5
    "  public static void main(String[] a) { Second.hi(); }\n"      // 6
    "}\n"                                                           // 7
    "/* between\n"                                                  // 8
    "   types */ public class Second {\n"                           // 9
    "  /* two\n"                                                    // 10
    "     lines */ public static void hi() {\n"                     // 11
    "    LINE12\n"                                                  // 12
    "  }\n"                                                         // 13
    "}\n";                                                          // 14

// Puts one statement in place of the six characters LINE12. The statement must not contain a line
// break, or the lines after 12 would move and the numbers the test looks for would no longer fit.
std::string both(const std::string& line12) {
  std::string text = bothSource;
  return text.replace(text.find("LINE12"), 6, line12);
}

// The split files keep the lines of the source: the log names the source at the line of the
// error, and the class files record the source's line numbers.
TEST_F(CompilerTest, SplitFilesKeepTheSourcesLines) {
  // Turns off the question about splitting, for which this test sets no answer.
  SourceCheck::portabilityWarning = false;
  fs::path path = source("Both.java", both("int x = \"no\";"));
  compileAndReport(path);
  const std::string log = testenv::readFile(app.batchLog().path());
  // The leading line break ties the name to the start of a log line, so a name with a folder
  // before it would not match.
  EXPECT_NE(log.find("\nBoth.java:12: error: incompatible types"), std::string::npos) << log;
  EXPECT_EQ(log.find("Second.java:"), std::string::npos) << log;
  // The command line in the log's header names what javac got.
  EXPECT_NE(log.find(" First.java Second.java\n"), std::string::npos) << log;

  testenv::writeFile(path, both("System.out.println(\"hi\");"));
  compileAndReport(path);
  std::string javap;
  ASSERT_EQ(testenv::run({JdkTool::installedToolsFolder() + "javap", "-l", (folder / "Second.class").string()}, &javap),
            0);
  EXPECT_NE(javap.find("line 12: 0"), std::string::npos) << javap;
  EXPECT_NE(javap.find("line 13: "), std::string::npos) << javap;
  ASSERT_EQ(testenv::run({JdkTool::installedToolsFolder() + "javap", "-l", (folder / "First.class").string()}, &javap),
            0);
  EXPECT_NE(javap.find("line 6: 0"), std::string::npos) << javap;
  EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"Both.java", "First.class", "Second.class"}));
}

// Box is the only public type and matches the file name, so javac takes the source as it is. The
// warning is switched on here, and the lone beep proves that no dialog came up.
TEST_F(CompilerTest, AGenericPublicClassInItsOwnFileNeedsNoSplit) {
  fs::path path = source("Box.java", "public class Box<T> { T value; }\nclass Util {}\n");
  compileAndReport(path);
  EXPECT_EQ(shown(), (Records{{Kind::Beep, "information"}}));
  EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"Box.class", "Box.java", "Util.class"}));
}

TEST_F(CompilerTest, WithoutAPublicTypeJavacGetsTheSourcesFullPath) {
  source("Rel.java", "class A {}\nclass B {}\n");
  // The current folder is shared by the whole process, so it is put back right after the compile
  // and before the checks.
  const std::string before = sys::currentFolder();
  ASSERT_TRUE(sys::changeFolder(folder.parent_path().string()));
  // javac runs in the source's folder, where the relative path names nothing.
  compileAndReport(folder.filename() / "Rel.java");
  sys::changeFolder(before);
  EXPECT_EQ(shown(), (Records{{Kind::Beep, "information"}}));
  EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"A.class", "B.class", "Rel.java"}));
}

TEST_F(CompilerTest, PathsWithBlanksAndQuotesReachJavacWhole) {
  // The names hold a blank, a quote, and a tab with a backslash at the very end, where it could be
  // taken to escape a closing quote.
  for (const char* name : {"my sources", "a\"b", "tab\there\\"}) {
    script->clear();
    fs::path under = folder / name;
    fs::create_directories(under);
    testenv::writeFile(under / "X.java", "class X {}\n");
    // Without a public type javac gets the full path. The destination has a blank of its own;
    // a value with a quote in it is written as the folder picker writes it.
    const std::string destination = (under / "class files").string();
    // Of the three names only a"b puts a quote into the destination, so only that one is quoted
    // here; the other two are stored as plain paths, blanks included.
    theSettings().JAVAC_DESTINATION =
        destination.find('"') == std::string::npos ? destination : proc::CommandLine::quote(destination);
    compileAndReport(under / "X.java");
    EXPECT_EQ(shown(), (Records{{Kind::Beep, "information"}}))
        << name << ": " << testenv::readFile(app.batchLog().path());
    // The test does not create "class files" itself, so the class in it shows that the destination
    // arrived as one unbroken path.
    EXPECT_TRUE(fs::exists(under / "class files" / "X.class")) << name;
  }
}

// More sources than the argument vector holds reach javac through a list file, in the compile
// service and in a javac child, also from a folder whose name javac's list files must escape.
TEST_F(CompilerTest, ManySourcesCompileInOneRun) {
  const fs::path under = folder / "a \"b\\ c";
  fs::create_directories(under);
  // Owns the sources. The list below holds plain pointers into it, so it has to outlive both
  // compiles.
  std::vector<std::unique_ptr<FileForSubprocess>> sources;
  for (int i = 0; i < 300; ++i) {
    const std::string name = "C" + std::to_string(i);
    testenv::writeFile(under / (name + ".java"), "class " + name + " {}\n");
    sources.push_back(std::make_unique<FileForSubprocess>((under / (name + ".java")).string()));
  }
  std::vector<FileForSubprocess*> list;
  for (const auto& source : sources) list.push_back(source.get());
  // The first pass uses the compile service, the second a javac child; compiledBy() confirms that
  // the intended way was taken.
  for (int keepReady : {1, 0}) {
    SCOPED_TRACE(keepReady);
    theSettings().JAVAC_KEEP_READY = keepReady;
    // Class files of the first pass would otherwise satisfy the checks of the second. On the first
    // pass there is nothing to remove, which fs::remove accepts.
    for (int i = 0; i < 300; ++i) fs::remove(under / ("C" + std::to_string(i) + ".class"));
    Compiler compiler;
    // False means that javac wrote no output. If it did, the log with the diagnostics is added to
    // the failure text.
    EXPECT_FALSE(compiler.compile(list, 1)) << testenv::readFile(app.batchLog().path());
    EXPECT_EQ(compiler.compiledBy(), keepReady ? "service" : "javac");
    EXPECT_TRUE(fs::exists(under / "C0.class") && fs::exists(under / "C299.class"));
    EXPECT_TRUE(script->messages().empty());
  }
}

// A processor that the class path offers (here the source's folder, ".") runs only when the
// setting asks for it, in the compile service and in a javac child alike; on a JDK that runs
// none by default, the setting still makes it run.
TEST_F(CompilerTest, ProcessorsFromTheClassPathRunOnlyWhenAsked) {
  const testenv::JavaPayloads payloads(testenv::freshFolder("payloads"), folder);
  const fs::path hello = source("Hello.java", "public class Hello {}\n");
  // One JDK gives four runs, asked or not times service or child; a JDK 25 at the path below makes
  // it eight.
  std::vector<std::string> jdks{JdkTool::installedToolsFolder()};
  const std::string newer = "/usr/lib/jvm/temurin-25-jdk-amd64/bin/";
  if (JdkTool::holdsJavac(newer)) jdks.push_back(newer);
  for (const std::string& jdk : jdks) {
    theSettings().JAVA_PATH = jdk;
    for (int implicit : {0, 1}) {
      for (int keepReady : {1, 0}) {
        SCOPED_TRACE(jdk + (implicit ? " asked" : " not asked") + (keepReady ? ", service" : ", child"));
        theSettings().JAVAC_IMPLICIT_PROCESSORS = implicit;
        theSettings().JAVAC_KEEP_READY = keepReady;
        // The marker and the class file are removed before each run, so what is found afterwards
        // stems from this run alone.
        fs::remove(payloads.processorRan);
        fs::remove(folder / "Hello.class");
        Compiler compiler;
        FileForSubprocess run(hello.string());
        EXPECT_FALSE(compiler.compile(run, 1)) << testenv::readFile(app.batchLog().path());
        EXPECT_EQ(compiler.compiledBy(), keepReady ? "service" : "javac");
        EXPECT_TRUE(fs::exists(folder / "Hello.class"));
        // Checked in both directions: the marker must be there when the setting is 1 and must be
        // missing when it is 0.
        EXPECT_EQ(fs::exists(payloads.processorRan), implicit == 1);
      }
    }
  }
  // Stands at the end so that the runs with the installed JDK are complete by then. A skip does
  // not hide a failure already recorded.
  if (jdks.size() == 1) GTEST_SKIP() << "no JDK 25 in " << newer << ": -proc:full was not tried";
}

// Splitting Foo.java would have to write class Foo into a file named Foo.java, which is the source
// itself. That conflict is reported even though the user agreed to the split.
TEST_F(CompilerTest, NamingConflictsAndDeclinedSplitsRunNoJavac) {
  fs::path path = source("Foo.java", "public class Foo {}\npublic class Bar {}\n");
  answerTheWarning(ui::IdOk);
  compileAndReport(path);
  ASSERT_EQ(script->messages().size(), 1u);
  // rfind with position 0 can match only at the start, so this tests the beginning of the message
  // and leaves the rest open.
  EXPECT_EQ(script->messages()[0].rfind("Foo.java :\n\nNaming conflict:\n\n", 0), 0u);

  script->clear();
  answerTheWarning(ui::IdCancel);
  compileAndReport(source("Two.java", "public class A {}\npublic class B {}\n"));
  // Reads the unfiltered records, so a progress window would fail the test too. The declined
  // dialog is the only event.
  EXPECT_EQ(script->records(), (Records{{Kind::Dialog, "132"}}));
  EXPECT_EQ(filesIn(folder), (std::vector<std::string>{"Foo.java", "Two.java"}));
}

TEST_F(CompilerTest, FailuresAreShownWithTheirMessage) {
  // The length is given because the text holds zero bytes; without it the string would end after
  // the first 7 of its 20. The literal is broken after \x7f because E is a hex digit and would be
  // read as part of the escape.
  std::string elf(
      "\x7f"
      "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0",
      20);
  // The sources are written while the table is built, so they are all in the folder before the
  // first case runs. Gone.java is only named and never written.
  struct Case {
    const char* what;
    std::string javaPath;
    fs::path source;
    std::string message;
  } cases[] = {
      {"no tools folder", "", source("A.java", "class A {}"),
       "No path to javac and other tools available from settings"},
      {"no javac", "/no/jdk/bin/", source("A.java", "class A {}"),
       "Can't access compiler /no/jdk/bin/javac\nNo such file or directory\n"
       "Is the JDK installed? Is the tools directory (Settings!) set correctly?"},
      {"a binary file", JdkTool::installedToolsFolder(), source("prog.java", elf),
       "prog.java :\nLine 1 doesn't seem to make sense.\nThe input file may not be in text format. "
       "There is neither a class nor an interface definition in the source file.\nIs it really a source file?"},
      {"no source", JdkTool::installedToolsFolder(), folder / "Gone.java",
       "No such file or directory\nCan't process file " + (folder / "Gone.java").string()},
  };
  for (const Case& c : cases) {
    // The tools path of the case is handed over only here, so this call has to come before the
    // compile.
    const Records expected = testenv::toolsFolderCase(*script, c.javaPath, c.message);
    compileAndReport(c.source);
    EXPECT_EQ(script->records(), expected) << c.what;
  }
  EXPECT_FALSE(fs::exists(folder / "A.class"));
}

// A javac that ends by a signal or with an exit code but writes nothing, or that cannot start,
// is a failed compile: the failure sound and the message, never the success sound.
TEST_F(CompilerTest, AJavacThatEndsWithoutAResultOrCannotStartIsAFailedCompile) {
  // Forces a javac child for each compile. The search below looks for a child of this process.
  theSettings().JAVAC_KEEP_READY = 0;
  theSettings().JAVAC_SOUND_ONSUCCESS = 1;
  theSettings().JAVAC_SOUND_ONERROR = 1;
  std::string big = "public class Big {\n";
  // Four thousand methods keep javac busy long enough for the other thread to find it before it is
  // done.
  for (int i = 0; i < 4000; ++i) big += "  int m" + std::to_string(i) + "(int x) { return x * " + std::to_string(i) + "; }\n";
  const fs::path bigSource = source("Big.java", big + "}\n");
  const std::string javac = JdkTool::path(JdkTool::installedToolsFolder(), JdkTool::Javac);

  // Killed in the middle of the compile: the javac child is found among ours and ended.
  std::atomic<bool> killed{false};
  // Searches until it has ended a child, the main thread sets the flag, or a minute has passed.
  // The name is copied into the thread, while the flag is shared by reference and therefore
  // atomic.
  std::thread killer([&killed, name = bigSource.filename().string()] {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!killed && std::chrono::steady_clock::now() < deadline) {
      for (const auto& process : fs::directory_iterator("/proc")) {
        const std::string pid = process.path().filename();
        // Entries of /proc that are not all digits are no processes, and std::stoi would throw on
        // them.
        if (pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = testenv::readFile(process.path() / "stat");
        const std::string::size_type end = stat.rfind(')');
        // The command name in stat stands in parentheses and may itself hold a ")", so the last
        // one counts. After it come a blank, the state letter, a blank and the parent's id: in
        // "4711 (java) S 4242" the ")" is at 10 and the id starts at 14. A text without ")" is
        // passed over.
        if (end == std::string::npos || std::stoi(stat.substr(end + 4)) != getpid()) continue;
        // Picks the javac that compiles this source among the children. A child that has been
        // forked but has not yet started javac still shows the command line of this test and does
        // not match.
        if (testenv::readFile(process.path() / "cmdline").find(name) == std::string::npos) continue;
        killed = kill(std::stoi(pid), SIGKILL) == 0;
      }
      std::this_thread::yield();
    }
  });
  compileAndReport(bigSource);
  // Ends the search even if no child was ever found. The join must follow before the flag and the
  // thread object go out of scope, since destroying a joinable thread ends the program.
  killed = true;
  killer.join();
  EXPECT_EQ(shown(), (Records{{Kind::Message, "javac ended without a result (killed by signal 9)"},
                              {Kind::Beep, "warning"}}));
  EXPECT_FALSE(fs::exists(folder / "Big.class"));

  // An exit code without a word.
  script->clear();
  // This JDK's javac writes nothing and ends with exit code 3, so only the code is left to report.
  theSettings().JAVA_PATH = testenv::sourceDir() + "/tests/fixtures/compiler/silently-failing-jdk/";
  compileAndReport(source("A.java", "class A {}"));
  EXPECT_EQ(shown(), (Records{{Kind::Message, "javac ended without a result (exit code 3)"}, {Kind::Beep, "warning"}}));

  // A class path longer than one argument may be: javac cannot start.
  script->clear();
  // The previous step left the path on the fixture, and the expected message names the installed
  // javac.
  theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
  // The value is 204801 characters long, above the 128 KiB that Linux with 4 KiB pages allows for
  // a single argument. The start then fails with error 7, however short the rest of the command
  // line is.
  theSettings().CLASSPATH = "/" + std::string(200 * 1024, 'x');
  compileAndReport(source("A.java", "class A {}"));
  EXPECT_EQ(shown(), (Records{{Kind::Message, "Can't start " + javac +
                                                  "\ng_spawn_async_with_pipes_and_fds error 7\nArgument list too long"},
                              {Kind::Beep, "warning"}}));
}

// The save before the compile cannot write the configuration file, and the user declines
// another folder: the message names the file and the folder, and javac compiles with the
// settings in use.
TEST_F(CompilerTest, AnUnwritableConfigurationFolderIsNamedAndTheCompileGoesOn) {
  const fs::path file = theSettings().configurationFile(), cfgFolder = file.parent_path();
  const fs::path away = cfgFolder.string() + ".away";
  // Moves an existing configuration folder aside instead of deleting it, so its contents survive
  // the test.
  if (fs::exists(cfgFolder)) fs::rename(cfgFolder, away);
  // A file where the folder should be: no user can write into it.
  testenv::writeFile(cfgFolder, "x");
  script->onDialog(tpl::configLocation::templateId, [](ui::Dialog& dialog) { dialog.clickButton(ui::IdCancel); });
  compileAndReport(source("Hello.java", "public class Hello {}\n"));
  // The file has to go first, because a folder cannot be renamed onto a file.
  fs::remove(cfgFolder);
  if (fs::exists(away)) fs::rename(away, cfgFolder);
  // The order matters: the dialog, then the message once it is declined, then the success sound of
  // a compile that ran all the same.
  EXPECT_EQ(shown(), (Records{{Kind::Dialog, std::to_string(tpl::configLocation::templateId)},
                              {Kind::Message, "Not a directory\nCan't save configuration data in " + file.string() +
                                                  "\nThe folder " + cfgFolder.string() +
                                                  " cannot be written; the settings stay in effect until Orvane ends."},
                              {Kind::Beep, "information"}}));
  EXPECT_TRUE(fs::exists(folder / "Hello.class"));
}

TEST_F(CompilerTest, ACancelledCompileReportsNothingAndDeletesTheSplitFiles) {
  // This javac does not end by itself, so the compile lasts until the progress handler cancels it.
  theSettings().JAVA_PATH = testenv::sourceDir() + "/tests/fixtures/compiler/never-ending-jdk/";
  SourceCheck::portabilityWarning = false;
  fs::path path = source("Two.java", "public class A {}\npublic class B {}\n");
  std::vector<std::string> duringTheRun;
  script->onProgress([&](ui::BatchWait& wait) {
    // Taken before the cancel, as the split files exist only while javac runs. Comparing this list
    // with the one after the compile proves that they were written and then deleted.
    duringTheRun = filesIn(folder);
    wait.cancel();
  });
  compileAndReport(path);
  EXPECT_EQ(duringTheRun, (std::vector<std::string>{"A.java", "B.java", "Two.java"}));
  EXPECT_EQ(filesIn(folder), std::vector<std::string>{"Two.java"});
  // Guards the access to the first record below. The single progress record also means that no
  // sound and no message followed the cancel.
  ASSERT_EQ(script->records().size(), 1u);
  EXPECT_EQ(script->records()[0].kind, Kind::Progress);
}

// Steps that need file permissions run as an unprivileged user in a child: this test binary
// again, running the same test, which then compiles the file it is given and prints what the
// compile showed.
const char childSource[] = "ORVANE_TEST_COMPILE_SOURCE";

// Tells the two roles of a test apart. Without the variable it returns false and the test goes on
// as the parent; with it, it compiles the given file, prints the messages and returns true, and
// the test must stop there.
bool compiledInChild() {
  const char* path = std::getenv(childSource);
  if (!path) return false;
  WinApp app;
  ui::testing::ScriptedUi script;
  theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
  SourceCheck::portabilityWarning = false;
  compileAndReport(path);
  // The marks around the message let the parent find it exactly, line breaks included, among the
  // other output of the test run. They must agree with those that shown() below puts on.
  for (const std::string& message : script->messages()) std::printf("shown<<%s>>\n", message.c_str());
  return true;
}

std::string compileAsNobody(const fs::path& path) {
  return testenv::runCurrentTestAsNobody(std::string(childSource) + "=" + path.string());
}

std::string shown(const std::string& message) { return "shown<<" + message + ">>"; }

TEST(CompilerAsNobody, AnUnreadableSourceCannotBeProcessed) {
  // Has to come first. A child that went past it would prepare the folder again and start a
  // further child.
  if (compiledInChild()) return;
  fs::path folder = testenv::freshFolder("private");
  testenv::writeFile(folder / "Secret.java", "public class Secret {}\n");
  // Only the owner may read the file, so the child, running as another user, is refused.
  chmod((folder / "Secret.java").c_str(), 0600);
  std::string output = compileAsNobody(folder / "Secret.java");
  EXPECT_NE(output.find(shown("Permission denied\nCan't process file " + (folder / "Secret.java").string())),
            std::string::npos)
      << output;
}

TEST(CompilerAsNobody, AReadOnlySourceFolderRefusesTheSplitNamingTheFile) {
  if (compiledInChild()) return;
  fs::path folder = testenv::freshFolder("readonly");
  testenv::writeFile(folder / "Two.java", "public class A {}\npublic class B {}\n");
  // The tree stays open to every user; only the source's folder takes no new files.
  chmod(folder.parent_path().c_str(), 0777);
  // The source stays readable, so the compile gets as far as the split and fails on writing the
  // first new file. That is why the message names A.java and not Two.java.
  chmod(folder.c_str(), 0555);
  std::string output = compileAsNobody(folder / "Two.java");
  EXPECT_NE(output.find(shown("Permission denied\nCan't process file " + (folder / "A.java").string())),
            std::string::npos)
      << output;
  EXPECT_EQ(filesIn(folder), std::vector<std::string>{"Two.java"});
}

}  // namespace
