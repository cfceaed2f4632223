#include "tools/TestReport.h"

#include <gtest/gtest.h>

#include "support/TestEnv.h"

namespace {

TestReport fixture(const std::string& name) {
  std::optional<TestReport> report = TestReport::read(testenv::sourceDir() + "/tests/fixtures/junit/" + name);
  EXPECT_TRUE(report) << name;
  return report.value_or(TestReport());
}

const TestResult& named(const TestReport& report, const std::string& name) {
  for (const TestResult& result : report.results())
    if (result.name == name) return result;
  ADD_FAILURE() << "no test " << name;
  static const TestResult none;
  return none;
}

struct Expected {
  const char* file;
  const char* test;
  TestResult::Outcome outcome;
  const char* className;
  const char* displayName;
  const char* message;
  const char* output;
  int line;  // 0: no failing line
};

// The reports of real runs of the console launcher, their properties and framework frames cut.
const Expected table[] = {
    // Printed output, without the block of the unique id and display name.
    {"calc-jupiter.xml", "adds()", TestResult::Passed, "CalcTest", "adds()", "", "adding 2 and 2", 0},
    // Entities in the message attribute decode; the failing line is the test's own frame.
    {"calc-jupiter.xml", "failsOnPurpose()", TestResult::Failed, "CalcTest", "failsOnPurpose()",
     "two and two ==> expected: <5> but was: <4>", "", 13},
    // A failed assumption comes as skipped with a trace: aborted.
    {"calc-jupiter.xml", "aborts()", TestResult::Aborted, "CalcTest", "aborts()",
     "org.opentest4j.TestAbortedException: Assumption failed: no network", "", 23},
    // @Disabled with its reason.
    {"calc-jupiter.xml", "later()", TestResult::Skipped, "CalcTest", "later()", "not ready", "", 0},
    // Non-ASCII display names; standard output and standard error both kept, markup decoded.
    {"checks-jupiter.xml", "umlaut()", TestResult::Passed, "demo.Checks", "größer als null ✓", "",
     "to stdout <&>\nto stderr", 0},
    // A message over two lines stays two lines.
    {"checks-jupiter.xml", "multiline()", TestResult::Failed, "demo.Checks", "multiline()", "first line\nsecond line",
     "", 27},
    // An error thrown from @BeforeEach fails the test at the set-up's line.
    {"checks-jupiter.xml", "broken()", TestResult::Failed, "demo.Checks", "broken setup", "setup failed\nsecond line",
     "", 11},
    // A nested class keeps its binary name.
    {"checks-jupiter.xml", "inside()", TestResult::Passed, "demo.Checks$Inner", "inside()", "", "", 0},
    // Parameterized invocations: their display names, one failing.
    {"checks-jupiter.xml", "squares(int)[1]", TestResult::Passed, "demo.Checks", "square of 1", "", "", 0},
    {"checks-jupiter.xml", "squares(int)[2]", TestResult::Failed, "demo.Checks", "square of 2",
     "too big ==> expected: <true> but was: <false>", "", 33},
    // JUnit 4 tests of the vintage engine.
    {"old-vintage.xml", "breaks", TestResult::Failed, "OldTest", "breaks", "expected:<[x]> but was:<[y]>", "", 7},
    {"old-vintage.xml", "ignored", TestResult::Skipped, "OldTest", "ignored", "legacy", "", 0},
};

TEST(TestReportTest, ReadsEveryKindOfTestOfRealReports) {
  for (const Expected& expected : table) {
    SCOPED_TRACE(std::string(expected.file) + " " + expected.test);
    const TestReport report = fixture(expected.file);
    const TestResult& result = named(report, expected.test);
    EXPECT_EQ(result.outcome, expected.outcome);
    EXPECT_EQ(result.className, expected.className);
    EXPECT_EQ(result.displayName, expected.displayName);
    EXPECT_EQ(result.message, expected.message);
    EXPECT_EQ(result.output, expected.output);
    const std::optional<TestResult::SourceLine> line = result.failingLine();
    EXPECT_EQ(line ? line->line : 0, expected.line);
  }
}

TEST(TestReportTest, TotalsCountEachOutcomeAndTheSuitesTime) {
  TestReport report = fixture("calc-jupiter.xml");
  const TestReport::Totals calc = report.totals();
  EXPECT_EQ(calc.tests, 4);
  EXPECT_EQ(calc.passed, 1);
  EXPECT_EQ(calc.failed, 1);
  EXPECT_EQ(calc.aborted, 1);
  EXPECT_EQ(calc.skipped, 1);
  EXPECT_EQ(TestReport::totalsText(calc), "4 tests: 1 passed, 1 failed, 1 aborted, 1 skipped \u2014 0.1 s");
  // An engine without tests adds nothing; another engine's tests add to the totals.
  report.append(fixture("empty-vintage.xml"));
  report.append(fixture("old-vintage.xml"));
  EXPECT_EQ(TestReport::totalsText(report.totals()),
            "7 tests: 2 passed, 2 failed, 1 aborted, 2 skipped \u2014 0.1 s");
  EXPECT_EQ(report.classNames(), (std::vector<std::string>{"CalcTest", "OldTest"}));
  EXPECT_EQ(TestReport::totalsText({1, 1, 0, 0, 0, 0.44}), "1 test: 1 passed \u2014 0.4 s");
}

TEST(TestReportTest, MethodSelectorsNameTheMethodOfEveryTest) {
  const TestReport checks = fixture("checks-jupiter.xml");
  EXPECT_EQ(named(checks, "multiline()").methodSelector(), "demo.Checks#multiline()");
  // Every invocation of a parameterized test names its method.
  EXPECT_EQ(named(checks, "squares(int)[2]").methodSelector(), "demo.Checks#squares(int)");
  EXPECT_EQ(named(checks, "inside()").methodSelector(), "demo.Checks$Inner#inside()");
  const TestReport old = fixture("old-vintage.xml");
  EXPECT_EQ(named(old, "breaks").methodSelector(), "OldTest#breaks");
}

TEST(TestReportTest, TextThatIsNoReportGivesNone) {
  for (const char* text : {"", "not xml", "<?xml version=\"1.0\"?><other/>", "<testcase name=\"x\"/>"})
    EXPECT_FALSE(TestReport::parse(text)) << text;
  EXPECT_FALSE(TestReport::read(testenv::sourceDir() + "/tests/fixtures/junit/missing.xml"));
}

TEST(TestReportTest, AReportCutShortKeepsTheTestsItReached) {
  const std::optional<TestReport> cut = TestReport::parse(
      "<testsuite time=\"1\"><testcase name=\"a()\" classname=\"A\"/><testcase name=\"b()\" classname=\"A\"><fail");
  ASSERT_TRUE(cut);
  ASSERT_EQ(cut->results().size(), 1u);
  EXPECT_EQ(cut->results()[0].name, "a()");
}

TEST(TestReportTest, ReferencesDecodeAndUnknownOnesStay) {
  const std::optional<TestReport> report = TestReport::parse(
      "<testsuite><testcase name='n&#233;&#x263A;()' classname=\"A\"><failure message=\"&bogus; &amp;&#0;\">"
      "t</failure></testcase></testsuite>");
  ASSERT_TRUE(report);
  ASSERT_EQ(report->results().size(), 1u);
  EXPECT_EQ(report->results()[0].name, "né☺()");
  EXPECT_EQ(report->results()[0].message, "&bogus; &&#0;");
  EXPECT_EQ(report->results()[0].trace, "t");
}

TEST(TestReportTest, FrameLinesNameFileAndLine) {
  const std::optional<TestResult::SourceLine> frame = TestResult::frameLine("\tat demo.Checks.setUp(Checks.java:11)");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->file, "Checks.java");
  EXPECT_EQ(frame->line, 11);
  for (const char* line : {"\tat x.Y.m(Native Method)", "\tat x.Y.m(Y.java)", "\tat x.Y.m(Y.java:0)", "plain text"})
    EXPECT_FALSE(TestResult::frameLine(line)) << line;
}

}  // namespace
