/*
 * Shows one run's results as a tree, with the chosen test's details beside it and the totals in a
 * line and in the caption. A new report or a cancelled run replaces the stored report and actions,
 * then goes through present, which creates the window if need be, before other controls are
 * touched. While the tree is filled, a map records which result each test or output item belongs
 * to; the selection and double clicks find their test through it. The map holds indexes into the
 * stored report, so the two must change together. Opening a source and running again are left to
 * the caller's callbacks, which may be empty.
 */
#include "tools/TestResultsWindow.h"

#include <algorithm>
#include <charconv>

#include "app/WinApp.h"
#include "authoring/GuideAnchors.h"
#include "resources/templates/TestResultsIds.h"

namespace {

namespace id = tpl::testResults;

// A test that printed much shows its first lines in the tree; the detail pane has them all.
constexpr int outputLinesInTree = 100;

// to_chars ignores the locale, so the decimal sign is a point: 0.0414 gives "0.041 s". A number
// too long for the buffer leaves just the unit.
std::string secondsText(double seconds) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, seconds, std::chars_format::fixed, 3);
  return std::string(text, error == std::errc() ? end : text) + " s";
}

ui::ItemState stateOf(TestResult::Outcome outcome) {
  switch (outcome) {
    case TestResult::Passed:
      return ui::ItemState::Good;
    case TestResult::Failed:
      return ui::ItemState::Bad;
    case TestResult::Aborted:
      return ui::ItemState::Warning;
    case TestResult::Skipped:
      break;
  }
  // Skipped leaves the switch by its break, so this line also answers for a value outside the
  // enum.
  return ui::ItemState::Muted;
}

const char* outcomeWord(TestResult::Outcome outcome) {
  switch (outcome) {
    case TestResult::Passed:
      return "Passed";
    case TestResult::Failed:
      return "Failed";
    case TestResult::Aborted:
      return "Aborted";
    case TestResult::Skipped:
      break;
  }
  return "Skipped";
}

// A class shows the worst of its tests: failed, then aborted; skipped only when all were.
ui::ItemState classState(const TestReport& report, const std::string& className) {
  bool failed = false, aborted = false, ran = false;
  for (const TestResult& result : report.results()) {
    if (result.className != className) continue;
    failed |= result.outcome == TestResult::Failed;
    aborted |= result.outcome == TestResult::Aborted;
    ran |= result.outcome != TestResult::Skipped;
  }
  if (failed) return ui::ItemState::Bad;
  if (aborted) return ui::ItemState::Warning;
  // One passed and one skipped test set ran and give Good; two skipped ones give Muted.
  return ran ? ui::ItemState::Good : ui::ItemState::Muted;
}

// The class that a trace line's frame runs in: "a.B$C" of "\tat a.B$C.m(B.java:3)".
std::string frameClass(const std::string& line) {
  const std::size_t at = line.find("at ");
  const std::size_t open = line.rfind('(');
  // A bracket before the "at " would make the length below wrap around, since the positions are
  // unsigned.
  if (at == std::string::npos || open == std::string::npos || open < at) return {};
  std::string frame = line.substr(at + 3, open - at - 3);
  const std::size_t dot = frame.rfind('.');
  return dot == std::string::npos ? std::string() : frame.substr(0, dot);
}

}  // namespace

// No window is created yet; present does that, so the owner must still exist then.
TestResultsWindow::TestResultsWindow(ui::Dialog& owner) : ui::Dialog(id::templateId), owner_(owner) {}

void TestResultsWindow::showReport(const TestReport& report, Actions actions) {
  // The tree's indexes point into this copy, so the caller's report may go after the call.
  report_ = report;
  actions_ = std::move(actions);
  present(TestReport::totalsText(report_.totals()));
  fillTree();
  // The button depends on failures alone; whether there is a rerun action is asked at the click.
  enableItem(id::runFailed, !failedMethods().empty());
}

void TestResultsWindow::showCancelled() {
  // With the report and the actions empty, double clicks and failedMethods come to nothing. The
  // map is cleared as well, or its indexes would point past the end of the results.
  report_ = TestReport();
  actions_ = Actions();
  present(cancelledText);
  resetContent(id::tree);
  resultOfItem_.clear();
  setItemText(id::detail, "");
  enableItem(id::runFailed, false);
}

void TestResultsWindow::present(const std::string& totals) {
  // The texts below need the controls to exist, so creation comes first.
  if (!hasWindow()) createTool(owner_);
  totals_ = totals;
  setItemText(id::totals, totals);
  setCaption("Test results (" + totals + ")");
  showWindow(true);
}

void TestResultsWindow::fillTree() {
  resetContent(id::tree);
  resultOfItem_.clear();
  // The first failure in tree order, which groups by class, so it can differ from the first one in
  // the report.
  int firstFailed = -1;
  const std::vector<TestResult>& results = report_.results();
  for (const std::string& className : report_.classNames()) {
    const int classItem = insertTreeItem(id::tree, -1, className, classState(report_, className));
    // Goes through all results for each class, as those of one class need not stand together.
    for (std::size_t i = 0; i < results.size(); ++i) {
      const TestResult& result = results[i];
      if (result.className != className) continue;
      const int item = insertTreeItem(id::tree, classItem, result.displayName + "   " + secondsText(result.seconds),
                                      stateOf(result.outcome));
      resultOfItem_[item] = i;
      if (firstFailed < 0 && result.outcome == TestResult::Failed) firstFailed = item;
      int lines = 0;
      // "a\nb\n" gives the items "a" and "b": after the second, start equals the size, so a final
      // line break adds no empty item. Text without one ends at its size through min.
      for (std::size_t start = 0; start < result.output.size() && lines < outputLinesInTree; ++lines) {
        const std::size_t end = std::min(result.output.find('\n', start), result.output.size());
        resultOfItem_[insertTreeItem(id::tree, item, result.output.substr(start, end - start))] = i;
        start = end + 1;
      }
    }
    expandTreeItem(id::tree, classItem, true);
  }
  const std::vector<int> classes = treeChildren(id::tree, -1);
  if (firstFailed >= 0)
    selectTreeItem(id::tree, firstFailed);
  else if (!classes.empty())
    selectTreeItem(id::tree, classes.front());
  // An empty report selects nothing, so the pane is brought in step by a direct call.
  showDetail();
}

// The pointer goes into report_ and holds until the next report or cancelled run replaces it.
const TestResult* TestResultsWindow::resultOf(int item) const {
  const auto found = resultOfItem_.find(item);
  return found == resultOfItem_.end() ? nullptr : &report_.results()[found->second];
}

std::vector<std::string> TestResultsWindow::failedMethods() const {
  std::vector<std::string> methods;
  for (const TestResult& result : report_.results()) {
    if (result.outcome != TestResult::Failed) continue;
    const std::string method = result.methodSelector();
    // Invocations of one parameterized method share a selector, so two failures of squares(int)
    // give one entry. The order is that of the first failures.
    if (std::find(methods.begin(), methods.end(), method) == methods.end()) methods.push_back(method);
  }
  return methods;
}

void TestResultsWindow::showDetail() {
  const TestResult* result = resultOf(treeSelection(id::tree));
  if (!result) return setItemText(id::detail, "");
  std::string text = result->className + " " + result->displayName + "\n" + outcomeWord(result->outcome);
  if (!result->message.empty()) text += ": " + result->message;
  text += "\n";
  if (!result->trace.empty()) text += "\n" + result->trace;
  // A tab stop of the pane is wider than the trace's indentation means.
  for (std::size_t tab; (tab = text.find('\t')) != std::string::npos;) text.replace(tab, 1, "    ");
  // Added after the tabs are replaced, so the output keeps its own.
  if (!result->output.empty()) text += "\nOutput:\n" + result->output + "\n";
  setItemText(id::detail, text);
}

void TestResultsWindow::openTestLine() {
  const TestResult* result = resultOf(treeSelection(id::tree));
  if (!result || !actions_.openSource) return;
  if (const std::optional<TestResult::SourceLine> line = result->failingLine())
    actions_.openSource(result->className, line->file, line->line);
}

// A line of the trace that names a file and line opens there; any other line, the test's own.
void TestResultsWindow::openDetailLine() {
  const std::string text = itemText(id::detail);
  std::size_t start = 0;
  for (int line = caretLine(id::detail); line > 0 && start != std::string::npos; --line) {
    start = text.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos || !actions_.openSource) return;
  // On the last line find gives npos, and substr cuts the huge length at the end of the text.
  const std::string line = text.substr(start, text.find('\n', start) - start);
  const std::optional<TestResult::SourceLine> place = TestResult::frameLine(line);
  if (!place) return openTestLine();
  actions_.openSource(frameClass(line), place->file, place->line);
}

void TestResultsWindow::onCommand(int controlId, ui::Notify code) {
  switch (controlId) {
    case id::tree:
      if (code == ui::Notify::SelChange) return showDetail();
      if (code == ui::Notify::DoubleClicked) return openTestLine();
      return;
    case id::detail:
      if (code == ui::Notify::DoubleClicked) return openDetailLine();
      return;
    case id::runFailed:
      if (code == ui::Notify::Clicked && actions_.rerun) {
        // The rerun replaces what the window shows, actions included.
        const Actions actions = actions_;
        // The list is built before the call as a value of its own, so it outlasts the report it
        // came from.
        actions.rerun(failedMethods());
      }
      return;
    case id::help:
      if (code == ui::Notify::Clicked)
        if (WinApp* app = WinApp::instance()) app->showUsersGuide(GuideAnchor::Tests);
      return;
    default:
      return ui::Dialog::onCommand(controlId, code);
  }
}
