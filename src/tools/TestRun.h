#pragma once
#include <string>
#include <vector>

#include "tools/TestReport.h"

class Settings;

// One run of JUnit tests: java -jar with the console launcher, as a batch run in the usual wait
// window, its XML reports written into a folder of our own and read back.
class TestRun {
 public:
  // What to run and where.
  struct Request {
    std::string classpath;             // the run's class path, for --class-path
    std::vector<std::string> classes;  // qualified names, for --select-class
    std::vector<std::string> methods;  // "a.B#m()", for --select-method
    std::string folder;                // the working folder
  };

  enum class Ending {
    Report,     // the launcher ended with 0 or 1 and left a report: results
    Cancelled,  // the user ended it
    Log,        // any other end: the launcher's output is in the batch log
    NotStarted, // the launcher did not start (reported already)
  };
  struct Outcome {
    Ending ending = Ending::NotStarted;
    TestReport report;
    int exitCode = -1;
    bool wroteOutput = false;  // the launcher wrote to the log
  };

  // The launcher's entries after the program: from "java" (the argument-0 slot) to the last
  // option; the JVM options of the java page first.
  static std::vector<std::string> entries(const Settings& settings, const std::string& jar, const Request& request,
                                          const std::string& reportsFolder);
  // Runs the tests with `java` and the launcher jar; waits with progress and Cancel.
  static Outcome run(const std::string& java, const std::string& jar, const Request& request);

  // The reports a launcher leaves, one per engine that ran.
  static constexpr const char* reportNames[] = {"TEST-junit-jupiter.xml", "TEST-junit-vintage.xml"};
};
