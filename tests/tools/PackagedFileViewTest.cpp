#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/WinApp.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/process/ChildProcess.h"
#include "platform/process/CommandLine.h"
#include "platform/sys/CurrentFolder.h"
#include "resources/templates/FileViewIds.h"
#include "settings/Settings.h"
#include "support/LauncherRecords.h"
#include "tools/BatchLog.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tests/tools/FileViewHost.h"
#include "tools/JdkTool.h"

namespace fs = std::filesystem;
using Words = std::vector<std::string>;
using testenv::ScopedVariable;

namespace {

namespace id = tpl::fileView;
namespace pageId = tpl::toolPage;

// The two sources of a package, Tool using Util, in the package's folders below `root`.
fs::path writePackage(const fs::path& root, const std::string& package) {
  std::string folders = package;
  std::replace(folders.begin(), folders.end(), '.', '/');
  const fs::path folder = root / folders;
  fs::create_directories(folder);
  testenv::writeFile(folder / "Tool.java",
                     "package " + package +
                         ";\n"
                         "public class Tool {\n"
                         "  public static void main(String[] a) {\n"
                         "    System.out.println(\"Tool uses \" + Util.name());\n"
                         "  }\n"
                         "}\n");
  testenv::writeFile(folder / "Util.java", "package " + package +
                                               ";\npublic class Util {\n  static String name() { return \"Util\"; }\n}\n");
  return folder;
}

// Reads the child's output until it holds the text; false when the output ends first.
bool readUntil(proc::ChildProcess& child, std::string& seen, const std::string& text) {
  char buffer[4096];
  while (seen.find(text) == std::string::npos) {
    const std::ptrdiff_t got = child.read(proc::ChildProcess::Output::Standard, buffer, sizeof buffer);
    if (got <= 0) return false;
    seen.append(buffer, static_cast<std::size_t>(got));
  }
  return true;
}

class PackagedFileView : public ::testing::Test {
 protected:
  PackagedFileView() : work(testenv::freshFolder("file view") / "with blank"), workingFolder(sys::currentFolder()) {
    theSettings().resetAll();
    for (FileForSubprocess* entry :
         {&theSettings().FILEVIEW_SOURCE, &theSettings().FILEVIEW_CLASS, &theSettings().FILEVIEW_HTML}) {
      entry->clear(false);
      entry->setDefaultFolder("");
    }
    theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
    theSettings().JAVAC_SOUND_ONSUCCESS = 1;
    fs::create_directories(work);
  }
  ~PackagedFileView() override {
    theSettings().resetAll();
    sys::changeFolder(workingFolder);
  }

  void compile(const fs::path& source) {
    host.run(*script, [&] {
      host.view.typeText(id::source, "\"" + source.string() + "\"");
      FileViewHost::press(host.view, id::javac);
    });
  }
  // The package's sources below `root`, compiled from the file view; their folder.
  fs::path compiledPackage(const fs::path& root, const std::string& package) {
    const fs::path folder = writePackage(root, package);
    compile(folder / "Tool.java");
    EXPECT_TRUE(fs::exists(folder / "Tool.class")) << testenv::readFile(app.batchLog().path());
    return folder;
  }
  // Presses a button of the application page with the class file in its field.
  void pressWithClass(const fs::path& classFile, int button) {
    host.run(*script, [&] {
      ToolPage& application = host.view.page(pageId::applicationIndex);
      application.typeText(pageId::field, "\"" + classFile.string() + "\"");
      FileViewHost::press(application, button);
    });
  }

  // "java" runs the class in a launcher console, which shows the line; the console then ends.
  void expectJavaPrints(const fs::path& classFile, const std::string& line) {
    const fs::path record = work / "launcher";
    testenv::writeFile(record, "# no answers\n");
    theSettings().saveConfiguration();
    const ScopedVariable launcher{"ORVANE_LAUNCHER", testenv::binaryDir() + "/orvane"};
    const ScopedVariable scriptVariable{"ORVANE_UI_SCRIPT", record.string()};
    pressWithClass(classFile, pageId::right);
    EXPECT_TRUE(testenv::waitForRecord(record, "@console " + line)) << testenv::readFile(record);
    EXPECT_TRUE(testenv::endLauncher(record));
  }

  fs::path work;
  std::string workingFolder;
  WinApp app;
  ui::testing::ScriptedUi script;
  FileViewHost host;
};

// javac puts a packaged source's class files beside it, finding the package's other sources;
// java runs the class by its qualified name in a launcher console.
TEST_F(PackagedFileView, APackagedSourceCompilesBesideItselfAndRuns) {
  for (const char* package : {"app", "com.acme.tools"}) {
    const fs::path root = work / (std::string("java ") + package);
    const fs::path folder = writePackage(root, package);
    script->clear();
    compile(folder / "Tool.java");
    EXPECT_EQ(script->texts(ui::testing::Record::Kind::Beep), Words{"information"})
        << package << ": " << testenv::readFile(app.batchLog().path());
    EXPECT_EQ(testenv::filesBelow(folder), (Words{"Tool.class", "Tool.java", "Util.class", "Util.java"})) << package;

    expectJavaPrints(folder / "Tool.class", "Tool uses Util");
  }
}

// A source whose folder is not its package's compiles as before: javac's -d "." in its folder.
TEST_F(PackagedFileView, ASourceOutsideItsPackagesFolderCompilesAsBefore) {
  const fs::path folder = work / "java" / "other";
  fs::create_directories(folder);
  testenv::writeFile(folder / "Tool.java", "package app;\npublic class Tool {}\n");
  compile(folder / "Tool.java");
  EXPECT_EQ(testenv::filesBelow(folder), (Words{"Tool.java", "app", "app/Tool.class"}));

  // Its class file then belongs to a package whose folder it is not in.
  const fs::path strayed = folder / "Tool.class";
  fs::copy_file(folder / "app" / "Tool.class", strayed);
  script->clear();
  pressWithClass(strayed, pageId::right);
  EXPECT_EQ(script->messages(), Words{"Tool.class belongs to package app but is not in a folder app/"});
}

// jdb gets the package root as its source path: after "stop in" and "run", "list" shows the source.
TEST_F(PackagedFileView, JdbListsThePackagedSource) {
  const fs::path root = work / "java";
  const fs::path folder = compiledPackage(root, "app");

  const fs::path started = work / "jdb.started";
  const ScopedVariable launcher("ORVANE_LAUNCHER", testenv::sourceDir() + "/tests/fixtures/batch/record-run");
  const ScopedVariable record("ORVANE_TEST_RECORD", started.string());
  theSettings().JDB_LAUNCH = 0;
  pressWithClass(folder / "Tool.class", pageId::middle);
  ASSERT_TRUE(standin::waitForFile(started));
  const Words lines = standin::lines(started);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], root.string());
  const std::string command = lines[1];
  const std::string::size_type run = command.find("\\/RUN=");
  ASSERT_NE(run, std::string::npos) << command;
  EXPECT_NE(command.find("\\/TITLE=Tool\\/"), std::string::npos) << command;
  const Words words = proc::CommandLine::split("jdb " + command.substr(run + 6));
  ASSERT_GE(words.size(), 2u);
  EXPECT_EQ(words.back(), "app.Tool");

  proc::ChildProcess jdb;
  ASSERT_TRUE(jdb.start(JdkTool::installedToolsFolder() + "jdb", "jdb " + command.substr(run + 6), lines[0],
                        {true, true, false}));
  std::string seen;
  auto say = [&jdb](const std::string& text) { jdb.write(text.data(), text.size()); };
  ASSERT_TRUE(readUntil(jdb, seen, "> ")) << seen;
  say("stop in app.Tool.main\nrun\n");
  ASSERT_TRUE(readUntil(jdb, seen, "Breakpoint hit")) << seen;
  say("list\n");
  EXPECT_TRUE(readUntil(jdb, seen, "System.out.println(\"Tool uses \" + Util.name());")) << seen;
  say("exit\n");
  jdb.closeInput();
  jdb.wait();
}

// jshell gets the package root of a packaged class file, and the folder of one of the default package.
TEST_F(PackagedFileView, JshellFindsTheClassFromItsPackageRoot) {
  const fs::path root = work / "java";
  const fs::path folder = compiledPackage(root, "com.acme");
  const fs::path plain = work / "plain";
  fs::create_directories(plain);
  testenv::writeFile(plain / "Hello.java", "public class Hello {}\n");
  compile(plain / "Hello.java");
  ASSERT_TRUE(fs::exists(plain / "Hello.class"));
  for (const auto& [classFile, expected] : {std::pair{folder / "Tool.class", root}, {plain / "Hello.class", plain}}) {
    std::string place, classpath;
    host.run(*script, [&] {
      host.view.page(pageId::applicationIndex).typeText(pageId::field, "\"" + classFile.string() + "\"");
      ASSERT_TRUE(host.view.jshellPlace(place, classpath));
    });
    EXPECT_EQ(place, expected.string()) << classFile;
    EXPECT_EQ(classpath, expected.string()) << classFile;
  }
}

// A compact source file compiles and runs from the file view on a JDK that knows them.
TEST_F(PackagedFileView, ACompactSourceFileCompilesAndRuns) {
  const std::string newer = "/usr/lib/jvm/temurin-25-jdk-amd64/bin/";
  if (!fs::exists(newer + "javac")) GTEST_SKIP() << "no JDK 25 in /usr/lib/jvm for compact source files";
  theSettings().JAVA_PATH = newer;
  const fs::path folder = work / "compact";
  fs::create_directories(folder);
  testenv::writeFile(folder / "Hi.java", "void main() {\n  IO.println(\"hi\");\n}\n");
  compile(folder / "Hi.java");
  EXPECT_EQ(script->texts(ui::testing::Record::Kind::Beep), Words{"information"})
      << testenv::readFile(app.batchLog().path());
  ASSERT_TRUE(fs::exists(folder / "Hi.class"));

  expectJavaPrints(folder / "Hi.class", "hi");
}

}  // namespace
