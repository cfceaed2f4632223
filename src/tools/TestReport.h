#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One test as the JUnit Platform's XML report (the legacy format of TEST-junit-jupiter.xml and
// TEST-junit-vintage.xml) tells it.
struct TestResult {
  enum Outcome { Passed, Failed, Aborted, Skipped };

  std::string className;    // binary name: "demo.Checks$Inner"
  std::string name;         // the report's name: "adds()", "squares(int)[2]"
  std::string displayName;  // what the test calls itself; the name when the report has none
  double seconds = 0;
  Outcome outcome = Passed;
  std::string message;  // of a failure or error; a skipped test's reason; an aborted test's first line
  std::string trace;    // the stack trace of a failure, error or abort
  std::string output;   // what the test printed to standard output and standard error

  // The method for --select-method: "demo.Checks#squares(int)".
  std::string methodSelector() const;
  // The line of the test's own class in the trace, the innermost one; none without.
  struct SourceLine {
    std::string file;  // "CalcTest.java"
    int line = 0;
  };
  std::optional<SourceLine> failingLine() const;
  // The file and line that one line of a stack trace names ("\tat a.B.m(B.java:12)").
  static std::optional<SourceLine> frameLine(std::string_view traceLine);
};

// The results of one test run: what the reports of its engines hold, in their order.
class TestReport {
 public:
  struct Totals {
    int tests = 0, passed = 0, failed = 0, aborted = 0, skipped = 0;
    double seconds = 0;
  };

  // The results of a report; none when the text is no report (not XML, or no <testsuite>).
  static std::optional<TestReport> parse(std::string_view xml);
  // The report of a file; none when it cannot be read or is no report.
  static std::optional<TestReport> read(const std::string& path);

  // Adds another engine's results.
  void append(const TestReport& other);

  const std::vector<TestResult>& results() const { return results_; }
  // The test classes in the order of their first test.
  std::vector<std::string> classNames() const;
  Totals totals() const;
  // "12 tests: 11 passed, 1 failed — 0.4 s"; the kinds that no test had are left out.
  static std::string totalsText(const Totals& totals);

 private:
  std::vector<TestResult> results_;
  double seconds_ = 0;
};
