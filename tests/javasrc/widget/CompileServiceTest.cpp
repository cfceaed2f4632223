#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

#include "app/StatusLine.h"
#include "app/WinApp.h"
#include "javasrc/CompileReport.h"
#include "javasrc/Compiler.h"
#include "javasrc/SourceCheck.h"
#include "platform/ui/BatchWait.h"
#include "platform/ui/ScriptedInterface.h"
#include "settings/Settings.h"
#include "support/MachineJdks.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tools/BatchLog.h"
#include "tools/CompileService.h"
#include "tools/FileForSubprocess.h"
#include "tools/JavaOptions.h"
#include "tools/Jdk.h"
#include "tools/JdkTool.h"

namespace fs = std::filesystem;
using ui::testing::Record;
using Kind = ui::testing::Record::Kind;
using Records = std::vector<Record>;

// PrintTo of Record: CompilerTest.cpp.
namespace ui::testing {
void PrintTo(const Record& record, std::ostream* out);
}  // namespace ui::testing

namespace {

// A processor that prints to System.out in its first round and then waits while the file
// "hold" exists in the compile's folder: it makes a compile as long as a test wants.
const char holdProcessor[] =
    "import java.io.File;\n"
    "import java.util.Set;\n"
    "import javax.annotation.processing.*;\n"
    "import javax.lang.model.SourceVersion;\n"
    "import javax.lang.model.element.TypeElement;\n"
    "@SupportedAnnotationTypes(\"*\")\n"
    "public class Hold extends AbstractProcessor {\n"
    "  private boolean said;\n"
    "  public SourceVersion getSupportedSourceVersion() { return SourceVersion.latestSupported(); }\n"
    "  public boolean process(Set<? extends TypeElement> annotations, RoundEnvironment round) {\n"
    "    if (said) return false;\n"
    "    said = true;\n"
    "    System.out.println(\"Hold processor: first round\");\n"
    "    try { while (new File(\"hold\").exists()) Thread.sleep(20); } catch (InterruptedException e) {}\n"
    "    return false;\n"
    "  }\n"
    "}\n";

const char helloSource[] = "public class Hello {\n  public static void main(String[] a) {}\n}\n";
const char usesHelper[] = "public class Main {\n  Helper helper = new Helper();\n  int x = \"no\";\n}\n";
const char helperSource[] = "public class Helper {}\n";

// The files of a case, relative to the compile's folder; "<jar>" stands for a jar holding Helper,
// "<processor>" for the compiled Hold processor with its service entry.
using Files = std::vector<std::pair<std::string, std::string>>;

struct Case {
  const char* what;
  Files files;
  std::string source;  // the file compiled, relative to the folder
  std::function<void(Settings&)> settings;
  std::optional<std::string> classpathVariable;  // CLASSPATH in the environment
};

struct Outcome {
  std::string log;
  Records shown;
  std::string compiledBy;
  bool wroteOutput = false;
  bool cancelled = false;
};

void writeFile(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  testenv::writeFile(path, text);
}

void mustRun(const std::vector<std::string>& argv) {
  if (testenv::run(argv) != 0) throw std::runtime_error("cannot run " + argv[0]);
}

// The compiled processor and the jar, made once for the test binary.
const fs::path& parts() {
  static const fs::path folder = [] {
    const std::string tools = JdkTool::installedToolsFolder();
    const fs::path made = testenv::freshFolder("service-parts");
    writeFile(made / "src/Hold.java", holdProcessor);
    writeFile(made / "src/Helper.java", helperSource);
    writeFile(made / "processor/META-INF/services/javax.annotation.processing.Processor", "Hold\n");
    mustRun({tools + "javac", "-d", (made / "processor").string(), (made / "src/Hold.java").string()});
    mustRun({tools + "javac", "-d", (made / "helper").string(), (made / "src/Helper.java").string()});
    mustRun({tools + "jar", "cf", (made / "h.jar").string(), "-C", (made / "helper").string(), "Helper.class"});
    return made;
  }();
  return folder;
}

class CompileServiceTest : public ::testing::Test {
 protected:
  CompileServiceTest() {
    resetSettings();
    folder = testenv::freshFolder("service") / "work";
  }
  ~CompileServiceTest() override {
    theSettings().resetAll();
    SourceCheck::portabilityWarning = true;
  }
  static void resetSettings() {
    theSettings().resetAll();
    theSettings().JAVA_PATH = JdkTool::installedToolsFolder();
    SourceCheck::portabilityWarning = false;
  }

  // The case's files in the folder, which is emptied first: both ways compile the same files
  // at the same path.
  void lay(const Files& files) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, text] : files) {
      fs::create_directories((folder / name).parent_path());
      if (text == "<jar>")
        fs::copy_file(parts() / "h.jar", folder / name);
      else if (text == "<processor>")
        fs::copy(parts() / "processor", folder / name, fs::copy_options::recursive);
      else
        writeFile(folder / name, text);
    }
  }

  // Compiles as the file view does, through the report.
  Outcome compile(const fs::path& source) {
    script->clear();
    Outcome outcome;
    CompileReport::run([&] {
      FileForSubprocess target(source.string());
      Compiler compiler;
      outcome.wroteOutput = compiler.compile(target, 1);
      outcome.compiledBy = compiler.compiledBy();
      outcome.cancelled = compiler.cancelled();
      return CompileReport::of(compiler, outcome.wroteOutput);
    });
    outcome.log = testenv::readFile(app.batchLog().path());
    for (const Record& record : script->records())
      if (record.kind != Kind::Progress) outcome.shown.push_back(record);
    return outcome;
  }

  Outcome compileCase(const Case& c, bool keepReady) {
    resetSettings();
    if (c.settings) c.settings(theSettings());
    theSettings().JAVAC_KEEP_READY = keepReady;
    testenv::ScopedVariable classpath("CLASSPATH", c.classpathVariable);
    lay(c.files);
    return compile(folder / c.source);
  }

  // The same log, sounds and messages from both ways, each compiled the way it should.
  void expectTheSame(const Case& c, const std::string& lang) {
    const Outcome child = compileCase(c, false);
    const Outcome service = compileCase(c, true);
    const std::string what = std::string(c.what) + " under LANG=" + lang;
    EXPECT_EQ(child.compiledBy, "javac") << what;
    EXPECT_EQ(service.compiledBy, "service") << what;
    EXPECT_EQ(service.log, child.log) << what;
    EXPECT_EQ(service.shown, child.shown) << what;
    EXPECT_EQ(service.wroteOutput, child.wroteOutput) << what;
    EXPECT_EQ(service.wroteOutput, !child.log.empty()) << what;
  }

  WinApp app;
  ui::testing::ScriptedUi script;
  fs::path folder;
};

void jdk15Warnings(Settings& s) { s.JAVAC_MY_JDKVERSION = "1.5"; }

const Case logCases[] = {
    {"a clean file", {{"Hello.java", helloSource}}, "Hello.java", nullptr, std::nullopt},
    {"a warning with -Xlint",
     {{"Fall.java",
       "public class Fall {\n  int f(int i) {\n    switch (i) { case 1: i++; case 2: i--; }\n"
       "    return i;\n  }\n}\n"}},
     "Fall.java",
     jdk15Warnings,
     std::nullopt},
    {"an error", {{"Bad.java", "public class Bad {\n  int x = \n}\n"}}, "Bad.java", nullptr, std::nullopt},
    {"two errors in two files",
     {{"A.java", "public class A {\n  B b;\n  int x = \"a\";\n}\n"}, {"B.java", "class B {\n  int y = \"b\";\n}\n"}},
     "A.java",
     nullptr,
     std::nullopt},
    {"an unchecked-operations note",
     {{"Raw.java", "import java.util.*;\npublic class Raw {\n  void f() { List l = new ArrayList(); l.add(1); }\n}\n"}},
     "Raw.java",
     nullptr,
     std::nullopt},
    {"a deprecation note with -deprecation",
     {{"Old.java", "public class Old {\n  Object d = new java.util.Date(1, 2, 3);\n}\n"}},
     "Old.java",
     [](Settings& s) { s.JAVAC_DEPRECATION = 1; },
     std::nullopt},
    // Split into A.java and B.java, which javac compiles together.
    {"a file split by the source check",
     {{"Two.java", "public class A { B b; }\npublic class B { int x = \"b\"; }\n"}},
     "Two.java",
     nullptr,
     std::nullopt},
    {"a relative destination folder",
     {{"Hello.java", helloSource}, {"out/.keep", ""}},
     "Hello.java",
     [](Settings& s) { s.JAVAC_DESTINATION = "out"; },
     std::nullopt},
    {"a class path with . and a folder with blanks",
     {{"Main.java", usesHelper}, {"my lib/Helper.java", helperSource}},
     "Main.java",
     [](Settings& s) { s.CLASSPATH = ".:my lib"; },
     std::nullopt},
    {"no -classpath, CLASSPATH in the environment",
     {{"Main.java", usesHelper}, {"lib/Helper.java", helperSource}},
     "Main.java",
     [](Settings& s) { s.CP_FROM_ENV_ALWAYS = 1; },
     "lib"},
    {"a source in a package, the class path its package root",
     {{"pkg/Use.java", "package pkg;\npublic class Use {\n  Util u;\n  int x = \"u\";\n}\n"},
      {"pkg/Util.java", "package pkg;\nclass Util {}\n"}},
     "pkg/Use.java",
     [](Settings& s) { s.CLASSPATH = ".."; },
     std::nullopt},
    {"-cp lib/*",
     {{"Main.java", usesHelper}, {"lib/h.jar", "<jar>"}},
     "Main.java",
     [](Settings& s) { s.CLASSPATH = "lib/*"; },
     std::nullopt},
    {"CLASSPATH=lib/*",
     {{"Main.java", usesHelper}, {"lib/h.jar", "<jar>"}},
     "Main.java",
     [](Settings& s) { s.CP_FROM_ENV_ALWAYS = 1; },
     "lib/*"},
    {"non-ASCII text in a diagnostic",
     {{"Cafe.java", "public class Cafe {\n  int x = \"caf\xc3\xa9\";\n}\n"}},
     "Cafe.java",
     nullptr,
     std::nullopt},
    // What the processor prints reaches the log, not the service's reply.
    {"an annotation processor that prints",
     {{"Hello.java", helloSource}, {"proc", "<processor>"}},
     "Hello.java",
     [](Settings& s) { s.CLASSPATH = "proc"; },
     std::nullopt},
};

TEST_F(CompileServiceTest, TheServiceLogsWhatTheJavacChildLogsByteForByte) {
  for (const char* lang : {"C.UTF-8", "C"}) {
    testenv::ScopedVariable locale("LANG", std::string(lang));
    for (const Case& c : logCases) expectTheSame(c, lang);
  }
}

// javac's launcher writes in stderr.encoding from JDK 18 on and in the default charset before;
// the child gets the property through -J, the service's JVM directly.
TEST_F(CompileServiceTest, TheOutputIsInTheCharsetOfJavacsLauncher) {
  struct Jdk {
    std::string tools;
    const char* property;
  };
  std::vector<Jdk> jdks{{JdkTool::installedToolsFolder(), "sun.stderr.encoding"}};
  const std::string newer = testenv::newerJdk();
  if (!newer.empty()) jdks.push_back({newer, "stderr.encoding"});
  const Files files{{"Cafe.java", "public class Cafe {\n  int x = \"caf\xc3\xa9\";\n}\n"}};
  for (const Jdk& jdk : jdks)
    for (const char* lang : {"C.UTF-8", "C"}) {
      testenv::ScopedVariable locale("LANG", std::string(lang));
      const std::string property = std::string("-D") + jdk.property + "=ISO-8859-1";
      const std::string what = jdk.tools + " " + property + " under LANG=" + lang;
      resetSettings();
      theSettings().JAVA_PATH = jdk.tools;
      theSettings().JAVAC_JOPTION = "-J" + property;
      lay(files);
      const Outcome child = compile(folder / "Cafe.java");
      theSettings().JAVAC_JOPTION.clear();
      app.compileService().setJvmOptions({property});
      lay(files);
      const Outcome service = compile(folder / "Cafe.java");
      app.compileService().setJvmOptions({});
      EXPECT_EQ(child.compiledBy, "javac") << what;
      EXPECT_EQ(service.compiledBy, "service") << what;
      // The headers differ by the -J option.
      ASSERT_NE(child.log.find("Cafe.java:2"), std::string::npos) << what;
      EXPECT_EQ(service.log.substr(service.log.find("Cafe.java:2")), child.log.substr(child.log.find("Cafe.java:2")))
          << what;
    }
  if (newer.empty()) GTEST_SKIP() << "no JDK 18 or later: stderr.encoding is untested";
}

// The class file's major version: which JDK compiled it.
int majorVersion(const fs::path& classFile) {
  const std::string bytes = testenv::readFile(classFile);
  return bytes.size() < 8 ? 0 : static_cast<unsigned char>(bytes[6]) << 8 | static_cast<unsigned char>(bytes[7]);
}

// A tools folder that is a link flipped to another JDK between two compiles gets a service of
// the JDK it names now.
TEST_F(CompileServiceTest, ALinkFlippedToAnotherJdkGetsItsOwnService) {
  const std::string newer = testenv::newerJdk();
  if (newer.empty() || testenv::jdk17().empty()) GTEST_SKIP() << testenv::noNewerJdk;
  const fs::path link = testenv::freshFolder("flipped") / "jdk";
  theSettings().JAVA_PATH = link.string() + "/";
  std::vector<int> versions;
  for (const std::string& tools : {testenv::jdk17(), newer, testenv::jdk17()}) {
    fs::remove(link);
    fs::create_directory_symlink(tools, link);
    lay({{"Hello.java", helloSource}});
    EXPECT_EQ(compile(folder / "Hello.java").compiledBy, "service") << tools;
    versions.push_back(majorVersion(folder / "Hello.class"));
  }
  EXPECT_EQ(versions[0], 61);  // JDK 17
  EXPECT_EQ(versions[1], Jdk::of(newer)->featureVersion() + 44);
  EXPECT_EQ(versions[2], 61);
}

// java reads JDK_JAVA_OPTIONS, javac's launcher does not: the service's log stays javac's.
TEST_F(CompileServiceTest, JdkJavaOptionsDoNotReachTheService) {
  std::vector<std::pair<std::string, std::string>> cases;
  // JDK 17's javac has no German texts, so it is given Japanese ones.
  if (!testenv::jdk17().empty()) cases.push_back({testenv::jdk17(), "-Duser.language=ja"});
  const std::string newer = testenv::newerJdk();
  if (!newer.empty()) cases.push_back({newer, "-Duser.language=de"});
  if (cases.empty()) GTEST_SKIP() << "no JDK under /usr/lib/jvm";
  const Files files{{"Bad.java", "public class Bad {\n  int x = \n}\n"}};
  for (const auto& [tools, options] : cases) {
    SCOPED_TRACE(tools);
    testenv::ScopedVariable variable("JDK_JAVA_OPTIONS", options);
    resetSettings();
    theSettings().JAVA_PATH = tools;
    theSettings().JAVAC_KEEP_READY = 0;
    lay(files);
    const Outcome child = compile(folder / "Bad.java");
    theSettings().JAVAC_KEEP_READY = 1;
    lay(files);
    const Outcome service = compile(folder / "Bad.java");
    EXPECT_EQ(child.compiledBy, "javac");
    EXPECT_EQ(service.compiledBy, "service");
    EXPECT_NE(child.log.find("error: illegal start of expression"), std::string::npos) << child.log;
    EXPECT_EQ(service.log, child.log);
  }
  if (newer.empty()) GTEST_SKIP() << testenv::noNewerJdk;
}

// --release checks the API of the release: String.strip came with Java 11.
TEST_F(CompileServiceTest, AReleaseCompilesAgainstItsApi) {
  const Files files{{"Strip.java", "public class Strip {\n  String s = \" x \".strip();\n}\n"}};
  for (const char* release : {"8", "11"}) {
    SCOPED_TRACE(release);
    theSettings().JAVAC_RELEASE = release;
    theSettings().JAVAC_SOURCEOPTION = "1.4";  // left out with a release, as javac wants
    lay(files);
    const Outcome outcome = compile(folder / "Strip.java");
    const bool old = std::string(release) == "8";
    // A clean compile leaves the log empty; the failed one's header shows the command line.
    if (old) {
      ASSERT_NE(outcome.log.find("javac --release 8 -d"), std::string::npos) << outcome.log;
    }
    EXPECT_EQ(outcome.log.find("-source"), std::string::npos) << outcome.log;
    EXPECT_EQ(outcome.log.find("cannot find symbol") != std::string::npos, old) << outcome.log;
    EXPECT_EQ(fs::exists(folder / "Strip.class"), !old);
  }
}

// A preview feature of each JDK compiles and runs with preview features on, and fails without.
TEST_F(CompileServiceTest, PreviewFeaturesCompileAndRunWhenEnabled) {
  struct Case {
    std::string tools;
    std::string source;
  };
  std::vector<Case> cases;
  if (!testenv::jdk17().empty())
    cases.push_back({testenv::jdk17(),
                     "public class P {\n  public static void main(String[] a) {\n    Object o = \"x\";\n"
                     "    System.out.print(switch (o) { case String s -> \"string\"; default -> \"other\"; });\n"
                     "  }\n}\n"});
  const std::string newer = testenv::newerJdk();
  if (!newer.empty() && Jdk::of(newer)->featureVersion() == 25)
    cases.push_back({newer,
                     "public class P {\n  public static void main(String[] a) {\n    int x = 5;\n"
                     "    if (x instanceof byte b) System.out.print(\"byte\");\n  }\n}\n"});
  if (cases.empty()) GTEST_SKIP() << "no JDK 17 or 25 under /usr/lib/jvm";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tools);
    theSettings().JAVA_PATH = c.tools;
    for (int preview : {0, 1}) {
      theSettings().JAVA_ENABLE_PREVIEW = preview;
      lay({{"P.java", c.source}});
      const Outcome outcome = compile(folder / "P.java");
      EXPECT_EQ(outcome.log.find("is a preview feature") != std::string::npos ||
                    outcome.log.find("are a preview feature") != std::string::npos,
                !preview)
          << outcome.log;
      EXPECT_EQ(fs::exists(folder / "P.class"), preview == 1);
    }
    // java runs it with the option the launcher entries carry, and refuses it without.
    const std::vector<std::string> entries = JavaOptions::entries(theSettings(), JavaOptions::javaRun(theSettings()));
    EXPECT_NE(std::find(entries.begin(), entries.end(), "--enable-preview"), entries.end());
    EXPECT_EQ(testenv::run({c.tools + "java", "--enable-preview", "-cp", folder.string(), "P"}), 0);
    EXPECT_NE(testenv::run({c.tools + "java", "-cp", folder.string(), "P"}), 0);
  }
  if (newer.empty()) GTEST_SKIP() << testenv::noNewerJdk;
}

TEST_F(CompileServiceTest, AJOptionOrAJvmOptionsVariableCompilesInAJavacChild) {
  lay({{"Hello.java", helloSource}});
  theSettings().JAVAC_JOPTION = "-J-Xmx64m";
  EXPECT_EQ(compile(folder / "Hello.java").compiledBy, "javac");
  theSettings().JAVAC_JOPTION.clear();
  for (const char* variable : {"JAVA_TOOL_OPTIONS", "_JAVA_OPTIONS"}) {
    testenv::ScopedVariable options(variable, std::string("-Xmx64m"));
    const Outcome outcome = compile(folder / "Hello.java");
    EXPECT_EQ(outcome.compiledBy, "javac") << variable;
    // The launcher's "Picked up" line is in the log.
    EXPECT_NE(outcome.log.find("Picked up"), std::string::npos) << variable;
  }
  EXPECT_EQ(compile(folder / "Hello.java").compiledBy, "service");
}

TEST_F(CompileServiceTest, AJavaThatCannotRunTheServiceLeavesTheCompileToJavac) {
  // The tools folder's javac is the JDK's; its java prints nothing and exits.
  const fs::path tools = testenv::freshFolder("mute-java");
  fs::create_symlink(JdkTool::installedToolsFolder() + "javac", tools / "javac");
  testenv::writeFile(tools / "java", "#!/bin/sh\nexit 0\n");
  fs::permissions(tools / "java", fs::perms::owner_all);
  theSettings().JAVA_PATH = tools.string() + "/";
  lay({{"Bad.java", "public class Bad {\n  int x = \n}\n"}});
  for (int attempt = 0; attempt < CompileService::failuresToGiveUp + 1; ++attempt) {
    const Outcome outcome = compile(folder / "Bad.java");
    EXPECT_EQ(outcome.compiledBy, "javac");
    EXPECT_NE(outcome.log.find("Bad.java:3: error"), std::string::npos);
    EXPECT_EQ(outcome.shown.front(), (Record{Kind::Beep, "warning"}));
    // The status line says once, after the compile that gave the service up, that it is given up.
    const bool told = StatusLine::text().ends_with(" (javac is no longer kept ready in this session)");
    EXPECT_EQ(told, attempt == CompileService::failuresToGiveUp - 1) << attempt << ": " << StatusLine::text();
  }
  EXPECT_TRUE(app.compileService().givenUp());
}

// A service that ends by itself before it has served, as one does after its idle time, is no
// failure: the next compile starts a new one and is served.
TEST_F(CompileServiceTest, AServiceThatEndedByItselfBeforeItsFirstCompileIsStartedAgain) {
  // The tools folder's java ends at once the first time, as the idle end does (exit code 0).
  const fs::path tools = testenv::freshFolder("idle-java");
  fs::create_symlink(JdkTool::installedToolsFolder() + "javac", tools / "javac");
  testenv::writeFile(tools / "java", "#!/bin/sh\nif [ ! -e \"$0.ran\" ]; then : >\"$0.ran\"; exit 0; fi\nexec '" +
                                         JdkTool::installedToolsFolder() + "java' \"$@\"\n");
  fs::permissions(tools / "java", fs::perms::owner_all);
  theSettings().JAVA_PATH = tools.string() + "/";
  lay({{"Hello.java", helloSource}});
  JavacRunner::prepareFor(folder.string());
  // It ends within moments; the bound only keeps a fault from hanging the test.
  for (int waited = 0; app.compileService().pid() != 0 && waited < 30000; waited += 10) usleep(10000);
  ASSERT_EQ(app.compileService().pid(), 0);
  EXPECT_EQ(compile(folder / "Hello.java").compiledBy, "service");
  EXPECT_GT(app.compileService().pid(), 0);
  EXPECT_FALSE(app.compileService().givenUp());
}

// A service that holds more than 512 MB after its answer ends; the next compile starts a new one,
// which stays while it is small.
TEST_F(CompileServiceTest, AServiceAbove512MBEndsAfterItsAnswer) {
  theSettings().JAVAC_KEEP_READY = 1;
  lay({{"Hello.java", helloSource}});
  // A heap of 640 MB, touched at the start: resident from the first moment.
  app.compileService().setJvmOptions({"-Xms640m", "-XX:+AlwaysPreTouch"});
  EXPECT_EQ(compile(folder / "Hello.java").compiledBy, "service");
  EXPECT_EQ(app.compileService().pid(), 0);
  app.compileService().setJvmOptions({});
  EXPECT_EQ(compile(folder / "Hello.java").compiledBy, "service");
  EXPECT_GT(app.compileService().pid(), 0);
  EXPECT_FALSE(app.compileService().givenUp());
}

TEST_F(CompileServiceTest, NoServiceStartsAheadForAJOptionAmongTheJavacOptions) {
  lay({{"Hello.java", helloSource}});
  theSettings().JAVAC_JOPTION = "-g -J-Xmx64m";
  JavacRunner::prepareFor(folder.string());
  EXPECT_EQ(app.compileService().pid(), 0);
  theSettings().JAVAC_JOPTION = "-g";
  JavacRunner::prepareFor(folder.string());
  EXPECT_GT(app.compileService().pid(), 0);
}

// The processor holds the compile until the file "hold" goes; it is on the class path, where
// javac looks for processors when asked to.
class LongCompile : public CompileServiceTest {
 protected:
  LongCompile() {
    theSettings().CLASSPATH = "proc";
    theSettings().JAVAC_IMPLICIT_PROCESSORS = 1;
    lay({{"Hello.java", helloSource}, {"proc", "<processor>"}, {"hold", ""}});
  }
  // Warms the service with a compile that is not held, then holds the next.
  int warmService() {
    fs::rename(folder / "hold", folder / "held");
    EXPECT_EQ(compile(folder / "Hello.java").compiledBy, "service");
    fs::rename(folder / "held", folder / "hold");
    return app.compileService().pid();
  }
};

TEST_F(LongCompile, AServiceKilledDuringACompileLeavesItToJavacAndTheNextCompileWorks) {
  const int service = warmService();
  ASSERT_GT(service, 0);
  script->onProgress([service](ui::BatchWait&) { kill(service, SIGKILL); });
  // The javac child runs the processor again, which waits until the file goes.
  script->onProgress([this](ui::BatchWait&) { fs::remove(folder / "hold"); });
  const Outcome outcome = compile(folder / "Hello.java");
  EXPECT_EQ(outcome.compiledBy, "javac");
  EXPECT_FALSE(outcome.cancelled);
  EXPECT_EQ(outcome.log, "\n\njavac -d . -g -classpath proc Hello.java\n\nHold processor: first round\n");
  EXPECT_TRUE(fs::exists(folder / "Hello.class"));

  EXPECT_EQ(compile(folder / "Hello.java").compiledBy, "service");
  EXPECT_NE(app.compileService().pid(), service);
}

TEST_F(LongCompile, CancelEndsTheServiceAndTheNextCompileStartsANewOne) {
  const int service = warmService();
  ASSERT_GT(service, 0);
  script->onProgress([](ui::BatchWait& wait) { wait.cancel(); });
  const Outcome outcome = compile(folder / "Hello.java");
  EXPECT_TRUE(outcome.cancelled);
  EXPECT_FALSE(outcome.wroteOutput);
  EXPECT_EQ(outcome.shown, Records{});
  EXPECT_FALSE(fs::exists("/proc/" + std::to_string(service)));
  EXPECT_EQ(app.compileService().pid(), 0);

  fs::remove(folder / "hold");
  const Outcome next = compile(folder / "Hello.java");
  EXPECT_EQ(next.compiledBy, "service");
  EXPECT_FALSE(next.cancelled);
  EXPECT_NE(app.compileService().pid(), 0);
}

// Whether the process has the file mapped: a JVM maps the class-data archive it shares.
bool maps(int pid, const std::string& file) {
  return testenv::readFile("/proc/" + std::to_string(pid) + "/maps").find(file) != std::string::npos;
}

// The archive is made by a run of its own and shared by every later service on its JDK; one
// that the JVM cannot read changes nothing of the answer. Each lay() makes the folder anew,
// so the next compile starts a new service.
TEST_F(CompileServiceTest, EachJdksServiceSharesTheClassesOfAnArchiveOfItsOwn) {
  std::vector<std::string> jdks{JdkTool::installedToolsFolder()};
  const std::string newer = testenv::newerJdk();
  if (!newer.empty()) jdks.push_back(newer);
  const Files files{{"Bad.java", "public class Bad {\n  int x = \n}\n"}};
  const std::string cache = std::string(std::getenv("XDG_CACHE_HOME")) + "/orvane/";
  std::vector<std::string> archives;
  for (const std::string& tools : jdks) {
    SCOPED_TRACE(tools);
    theSettings().JAVA_PATH = tools;
    CompileService& service = app.compileService();
    lay(files);
    const Outcome without = compile(folder / "Bad.java");
    ASSERT_EQ(without.compiledBy, "service");
    const std::string archive = service.archivePath();
    ASSERT_TRUE(archive.starts_with(cache + "compile-service-")) << archive;
    EXPECT_FALSE(fs::exists(archive));
    // An archive of this JDK made for an older jar goes when the new one is in place.
    const std::string older = archive.substr(0, archive.rfind('-') + 1) + "0000000000000000.jsa";
    writeFile(older, "old");

    service.makeArchive();
    service.waitForArchive();
    ASSERT_TRUE(fs::is_regular_file(archive));
    EXPECT_FALSE(fs::exists(older));
    lay(files);
    const Outcome with = compile(folder / "Bad.java");
    EXPECT_EQ(with.compiledBy, "service");
    EXPECT_TRUE(maps(service.pid(), archive));
    EXPECT_EQ(with.log, without.log);

    testenv::writeFile(archive, "no archive");
    lay(files);
    const Outcome unreadable = compile(folder / "Bad.java");
    EXPECT_EQ(unreadable.compiledBy, "service");
    EXPECT_EQ(unreadable.log, without.log);
    archives.push_back(archive);
  }
  if (newer.empty()) GTEST_SKIP() << testenv::noNewerJdk;
  EXPECT_NE(archives[0], archives[1]);
  EXPECT_TRUE(fs::exists(archives[0]));
}

// A child of ours that has the file mapped.
bool aChildMaps(const std::string& file) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator("/proc", error)) {
    const std::string stat = testenv::readFile(entry.path() / "stat");
    // pid (name) state ppid ...
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos || std::atoi(stat.c_str() + nameEnd + 4) != getpid()) continue;
    if (maps(std::atoi(entry.path().filename().c_str()), file)) return true;
  }
  return false;
}

// A compile in a javac child maps an archive of javac's own JVM once it has been made; the log
// stays as it was. The processor holds the compile until the child has been looked at.
TEST_F(LongCompile, AJavacChildSharesTheClassesOfAnArchiveOfItsOwn) {
  theSettings().JAVAC_KEEP_READY = 0;
  fs::rename(folder / "hold", folder / "held");
  const Outcome without = compile(folder / "Hello.java");
  ASSERT_EQ(without.compiledBy, "javac");
  app.javacArchive().makePendingNow();
  app.javacArchive().waitUntilMade();
  std::string archive;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(std::string(std::getenv("XDG_CACHE_HOME")) + "/orvane"))
    if (entry.path().filename().string().starts_with("javac-") && entry.path().extension() == ".jsa")
      archive = entry.path().string();
  ASSERT_FALSE(archive.empty());

  fs::rename(folder / "held", folder / "hold");
  bool mapped = false;
  script->onProgress([&](ui::BatchWait&) {
    // The processor's first round has begun once the log has its line: the JVM runs.
    for (int tries = 0;
         tries < 600 && testenv::readFile(app.batchLog().path()).find("first round") == std::string::npos; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    mapped = aChildMaps(archive);
    fs::remove(folder / "hold");
  });
  const Outcome with = compile(folder / "Hello.java");
  EXPECT_EQ(with.compiledBy, "javac");
  EXPECT_TRUE(mapped);
  EXPECT_EQ(with.log, without.log);
}

TEST_F(CompileServiceTest, TheServiceIsStartedAheadInTheFolderOfTheNextCompile) {
  lay({{"Hello.java", helloSource}});
  JavacRunner::prepareFor(folder.string());
  const int ready = app.compileService().pid();
  ASSERT_GT(ready, 0);
  EXPECT_EQ(fs::read_symlink("/proc/" + std::to_string(ready) + "/cwd"), folder);
  EXPECT_EQ(compile(folder / "Hello.java").compiledBy, "service");
  EXPECT_EQ(app.compileService().pid(), ready);

  // Another folder, another service; off, none.
  fs::create_directories(folder / "sub");
  testenv::writeFile(folder / "sub/Hello.java", helloSource);
  EXPECT_EQ(compile(folder / "sub/Hello.java").compiledBy, "service");
  EXPECT_NE(app.compileService().pid(), ready);
  theSettings().JAVAC_KEEP_READY = 0;
  EXPECT_EQ(compile(folder / "Hello.java").compiledBy, "javac");
}

}  // namespace
