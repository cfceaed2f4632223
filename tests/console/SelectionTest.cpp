/*
 * Checks which text a selection yields after drags, clicks and double clicks on a document filled
 * by hand. A selection holds positions, column first and line second, and reads the text only when
 * it is given the document. Several tests use lines longer than the store keeps in one piece,
 * where the parts must come back joined without a line feed.
 */
#include <gtest/gtest.h>

#include "console/LongLines.h"
#include "console/OrvaneDoc.h"
#include "console/Selection.h"

namespace {

// Starts a line only between two entries, so the last one stays open and the document gets no
// empty line at its end.
void fill(OrvaneDoc& doc, const std::vector<std::string>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) doc.newLine();
    doc.append(lines[i], OrvaneDoc::Output);
  }
}

}  // namespace

// The end column is exclusive: from column 3 of "line five" to column 2 of "line seven" gives "e
// five", the whole line between, and "li".
TEST(Selection, DraggedTextRunsFromTheFirstColumnToTheLast) {
  OrvaneDoc doc("t");
  fill(doc, {"l0", "l1", "l2", "l3", "l4", "line five", "line six", "line seven"});
  Selection selection;
  selection.begin({3, 5});
  EXPECT_TRUE(selection.dragTo({2, 7}));
  // The same position again changes nothing, which the result tells the caller.
  EXPECT_FALSE(selection.dragTo({2, 7}));
  selection.finish();
  EXPECT_EQ(selection.state(), Selection::Made);
  EXPECT_EQ(selection.text(doc), "e five\nline six\nli");

  Selection backwards;  // dragged upwards, and past the end of a line
  backwards.begin({2, 7});
  backwards.dragTo({20, 6});
  EXPECT_EQ(backwards.text(doc), "\nli");
}

TEST(Selection, AClickWithoutDragSelectsNothing) {
  Selection selection;
  selection.begin({3, 1});
  selection.finish();
  EXPECT_EQ(selection.state(), Selection::None);
}

// Column 1 is 3 away from the start at 4 and 5 away from the end at 6, so the start moves and
// columns 1 to 5 are taken. The click on the next line then moves the end.
TEST(Selection, ShiftClickMovesTheNearerEnd) {
  OrvaneDoc doc("t");
  fill(doc, {"0123456789", "abcdefghij"});
  Selection selection;
  selection.begin({4, 0});
  selection.dragTo({6, 0});
  selection.finish();
  selection.extend({1, 0});
  EXPECT_EQ(selection.text(doc), "12345");
  selection.finish();
  selection.extend({3, 1});
  EXPECT_EQ(selection.text(doc), "123456789\nabc");
}

TEST(Selection, DoubleClickTakesTheWordBetweenBlanks) {
  OrvaneDoc doc("t");
  fill(doc, {"foo.bar(x) baz"});
  Selection selection;
  selection.selectWord(doc, {4, 0});
  EXPECT_EQ(selection.state(), Selection::Made);
  EXPECT_EQ(selection.text(doc), "foo.bar(x)");
  selection.selectWord(doc, {13, 0});
  EXPECT_EQ(selection.text(doc), "baz");
  selection.selectWord(doc, {14, 0});  // beyond the text
  EXPECT_EQ(selection.state(), Selection::None);
}

TEST(Selection, SelectAllTakesEveryLine) {
  OrvaneDoc doc("t");
  fill(doc, {"one", "", "three"});
  Selection selection;
  selection.selectAll(doc);
  EXPECT_EQ(selection.state(), Selection::Made);
  EXPECT_EQ(selection.text(doc), "one\n\nthree");
}

TEST(Selection, ALongLineThatTheStoreBrokeIsCopiedWhole) {
  OrvaneDoc doc("t");
  const std::string line = longlines::letters(100000);
  fill(doc, {"before", line, "after"});
  ASSERT_EQ(doc.lineCount(), 4);
  Selection across;  // from the end of the first part into the second
  across.begin({OrvaneDoc::lineLengthLimit - 6, 1});
  across.dragTo({4, 2});
  EXPECT_EQ(across.text(doc), line.substr(OrvaneDoc::lineLengthLimit - 6, 10));
  Selection all;
  all.selectAll(doc);
  std::string copied = all.text(doc);
  // The lengths are compared first because a failed EXPECT_TRUE on the whole text would not show
  // where it differs.
  EXPECT_EQ(longlines::lineLengths(copied), (std::vector<std::size_t>{6, line.size(), 5}));
  EXPECT_TRUE(copied == "before\n" + line + "\nafter");
}

TEST(Selection, DoubleClickTakesAWordAcrossTheBreakOfALongLine) {
  OrvaneDoc doc("t");
  // "across" runs over the first break; the second break falls between "ends" and a blank.
  const int limit = OrvaneDoc::lineLengthLimit;
  fill(doc, {std::string(limit - 4, '-') + " across tail", std::string(limit - 5, '-') + " ends next"});
  ASSERT_EQ(doc.lineCount(), 4);
  struct Case {
    TextPosition at;
    const char* word;
  };
  const Case cases[] = {
      {{limit - 2, 0}, "across"},  // clicked before the break
      {{1, 1}, "across"},          // clicked after it
      {{limit - 2, 2}, "ends"},    // the next part starts with a blank
      {{0, 3}, "ends"},            // on that blank: the word before it, over the break
      {{2, 3}, "next"},
  };
  for (const Case& c : cases) {
    Selection selection;
    selection.selectWord(doc, c.at);
    EXPECT_EQ(selection.text(doc), c.word) << c.at.column << "," << c.at.line;
  }
  Selection word;  // one word that fills four parts
  OrvaneDoc endless("t");
  endless.append(std::string(200000, 'w'), OrvaneDoc::Output);
  word.selectWord(endless, {5, 1});
  EXPECT_TRUE(word.text(endless) == std::string(200000, 'w'));
}
