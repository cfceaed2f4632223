/*
 * Turns the XML report of a test run into a list of test results with their totals. Parsing pulls
 * tags and text one at a time from a small scanner, gathers what belongs to a test in an open test
 * for as long as its testcase element lasts, and then moves the result into the report. The
 * results in turn give a selector for the test method, the source line of a failure and a one-line
 * summary. A text that breaks off still yields the tests completed before the break.
 */
#include "tools/TestReport.h"
#include "util/TextCase.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

// Reads an XML text as a stream of tags and text, enough for the reports: declarations,
// comments and doctype are stepped over, CDATA sections are text as they stand, entities and
// character references in text and attribute values are decoded.
class XmlScanner {
 public:
  enum Kind { Start, End, Text, Finished, Broken };
  // The names are views into the scanned text, which must outlive the event; attribute values and
  // text are decoded copies.
  struct Event {
    Kind kind = Finished;
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string>> attributes;
    bool empty = false;  // <name/>
    std::string text;
  };

  // Keeps a view, not a copy, so the XML text must stay alive and unchanged while the scanner is
  // used.
  explicit XmlScanner(std::string_view xml) : xml_(xml) {}

  // Gives the next tag or piece of text. Each call starts where the last one stopped, and at the
  // end of the text the event keeps its default kind, Finished.
  Event next() {
    Event event;
    while (pos_ < xml_.size()) {
      if (xml_[pos_] != '<') {
        const std::size_t end = std::min(xml_.find('<', pos_), xml_.size());
        event.kind = Text;
        event.text = decoded(xml_.substr(pos_, end - pos_));
        pos_ = end;
        return event;
      }
      const std::string_view rest = xml_.substr(pos_);
      // CDATA sections and comments also begin with "<!", so both are tested before the general
      // case below, which would end them at the first ">".
      if (rest.starts_with("<![CDATA[")) {
        const std::size_t end = xml_.find("]]>", pos_ + 9);
        if (end == std::string_view::npos) return broken();
        event.kind = Text;
        event.text = std::string(xml_.substr(pos_ + 9, end - pos_ - 9));
        pos_ = end + 3;
        return event;
      }
      if (rest.starts_with("<!--")) {
        if (!skipPast("-->")) return broken();
        continue;
      }
      if (rest.starts_with("<?")) {
        if (!skipPast("?>")) return broken();
        continue;
      }
      if (rest.starts_with("<!")) {
        if (!skipPast(">")) return broken();
        continue;
      }
      return tag();
    }
    return event;
  }

 private:
  static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

  // Moves to the end of the text as well, so that a further call to next() gives Finished instead
  // of reading on from the middle of a broken tag.
  Event broken() {
    pos_ = xml_.size();
    Event event;
    event.kind = Broken;
    return event;
  }

  bool skipPast(std::string_view end) {
    const std::size_t found = xml_.find(end, pos_);
    if (found == std::string_view::npos) return false;
    pos_ = found + end.size();
    return true;
  }

  std::string_view nameAt() {
    const std::size_t start = pos_;
    while (pos_ < xml_.size() && !isSpace(xml_[pos_]) && xml_[pos_] != '/' && xml_[pos_] != '>' &&
           xml_[pos_] != '=')
      ++pos_;
    return xml_.substr(start, pos_ - start);
  }

  void skipSpace() {
    while (pos_ < xml_.size() && isSpace(xml_[pos_])) ++pos_;
  }

  // Starts on the "<". An element written as <name/> comes as one Start event with `empty` set and
  // no End event after it, so the caller has to close it itself.
  Event tag() {
    Event event;
    ++pos_;
    const bool closing = pos_ < xml_.size() && xml_[pos_] == '/';
    if (closing) ++pos_;
    event.kind = closing ? End : Start;
    event.name = nameAt();
    if (event.name.empty()) return broken();
    for (;;) {
      skipSpace();
      if (pos_ >= xml_.size()) return broken();
      if (xml_[pos_] == '>') {
        ++pos_;
        return event;
      }
      if (xml_[pos_] == '/') {
        if (pos_ + 1 >= xml_.size() || xml_[pos_ + 1] != '>') return broken();
        pos_ += 2;
        event.empty = true;
        return event;
      }
      const std::string_view attribute = nameAt();
      skipSpace();
      if (attribute.empty() || pos_ >= xml_.size() || xml_[pos_] != '=') return broken();
      ++pos_;
      skipSpace();
      if (pos_ >= xml_.size() || (xml_[pos_] != '"' && xml_[pos_] != '\'')) return broken();
      const char quote = xml_[pos_++];
      // The value ends at the same kind of quote that opened it, so the other kind may stand
      // inside it.
      const std::size_t end = xml_.find(quote, pos_);
      if (end == std::string_view::npos) return broken();
      event.attributes.emplace_back(attribute, decoded(xml_.substr(pos_, end - pos_)));
      pos_ = end + 1;
    }
  }

  // Writes one to four bytes, by the size of the code: 0x20AC, for example, becomes E2 82 AC. The
  // caller has already ruled out surrogates and codes above 0x10FFFF.
  static void appendUtf8(std::string& out, unsigned long c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }

  // A reference that is no known entity and no valid character stays as it stands.
  static std::string decoded(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t semicolon = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
      // The longest references needed, such as "&#x10FFFF;", have their semicolon 9 characters
      // after the "&". With a greater distance than 10, the "&" is taken as plain text.
      if (semicolon == std::string_view::npos || semicolon - i > 10) {
        out += text[i++];
        continue;
      }
      const std::string_view entity = text.substr(i + 1, semicolon - i - 1);
      static constexpr std::pair<std::string_view, char> named[] = {
          {"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
      bool known = false;
      for (const auto& [word, c] : named)
        if (entity == word) out += c, known = true;
      if (!known && entity.size() > 1 && entity[0] == '#') {
        const bool hex = entity[1] == 'x' || entity[1] == 'X';
        const std::string_view digits = entity.substr(hex ? 2 : 1);
        unsigned long code = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        // The digits must be used up to the last one, so "&#12a;" is not decoded as character 12.
        // Zero and the surrogate range are refused too.
        if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size() && code > 0 &&
            code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) {
          appendUtf8(out, code);
          known = true;
        }
      }
      if (!known) {
        // Copies the "&" alone and scans on right behind it, so that a reference starting inside
        // the refused one is still found: "&&lt;" becomes "&<".
        out += text[i++];
        continue;
      }
      // Continues behind the semicolon, so decoded characters are not decoded again: "&amp;lt;"
      // becomes "&lt;".
      i = semicolon + 1;
    }
    return out;
  }

  std::string_view xml_;
  std::size_t pos_ = 0;
};

std::string attributeOf(const XmlScanner::Event& event, std::string_view name) {
  for (const auto& [key, value] : event.attributes)
    if (key == name) return value;
  return {};
}

// A text without a number leaves the 0, and a negative value or NaN gives 0 as well, so that sums
// of times cannot be spoiled. The decimal point is a dot in every locale.
double secondsOf(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value >= 0 ? value : 0;
}

std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }


// The block that the launcher writes first into each test's system-out: its unique id and its
// display name.
constexpr std::string_view uniqueIdLine = "unique-id: ";
// The leading line break makes the label match only at the start of a line, after the unique id.
constexpr std::string_view displayNameLine = "\ndisplay-name: ";

// What one test's elements hold while they are read.
struct OpenTest {
  TestResult result;
  // The element whose text is being gathered; with None, the parser drops the text.
  enum Element { None, Failure, Skipped, Output } element = None;
  std::string text;

  // Begins a child element of the test. The outcome is set here, from the tag, while close()
  // evaluates the text once it is complete.
  void take(const std::string& name, const XmlScanner::Event& event) {
    text.clear();
    if (name == "failure" || name == "error") {
      element = Failure;
      result.outcome = TestResult::Failed;
      result.message = attributeOf(event, "message");
    } else if (name == "skipped") {
      element = Skipped;
      result.outcome = TestResult::Skipped;
    } else if (name == "system-out" || name == "system-err") {
      element = Output;
    } else {
      element = None;
    }
  }

  // Ends the current element and goes back to None, so the end tag of an element that is not
  // evaluated changes nothing.
  void close() {
    switch (element) {
      case Failure:
        result.trace = text;
        // A failure without a message attribute is described by the first line of its trace.
        if (result.message.empty()) result.message = firstLine(text);
        break;
      case Skipped:
        // An assumption that failed leaves its trace; a disabled test, its reason.
        if (text.find("\n\tat ") != std::string::npos) {
          result.outcome = TestResult::Aborted;
          result.trace = text;
          result.message = firstLine(text);
        } else {
          result.message = trimmedWhiteSpace(text);
        }
        break;
      case Output: {
        const std::string printed = trimmedWhiteSpace(text);
        // The launcher's block goes into the display name, not into the output: "unique-id: x",
        // then "display-name: adds 1", gives "adds 1". Without a display name line the block is
        // dropped.
        if (printed.starts_with(uniqueIdLine)) {
          const std::size_t at = printed.find(displayNameLine);
          if (at != std::string::npos) {
            const std::size_t start = at + displayNameLine.size();
            result.displayName = printed.substr(start, printed.find('\n', start) - start);
          }
        } else if (!printed.empty()) {
          // A test may have several output elements; their trimmed texts are joined in report
          // order, one line break between them.
          if (!result.output.empty()) result.output += '\n';
          result.output += printed;
        }
        break;
      }
      case None:
        break;
    }
    element = None;
    text.clear();
  }
};

}  // namespace

// Cuts off what follows the method, such as the index of a repeated or parameterized run:
// "adds(int)[2]" gives "adds(int)" and "adds[2]" gives "adds". The class name goes in front, as in
// "a.B#adds(int)".
std::string TestResult::methodSelector() const {
  const std::size_t paren = name.find(')');
  const std::string method = paren != std::string::npos ? name.substr(0, paren + 1) : name.substr(0, name.find('['));
  return className + "#" + method;
}

// Takes the last pair of parentheses: "at a.B.run(B.java:12)" gives B.java and 12. Places without
// a colon, such as "Native Method", give nothing.
std::optional<TestResult::SourceLine> TestResult::frameLine(std::string_view traceLine) {
  const std::size_t open = traceLine.rfind('(');
  const std::size_t close = traceLine.rfind(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return std::nullopt;
  const std::string_view place = traceLine.substr(open + 1, close - open - 1);
  const std::size_t colon = place.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  int line = 0;
  const std::string_view digits = place.substr(colon + 1);
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), line);
  // The whole rest must be a positive number that fits an int; anything else is no line number.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || line <= 0) return std::nullopt;
  return SourceLine{std::string(place.substr(0, colon)), line};
}

// Searches the trace from the top, so the result is the frame nearest to the throw that lies in
// the test's own source: its top-level class or a class nested in it. Frames of assertion
// libraries above it are passed over.
std::optional<TestResult::SourceLine> TestResult::failingLine() const {
  const std::string topLevel = className.substr(0, className.find('$'));
  std::string_view rest = trace;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    std::string_view line = rest.substr(0, end);
    // Shortens the rest before the checks below, so that each `continue` moves on to the next
    // line. The min covers a last line without a line break.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const std::size_t at = line.find("at ");
    const std::size_t open = line.rfind('(');
    if (at == std::string_view::npos || open == std::string_view::npos || open < at) continue;
    // "a.B$C.method": the class is what stands before the method's dot.
    std::string_view frame = line.substr(at + 3, open - at - 3);
    frame = frame.substr(0, frame.rfind('.'));
    // The "$" after the name is required, so for a.B the frame class a.B$C matches but a.Bc does
    // not.
    if (frame != topLevel && !(frame.starts_with(topLevel) && frame.size() > topLevel.size() &&
                               frame[topLevel.size()] == '$'))
      continue;
    // A matching frame without a line number does not end the search; a later one may have it.
    if (std::optional<SourceLine> place = frameLine(line)) return place;
  }
  return std::nullopt;
}

// Gives nothing when no testsuite element was found. Broken XML after one is no failure: the
// finished tests are kept, and a test still open is left out.
std::optional<TestReport> TestReport::parse(std::string_view xml) {
  XmlScanner scanner(xml);
  TestReport report;
  bool suite = false;
  // Whether a suite stated its time. Stated times are preferred to the sum of the tests' times,
  // which stands in when there are none.
  bool suiteTimes = false;
  std::optional<OpenTest> open;
  auto finishTest = [&] {
    if (open->result.displayName.empty()) open->result.displayName = open->result.name;
    report.results_.push_back(std::move(open->result));
    // With no test open, text and elements between the tests, such as a suite's own output, are
    // attached to none.
    open.reset();
  };
  for (;;) {
    XmlScanner::Event event = scanner.next();
    if (event.kind == XmlScanner::Finished || event.kind == XmlScanner::Broken) break;
    const std::string name(event.name);
    if (event.kind == XmlScanner::Text) {
      // Text is appended because one element's content can arrive in several events, for example
      // plain text followed by a CDATA section.
      if (open && open->element != OpenTest::None) open->text += event.text;
    } else if (event.kind == XmlScanner::Start && name == "testsuite") {
      suite = true;
      const std::string time = attributeOf(event, "time");
      if (!time.empty()) suiteTimes = true, report.seconds_ += secondsOf(time);
    } else if (event.kind == XmlScanner::Start && name == "testcase" && suite) {
      open.emplace();
      open->result.className = attributeOf(event, "classname");
      open->result.name = attributeOf(event, "name");
      open->result.seconds = secondsOf(attributeOf(event, "time"));
      // An empty testcase, usual for a passed test, has no End event, so it is finished at once;
      // the same holds for the empty child elements below.
      if (event.empty) finishTest();
    } else if (event.kind == XmlScanner::Start && open) {
      open->take(name, event);
      if (event.empty) open->close();
    } else if (event.kind == XmlScanner::End && open) {
      if (name == "testcase")
        finishTest();
      else
        open->close();
    }
  }
  if (!suite) return std::nullopt;
  if (!suiteTimes)
    for (const TestResult& result : report.results_) report.seconds_ += result.seconds;
  return report;
}

// A file that cannot be opened and one without a testsuite give the same empty result. The "e" of
// the open mode keeps child processes from inheriting the file.
std::optional<TestReport> TestReport::read(const std::string& path) {
  std::FILE* stream = std::fopen(path.c_str(), "rbe");
  if (!stream) return std::nullopt;
  std::string text;
  char buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stream)) > 0;) text.append(buffer, n);
  std::fclose(stream);
  return parse(text);
}

// Adds results and time without looking for duplicates. The other report must not be this one,
// since a vector cannot insert a range of its own elements.
void TestReport::append(const TestReport& other) {
  results_.insert(results_.end(), other.results_.begin(), other.results_.end());
  seconds_ += other.seconds_;
}

// The classes in the order of their first result, each once, even when their results are not next
// to each other.
std::vector<std::string> TestReport::classNames() const {
  std::vector<std::string> names;
  for (const TestResult& result : results_)
    if (std::find(names.begin(), names.end(), result.className) == names.end()) names.push_back(result.className);
  return names;
}

TestReport::Totals TestReport::totals() const {
  Totals totals;
  totals.tests = static_cast<int>(results_.size());
  // Taken from the report, not summed from the results, since a suite's stated time can differ
  // from the sum of its tests.
  totals.seconds = seconds_;
  for (const TestResult& result : results_) {
    switch (result.outcome) {
      case TestResult::Passed:
        ++totals.passed;
        break;
      case TestResult::Failed:
        ++totals.failed;
        break;
      case TestResult::Aborted:
        ++totals.aborted;
        break;
      case TestResult::Skipped:
        ++totals.skipped;
        break;
    }
  }
  return totals;
}

// Kinds with a count of 0 are left out, so 3 tests with 2 passed and 1 failed in 1.5 seconds read
// "3 tests: 2 passed, 1 failed", a dash and "1.5 s".
std::string TestReport::totalsText(const Totals& totals) {
  std::string text = std::to_string(totals.tests) + (totals.tests == 1 ? " test" : " tests");
  const std::pair<int, const char*> kinds[] = {
      {totals.passed, "passed"}, {totals.failed, "failed"}, {totals.aborted, "aborted"}, {totals.skipped, "skipped"}};
  // The first kind shown follows a colon and later ones a comma; without any kind, no colon
  // appears.
  const char* separator = ": ";
  for (const auto& [count, word] : kinds) {
    if (count == 0) continue;
    text += separator + std::to_string(count) + " " + word;
    separator = ", ";
  }
  // Tenths of a second, written the same in every locale.
  char seconds[32];
  const auto [end, error] = std::to_chars(seconds, seconds + sizeof seconds, totals.seconds, std::chars_format::fixed, 1);
  // to_chars writes no end marker, so the text is built up to `end`. A number too long for the
  // buffer leaves its place empty.
  return text + " \u2014 " + std::string(seconds, error == std::errc() ? end : seconds) + " s";
}
