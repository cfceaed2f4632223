// Arbitrary bytes as a JUnit XML report: its results, their selectors and failing lines, and the totals.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tools/TestReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<TestReport> report =
      TestReport::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!report) return 0;
  for (const TestResult& result : report->results()) {
    result.methodSelector();
    result.failingLine();
  }
  TestReport::totalsText(report->totals());
  return 0;
}
