#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QProcess>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

#include "app/WinApp.h"
#include "console/JavaPrograms.h"
#include "fixtures/shell/StandInApps.h"
#include "support/LauncherRecords.h"
#include "support/TestEnv.h"

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

namespace {

// The program started as a child with a command line of one argument (none when empty); its
// exit code and what its scripted interface recorded.
struct Outcome {
  int exitCode;
  Texts records;
};

std::string orvane() { return testenv::binaryDir() + "/orvane"; }

// A script without answers, into which the program writes its records.
fs::path emptyScript(const fs::path& folder) {
  fs::path script = folder / "script";
  testenv::writeFile(script, "# no answers\n");
  return script;
}

// The records of the program's questions and ends; the console's lines are left out.
Texts recordsOf(const fs::path& script) {
  Texts records;
  std::string text = testenv::readFile(script), line;
  for (char c : text) {
    if (c != '\n') {
      line += c;
    } else {
      if (line.rfind("@", 0) == 0 && line.rfind("@console ", 0) != 0) records.push_back(line);
      line.clear();
    }
  }
  return records;
}

Outcome runOrvane(const std::string& commandLine, const fs::path& folder) {
  fs::path script = emptyScript(folder);
  setenv("ORVANE_UI_SCRIPT", script.c_str(), 1);
  std::vector<std::string> argv{orvane()};
  if (!commandLine.empty()) argv.push_back(commandLine);
  int status = testenv::run(argv);
  unsetenv("ORVANE_UI_SCRIPT");
  return {status, recordsOf(script)};
}

// Starts the program in the background with one argument, its ending signals at their defaults
// whatever the test process does with them.
pid_t startOrvane(const std::string& commandLine, const fs::path& script) {
  std::string program = orvane(), scriptVariable = "ORVANE_UI_SCRIPT=" + script.string();
  pid_t pid = fork();
  if (pid == 0) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::signal(signal, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    putenv(scriptVariable.data());
    execl(program.c_str(), program.c_str(), commandLine.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// The exit code of a child, or -1 when it has not ended within a minute (it is killed then).
int exitCodeOf(pid_t pid) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

TEST(WinAppTest, TheCommandLineIsOneArgumentAsItStandsOrSeveralJoined) {
  char program[] = "orvane", one[] = "\\/TITLE=a  b\\/ ", two[] = "x", empty[] = "";
  char* single[] = {program, one};
  char* several[] = {program, one, two, empty};
  char* none[] = {program};
  EXPECT_EQ(WinApp::commandLineFrom(2, single), "\\/TITLE=a  b\\/ ");
  EXPECT_EQ(WinApp::commandLineFrom(4, several), "\\/TITLE=a  b\\/  x ");
  EXPECT_EQ(WinApp::commandLineFrom(1, none), "");
}

TEST(WinAppTest, StartUpEndsTheProcessAsTheCommandLineSays) {
  fs::path folder = testenv::freshFolder("startup");
  fs::path badValue = folder / "bad.cfg";
  testenv::writeFile(badValue, "JAVAC_DEBUG maybe\n");
  fs::path missing = folder / "missing.cfg";
  fs::path empty = folder / "empty.cfg";
  testenv::writeFile(empty, "");
  struct Case {
    std::string commandLine;
    int exitCode;
    Texts records;
  } cases[] = {
      {"\\/CFG=" + missing.string() + "\\/\\/RUN=java X",
       1,
       {"@message No such file or directory\\nFile " + missing.string()}},
      // Launcher arguments without CFG: the unnamed configuration file cannot be opened.
      {"\\/TITLE=t\\/", 1, {"@message Orvanefile::open(): Don't know how to open \"\"\\nFile "}},
      // No launcher arguments, no project and no source: refused before any window.
      {"readme.txt",
       2,
       {"@message Orvane opens a project file (.jdp) or a Java source file (.java); readme.txt is neither.\\n"
        "orvane --help tells more."}},
      {"\\/DEFAULTDIR=/no/such/folder\\/ \\/CFG=" + badValue.string() + "\\/",
       1,
       {"@message Can't access folder /no/such/folder"}},
      {"\\/CFG=" + badValue.string() + "\\/", 1, {"@message Encountered problems reading the configuration"}},
      // A program that writes nothing closes its console by itself.
      {"\\/DEFAULTDIR=" + folder.string() + "\\/ \\/EXEFILE=/bin/true\\/ \\/TITLE=t\\/ \\/CFG=empty.cfg\\/ \\/RUN=true",
       0,
       {"@end 0"}},
  };
  for (const Case& c : cases) {
    Outcome outcome = runOrvane(c.commandLine, testenv::freshFolder("run"));
    EXPECT_EQ(outcome.exitCode, c.exitCode) << c.commandLine;
    EXPECT_EQ(outcome.records, c.records) << c.commandLine;
  }
}

namespace {

// Orvane in launcher mode with a console whose Java program sleeps until it is ended.
struct SleepingConsole {
  SleepingConsole() : folder(testenv::freshFolder("signal")), script(emptyScript(folder)) {
    testenv::writeFile(folder / "empty.cfg", "");
    fs::path pidFile = folder / "pid";
    orvane = startOrvane("\\/DEFAULTDIR=" + folder.string() + "\\/ \\/EXEFILE=" + JdkTool::installedToolsFolder() +
                             "java\\/ \\/TITLE=t\\/ \\/CFG=empty.cfg\\/ \\/RUN=java -cp " +
                             javaprograms::classFolder() + " PidSleeper " + pidFile.string(),
                         script);
    // The console's program runs once it has written its process id.
    if (standin::waitForFile(pidFile)) program = std::stoi(testenv::readFile(pidFile));
  }
  bool programRuns() const { return program > 0 && fs::exists("/proc/" + std::to_string(program)); }
  ~SleepingConsole() {
    if (programRuns()) kill(program, SIGKILL);
  }

  fs::path folder;
  fs::path script;
  pid_t orvane = 0;
  int program = 0;
};

}  // namespace

TEST(WinAppTest, EndingSignalsEndTheConsolesProgramAndThenOrvane) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    SleepingConsole console;
    ASSERT_GT(console.orvane, 0);
    kill(console.orvane, signal);
    int exitCode = exitCodeOf(console.orvane);
    ASSERT_GT(console.program, 0);
    EXPECT_EQ(exitCode, 128 + signal);
    EXPECT_FALSE(console.programRuns()) << "the program runs on as " << console.program;
    EXPECT_EQ(recordsOf(console.script), Texts{"@end " + std::to_string(128 + signal)});
  }
}

TEST(WinAppTest, EndingSignalsEndTheMainWindowWithTheSave) {
  // An empty command line and a project file both open the main window.
  struct Case {
    int signal;
    std::string commandLine;
  } cases[] = {{SIGTERM, ""}, {SIGHUP, "/p/x.JDP"}, {SIGINT, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(strsignal(c.signal));
    fs::path folder = testenv::freshFolder("main"), script = folder / "script", cfg = folder / "cfg";
    // The first use saves once, as the settings dialog is cancelled.
    testenv::writeFile(script, "dialog 200: click 1\ndialog 148: click 2\n");
    fs::path file = cfg / "Orvanedefault.CFG";
    setenv("ORVANE_CFGDIR", cfg.c_str(), 1);
    pid_t pid = startOrvane(c.commandLine, script);
    unsetenv("ORVANE_CFGDIR");
    ASSERT_TRUE(standin::waitForFile(file));
    fs::remove(file);
    kill(pid, c.signal);
    EXPECT_EQ(exitCodeOf(pid), 128 + c.signal);
    ASSERT_TRUE(fs::exists(file)) << "no save at the end";
    EXPECT_NE(testenv::readFile(file).find("\nORVANE_VERSION  Orvane V4.7a\n"), std::string::npos);
    // The missing project file is reported; the file view stays in front.
    Texts expected{"@dialog 200", "@dialog 148"};
    if (!c.commandLine.empty()) expected.push_back("@message No such file or directory\\nCan't open project file.");
    expected.push_back("@end " + std::to_string(128 + c.signal));
    EXPECT_EQ(recordsOf(script), expected);
  }
}

// Things that are no configuration file, each made at a path: the start reports them and goes
// on with the defaults; the main window still ends on a signal, and the thing is left as it is.
TEST(WinAppTest, AConfigurationOrProjectFileThatIsNoFileOrTooLargeIsRefusedAndLeftAsItIs) {
  struct Thing {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::function<bool(const fs::path&)> unchanged;
    const char* refusal;
  };
  const Thing things[] = {
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
       [](const fs::path& p) { return fs::is_fifo(p); }, " is not a regular file"},
      {"/dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
       [](const fs::path& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "/dev/zero"; },
       " is not a regular file"},
      {"17 MiB", [](const fs::path& p) { testenv::writeFile(p, std::string(17 << 20, 'x')); },
       [](const fs::path& p) { return fs::is_regular_file(p) && fs::file_size(p) == 17u << 20; },
       " is too large to be an Orvane configuration file"},
      {"folder", [](const fs::path& p) { fs::create_directory(p); },
       [](const fs::path& p) { return fs::is_directory(p) && fs::is_empty(p); }, " is not a regular file"},
  };
  for (const Thing& thing : things) {
    SCOPED_TRACE(thing.name);
    for (bool asProject : {false, true}) {
      SCOPED_TRACE(asProject ? "project file" : "configuration file");
      fs::path folder = testenv::freshFolder("refused"), script = folder / "script", cfg = folder / "cfg";
      fs::create_directory(cfg);
      const fs::path target = asProject ? folder / "p.jdp" : cfg / "Orvanedefault.CFG";
      thing.make(target);
      // A first use greets; its settings dialog is cancelled.
      testenv::writeFile(script, asProject ? "dialog 200: click 1\ndialog 148: click 2\n" : "");
      const std::string expected = "@message " + target.string() + thing.refusal +
                                   (asProject ? "\\nCan't open project file."
                                              : "\\nThe default settings are used for this session.");
      setenv("ORVANE_CFGDIR", cfg.c_str(), 1);
      pid_t pid = startOrvane(asProject ? target.string() : "", script);
      unsetenv("ORVANE_CFGDIR");
      // The watchdog: a start that hangs never writes the record, and is killed below.
      const bool reported = testenv::waitForRecord(script, expected);
      kill(pid, SIGTERM);
      EXPECT_EQ(exitCodeOf(pid), 128 + SIGTERM);
      EXPECT_TRUE(reported) << testenv::readFile(script);
      EXPECT_TRUE(thing.unchanged(target));
    }
  }
}

TEST(WinAppTest, TheCommandLineAsksForAWindowALauncherOrAnAnswer) {
  using Request = WinApp::Request;
  struct Case {
    std::string commandLine;
    Request request;
  } cases[] = {
      {"", Request::MainWindow},
      {"/p/x.JDP", Request::Project},
      {"Hello.java", Request::Source},
      {"\"/my sources/Hello.JAVA\" ", Request::Source},
      // A launcher line is one whatever its run command ends with.
      {"\\/RUN=java Hello.java", Request::Launcher},
      {"\\/EXEFILE=java\\/ \\/RUN=java Main x.jdp", Request::Launcher},
      {"  \\/RUN=java X", Request::Launcher},
      {"--help", Request::Help},
      {"-h", Request::Help},
      {"--version", Request::Version},
      {"-", Request::UnknownOption},
      {"--versions", Request::UnknownOption},
      {"readme.txt", Request::NotOpenable},
      {"Hello.java.bak", Request::NotOpenable},
  };
  for (const Case& c : cases) EXPECT_EQ(WinApp::requestOf(c.commandLine), c.request) << c.commandLine;
}

TEST(WinAppTest, OptionsAreAnsweredWithoutADisplay) {
  // A platform that needs a display, and none: the answer comes before the desktop starts.
  const std::string usage = WinApp::usage;
  ASSERT_EQ(usage.rfind("Usage: orvane [PROJECT.jdp | SOURCE.java]\n", 0), 0u) << usage;
  struct Case {
    QStringList arguments;
    int exitCode;
    std::string output, errors;
  } cases[] = {
      {{"--help"}, 0, usage, ""},
      {{"-h"}, 0, usage, ""},
      {{"--version"}, 0, "Orvane V4.7a\n", ""},
      {{"--version", "x.jdp"}, 0, "Orvane V4.7a\n", ""},
      {{"-x"}, 2, "", "orvane: unknown option -x\n" + usage},
      {{"--helpme", "please"}, 2, "", "orvane: unknown option --helpme\n" + usage},
  };
  fs::path script = emptyScript(testenv::freshFolder("options"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.insert("ORVANE_UI_SCRIPT", QString::fromStdString(script.string()));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(orvane()), c.arguments);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), c.exitCode);
    EXPECT_EQ(process.readAllStandardOutput().toStdString(), c.output);
    EXPECT_EQ(process.readAllStandardError().toStdString(), c.errors);
  }
  EXPECT_EQ(recordsOf(script), Texts{});
}

TEST(WinAppTest, AJavaSourceOpensTheMainWindowWithItInTheSourceField) {
  // Named relative to the folder the program starts in, as a shell user names it.
  fs::path folder = testenv::freshFolder("source"), script = folder / "script", cfg = folder / "cfg";
  testenv::writeFile(folder / "Hello.java", "public class Hello {}\n");
  testenv::writeFile(script, "dialog 200: click 1\ndialog 148: click 2\n");
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("ORVANE_UI_SCRIPT", QString::fromStdString(script.string()));
  environment.insert("ORVANE_CFGDIR", QString::fromStdString(cfg.string()));
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(QString::fromStdString(folder.string()));
  process.start(QString::fromStdString(orvane()), {"Hello.java"});
  ASSERT_TRUE(process.waitForStarted());
  // The file view saves the source it was given as it takes it into its field.
  const std::string stored = "\nFILEVIEW_SOURCE  " + (folder / "Hello.java").string() + ";";
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  bool saved = false;
  while (!saved && std::chrono::steady_clock::now() < deadline) {
    saved = fs::exists(cfg / "Orvanedefault.CFG") &&
            testenv::readFile(cfg / "Orvanedefault.CFG").find(stored) != std::string::npos;
    if (!saved) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  process.terminate();
  EXPECT_TRUE(process.waitForFinished(60000));
  EXPECT_TRUE(saved) << testenv::readFile(script);
  EXPECT_EQ(process.exitCode(), 128 + SIGTERM);
  EXPECT_EQ(recordsOf(script), (Texts{"@dialog 200", "@dialog 148", "@end 143"}));
}
