#include <gtest/gtest.h>

#include <cstdlib>

#include "app/WinApp.h"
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

Outcome runOrvane(const std::string& commandLine, const fs::path& folder) {
  fs::path script = folder / "script";
  testenv::writeFile(script, "# no answers\n");
  setenv("ORVANE_UI_SCRIPT", script.c_str(), 1);
  std::vector<std::string> argv{testenv::binaryDir() + "/orvane"};
  if (!commandLine.empty()) argv.push_back(commandLine);
  int status = testenv::run(argv);
  unsetenv("ORVANE_UI_SCRIPT");
  Outcome outcome{status, {}};
  std::string text = testenv::readFile(script), line;
  for (char c : text) {
    if (c != '\n') {
      line += c;
    } else {
      if (line.rfind("@", 0) == 0) outcome.records.push_back(line);
      line.clear();
    }
  }
  return outcome;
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
      {"", 0, {}},
      {"\"" + (folder / "p.JDP").string() + "\"", 0, {}},
      {"\\/CFG=" + missing.string() + "\\/\\/RUN=java X",
       1,
       {"@message No such file or directory\\nFile " + missing.string()}},
      {"readme.txt", 1, {"@message Orvanefile::open(): Don't know how to open \"\"\\nFile "}},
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
