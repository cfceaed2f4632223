#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "tools/TestReport.h"

// The "Test results" window, a tool window of the main window: the tree of the test classes and
// their tests with what each came to, its time and what it printed; the chosen test's message
// and stack trace in the detail pane; the totals above them and in the title. A failed test, or
// a line of its trace, opens its source at that line; "Run failed again" runs the failed tests
// alone. The window has no widgets until it first shows.
class TestResultsWindow : public ui::Dialog {
 public:
  struct Actions {
    // Runs the tests again, these methods alone ("a.B#m()").
    std::function<void(const std::vector<std::string>& methods)> rerun;
    // Opens the source of a test class at a line: the class ("a.B$C") and the file name the
    // trace gives ("B.java").
    std::function<void(const std::string& className, const std::string& fileName, int line)> openSource;
  };

  static constexpr const char* cancelledText = "Cancelled";

  explicit TestResultsWindow(ui::Dialog& owner);

  // Shows the results of a run, in front.
  void showReport(const TestReport& report, Actions actions);
  // Shows that the run was cancelled, and nothing else.
  void showCancelled();

  const TestReport& report() const { return report_; }
  // The totals as the window shows them; "Cancelled" after a cancelled run.
  const std::string& totals() const { return totals_; }
  // The result that a tree item stands for (its test, or the test whose output it shows); null
  // for a class.
  const TestResult* resultOf(int item) const;
  // The failed tests' methods, for --select-method, each once.
  std::vector<std::string> failedMethods() const;

  void onCommand(int controlId, ui::Notify code) override;
  // The close button and Escape hide the window.
  void onCancel() override { showWindow(false); }

 private:
  void present(const std::string& totals);
  void fillTree();
  void showDetail();
  void openTestLine();
  void openDetailLine();

  ui::Dialog& owner_;
  TestReport report_;
  Actions actions_;
  std::string totals_;
  std::map<int, std::size_t> resultOfItem_;
};
