/*
 * Shows the line store as a grid of character cells and turns keys, mouse and input method text
 * into ViewActions calls. The grid comes from measureFont, and painting, hit testing and scrolling
 * convert between columns, cells and pixels with it. The store is shared with the run's threads,
 * so its lock is held while lines are read and released before drawing or calling the actions.
 * That lock is a plain mutex, so a method that takes it must not be called with it held. New
 * output arrives through scrollIntoView, which repaints just the last line where it can.
 */
#include "console/OrvaneViewWidget.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <mutex>

#include "console/CharacterCells.h"
#include "console/OrvaneDoc.h"
#include "resources/templates/QuickCopyHintIds.h"

namespace {

// Milliseconds given to the timer that repaints the whole viewport.
constexpr int refreshInterval = 700;
// Milliseconds that the hint stays up if nothing hides it sooner.
constexpr int hintTime = 8000;
constexpr int hintOffset = 20;
constexpr int caretWidth = 2;

// Inverts what lies under a rectangle.
void invert(QPainter& painter, const QRect& rect) {
  painter.save();
  // Difference with white turns a colour into its complement: white becomes black, and blue (0, 0,
  // 255) becomes yellow (255, 255, 0). Inverting twice restores the pixels, so a caret inside a
  // selection band stands out against it.
  painter.setCompositionMode(QPainter::CompositionMode_Difference);
  painter.fillRect(rect, Qt::white);
  painter.restore();
}

// Pressing one of these alone must not hide the hint or close an ended console, so keyPressEvent
// returns early for them.
bool isModifierKey(int key) {
  return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta ||
         key == Qt::Key_AltGr || key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_CapsLock ||
         key == Qt::Key_NumLock;
}

}  // namespace

// The console's own lines in a green that reads on white (contrast 5.1:1).
QColor OrvaneViewWidget::colourOf(int attribute) {
  switch (attribute) {
    case OrvaneDoc::Output:
      return QColor(0, 0, 255);
    case OrvaneDoc::Error:
      return QColor(255, 0, 0);
    case OrvaneDoc::Message:
      return QColor(0, 128, 0);
    default:
      return QColor(0, 0, 0);
  }
}

// Makes no call on actions, whose owner has not yet stored its pointer to this widget. The first
// call comes from showEvent or from user input.
OrvaneViewWidget::OrvaneViewWidget(OrvaneDoc& doc, ViewActions& actions, QWidget* parent)
    : QAbstractScrollArea(parent),
      doc_(doc),
      actions_(actions),
      hint_(tpl::quickCopyHint::templateId),
      hintTimer_([this] { hideHint(); }),
      refresh_([this] { viewport()->update(); }) {
  setFocusPolicy(Qt::StrongFocus);
  // Without this attribute Qt sends the widget no input method events.
  setAttribute(Qt::WA_InputMethodEnabled);
  // The pointer shows source links while Ctrl is held.
  viewport()->setMouseTracking(true);
  // The background is white whatever the desktop's palette, because the text colours are chosen
  // for white.
  viewport()->setAutoFillBackground(true);
  QPalette colours = viewport()->palette();
  colours.setColor(QPalette::Base, Qt::white);
  colours.setColor(QPalette::Window, Qt::white);
  viewport()->setPalette(colours);
  viewport()->setCursor(Qt::IBeamCursor);
  font_ = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font_.setHintingPreference(QFont::PreferFullHinting);
  // Must come before updateScrollRange, which multiplies by the cell width and line height set
  // here.
  measureFont();
  // The hint is a child of the console window: a desktop under Wayland places no windows of ours.
  if (QWidget* hint = hint_.createIn(this)) {
    hint->setAutoFillBackground(true);
    hint->setBackgroundRole(QPalette::ToolTipBase);
    hint->setForegroundRole(QPalette::ToolTipText);
  }
  updateScrollRange();
  refresh_.start(refreshInterval);
}

OrvaneViewWidget::~OrvaneViewWidget() = default;

// The cell is the font's advance: the maximum character width of a monospace font is far
// wider. A fractional advance is made whole with letter spacing, so runs stay on the grid.
void OrvaneViewWidget::measureFont() {
  QFontMetricsF metrics(font_);
  qreal advance = metrics.horizontalAdvance(QLatin1Char('M'));
  // An advance of 8.4 gives a cell of 8 and a letter spacing of -0.4; 7.6 gives 8 and +0.4. The
  // lower bound of 1 here and for the line height matters because both are divisors when a pixel
  // is turned into a position.
  cellWidth_ = std::max(1, qRound(advance));
  if (advance != cellWidth_) font_.setLetterSpacing(QFont::AbsoluteSpacing, cellWidth_ - advance);
  QFontMetrics whole(font_);
  lineHeight_ = std::max(1, whole.height());
  ascent_ = whole.ascent();
  viewport()->setFont(font_);
}

void OrvaneViewWidget::updateScrollRange() {
  int width, lines;
  {
    std::lock_guard<std::mutex> lock(doc_.lock());
    // The extra cell leaves room for the caret behind the widest line.
    width = doc_.widestCells() + 1;
    lines = doc_.lineCount();
  }
  // Skips the scroll bars when the text's extent is unchanged. The size of the view is not
  // compared, so resizeEvent has to reset the remembered values.
  if (width == memoWidth_ && lines == memoLines_) return;
  memoWidth_ = width;
  memoLines_ = lines;
  QSize view = viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, width * cellWidth_ + leftMargin - view.width()));
  horizontalScrollBar()->setPageStep(view.width());
  horizontalScrollBar()->setSingleStep(cellWidth_);
  // With 100 lines of 16 pixels and a view of 400, the range is 0 to 1200, so the largest value
  // puts the last line at the bottom edge.
  verticalScrollBar()->setRange(0, std::max(0, lines * lineHeight_ - view.height()));
  verticalScrollBar()->setPageStep(view.height());
  verticalScrollBar()->setSingleStep(lineHeight_);
}

// A view that shows the last line goes on showing it, so that the input line stays in sight
// when the window shrinks; a view scrolled back to older lines stays where it is.
void OrvaneViewWidget::resizeEvent(QResizeEvent* event) {
  // Asked before the range is updated, since the answer depends on the old page step.
  bool followsLastLine = lastLineShown();
  QAbstractScrollArea::resizeEvent(event);
  // No real extent is -1, so the next call computes the range even though the text is the same.
  memoWidth_ = memoLines_ = -1;
  updateScrollRange();
  if (followsLastLine) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

// The page step is the height of the view at the last range update, before any resize since.
bool OrvaneViewWidget::lastLineShown() const {
  // True when at least the top pixel row of the last line is in view. With 100 lines of 16 pixels
  // its top is at 1584: a scroll value of 1200 with a page of 400 reaches 1600 and shows it, while
  // 1184 reaches just 1584 and does not.
  return (memoLines_ - 1) * lineHeight_ < verticalScrollBar()->value() + verticalScrollBar()->pageStep();
}

void OrvaneViewWidget::showEvent(QShowEvent* event) {
  QAbstractScrollArea::showEvent(event);
  // Qt sends a show event again after the window was hidden; the owner hears of the first one
  // only.
  if (shownOnce_) return;
  shownOnce_ = true;
  actions_.shown();
}

// Converts a column, which counts characters, into cells, of which a wide character takes two. The
// caller holds the store's lock. Columns past the end count one cell apiece: in a line of 3
// characters and 4 cells, column 5 is at cell 4 + 2 = 6.
int OrvaneViewWidget::cellsTo(int line, int column) const {
  if (line < 0 || line >= doc_.lineCount()) return column;
  const OrvaneDoc::Line& text = doc_.lines()[line];
  if (column >= text.length()) return text.cells() + (column - text.length());
  int cellsSoFar = 0, columnsSoFar = 0;
  for (const OrvaneDoc::Piece& piece : text.pieces()) {
    if (columnsSoFar + piece.length <= column) {
      cellsSoFar += piece.cells;
      columnsSoFar += piece.length;
      continue;
    }
    // The column lies inside this piece, so just the text before it is measured.
    std::size_t end = cells::byteOffset(piece.text, column - columnsSoFar);
    return cellsSoFar + cells::count(std::string_view(piece.text).substr(0, end));
  }
  return cellsSoFar;
}

// The reverse of cellsTo, giving the column boundary nearest to a pixel counted from the left
// margin. The caller holds the store's lock.
int OrvaneViewWidget::columnAt(int line, int pixel) const {
  if (pixel <= 0) return 0;
  int column = 0, cell = 0;
  if (line >= 0 && line < doc_.lineCount()) {
    const OrvaneDoc::Line& text = doc_.lines()[line];
    for (const OrvaneDoc::Piece& piece : text.pieces()) {
      // A piece that ends before the pixel is skipped whole if it has one cell per character;
      // others are walked character by character.
      if ((cell + piece.cells) * cellWidth_ <= pixel && piece.length == piece.cells) {
        cell += piece.cells;
        column += piece.length;
        continue;
      }
      for (std::size_t pos = 0; pos < piece.text.size();) {
        std::size_t size;
        int width = cells::width(cells::decode(piece.text, pos, size));
        // Compares with the middle of the character, doubled to stay in whole numbers. With
        // 8-pixel cells, a character at cell 3 has its middle at 28: pixel 27 gives the column
        // before it, pixel 28 moves on.
        if (2 * pixel < (2 * cell + width) * cellWidth_) return column;
        cell += width;
        ++column;
        pos += size;
      }
    }
  }
  // Behind the text the columns go on at one cell apiece, rounded to the nearest. With 8-pixel
  // cells and a line of 5 characters, pixel 60 gives 5 + (60 - 40 + 4) / 8 = 8.
  return column + (pixel - cell * cellWidth_ + cellWidth_ / 2) / cellWidth_;
}

// Takes a point in viewport pixels. A point above or below the text, as in a drag out of the
// window, gives the first or last line. The clamp needs at least one line in the store.
TextPosition OrvaneViewWidget::positionAt(const QPoint& point) const {
  std::lock_guard<std::mutex> lock(doc_.lock());
  int line = std::clamp((point.y() + verticalScrollBar()->value()) / lineHeight_, 0, doc_.lineCount() - 1);
  return {columnAt(line, point.x() + horizontalScrollBar()->value() - leftMargin), line};
}

// Moves the view to the last line and sideways to the caret, then repaints as little as it can.
// firstColumn is the first changed column of the last line; 0 stands for the whole line.
void OrvaneViewWidget::scrollIntoView(int firstColumn) {
  hideHint();
  updateScrollRange();
  int oldX = horizontalScrollBar()->value(), oldY = verticalScrollBar()->value();
  int x = oldX, lines, firstX, caretX;
  bool dropped;
  {
    std::lock_guard<std::mutex> lock(doc_.lock());
    lines = doc_.lineCount();
    dropped = doc_.linesDropped();
    int last = lines - 1;
    // The reported column can lie beyond what the last line now holds, so it is limited to the
    // line's length.
    firstX = documentX(last, std::min(firstColumn, doc_.lastLineLength()));
    caretX = documentX(last, doc_.caret() + 1);
  }
  int width = viewport()->width();
  // The caret's test comes second and so decides. With x 700, width 600, the change at 650 and the
  // caret at 660, x first becomes 50 and then 60, which puts the caret at the right edge.
  if (firstX < x) x = firstX - width;
  if (caretX > x + width) x = caretX - width;
  x = std::max(0, x);
  int y = std::max(0, lines * lineHeight_ - viewport()->height());
  bool newLines = lines != shownLines_;
  shownLines_ = lines;
  // If nothing moved and no line came or went, the last line from the change onwards is enough.
  // Dropped lines are asked for separately, because a drop matched by an addition leaves the count
  // the same.
  if (x == oldX && y == oldY && !dropped && !newLines) {
    int top = (lines - 1) * lineHeight_ - y;
    viewport()->update(QRect(firstX - leftMargin - x, top, width, lineHeight_));
    return;
  }
  // Output that moves the view clears the selection; a repaint in place keeps it.
  if (x != oldX || y != oldY) clearSelection();
  horizontalScrollBar()->setValue(x);
  verticalScrollBar()->setValue(y);
  viewport()->update();
}

// The lines are copied under the line-store lock, as far as they show, and drawn after it is
// released, so that the readers are held up only for the copy.
void OrvaneViewWidget::paintEvent(QPaintEvent* event) {
  QRect clip = event->rect();
  int scrollX = horizontalScrollBar()->value(), scrollY = verticalScrollBar()->value();
  // One cell more on either side takes in characters that the edge of the clip cuts through.
  int firstCell = std::max(0, (clip.left() + scrollX - leftMargin) / cellWidth_ - 1);
  int lastCell = (clip.right() + scrollX - leftMargin) / cellWidth_ + 1;
  std::vector<Run> runs;
  std::vector<QRect> inverted;
  {
    std::lock_guard<std::mutex> lock(doc_.lock());
    int first = std::max(0, (clip.top() + scrollY) / lineHeight_);
    int last = std::min(doc_.lineCount() - 1, (clip.bottom() + scrollY) / lineHeight_);
    for (int index = first; index <= last; ++index) copyLine(index, firstCell, lastCell, runs);
    int caretLine = doc_.lineCount() - 1;
    // The caret and the selection bands are in document pixels, like the text; the painter's
    // translation below brings them into the view.
    inverted.push_back(QRect(documentX(caretLine, doc_.caret()), caretLine * lineHeight_, caretWidth, lineHeight_));
    selectionBands(inverted);
  }
  QPainter painter(viewport());
  painter.setFont(font_);
  painter.translate(-scrollX, -scrollY);
  for (const Run& run : runs) drawRun(painter, run);
  // Follows the text, because inverting works on the pixels already drawn.
  for (const QRect& rect : inverted) invert(painter, rect);
}

// The pieces of a line that touch the cells [firstCell, lastCell], with the cell each starts at.
void OrvaneViewWidget::copyLine(int index, int firstCell, int lastCell, std::vector<Run>& runs) const {
  int cell = 0;
  for (const OrvaneDoc::Piece& piece : doc_.lines()[index].pieces()) {
    if (cell > lastCell) return;
    if (cell + piece.cells < firstCell || piece.text.empty()) {
      cell += piece.cells;
      continue;
    }
    std::size_t from = 0, to = piece.text.size();
    int startCell = cell;
    if (piece.text.size() == static_cast<std::size_t>(piece.cells)) {  // ASCII: one byte per cell
      // Cuts long pieces down to the visible cells. For a piece of 100 cells at cell 10 with cells
      // 30 to 50 wanted, from is 20 and to is 41, so 21 characters are copied, starting at cell
      // 30. Other pieces are copied whole, since their bytes do not map directly to cells.
      from = static_cast<std::size_t>(std::max(0, firstCell - cell));
      to = std::min(to, static_cast<std::size_t>(lastCell - cell + 1));
      startCell = cell + static_cast<int>(from);
    }
    runs.push_back({piece.attribute, index, startCell, piece.text.substr(from, to - from)});
    cell += piece.cells;
  }
}

// Draws runs of one-cell characters of the font as one text each, every other character alone
// in its cells.
void OrvaneViewWidget::drawRun(QPainter& painter, const Run& piece) {
  QFontMetrics metrics(font_);
  painter.setPen(colourOf(piece.attribute));
  int baseline = piece.line * lineHeight_ + ascent_;
  QString run;
  int cell = piece.cell, runCell = cell;
  // Draws what has been gathered at the cell where it began; with nothing gathered it does
  // nothing.
  auto flush = [&] {
    if (!run.isEmpty()) painter.drawText(QPoint(leftMargin + runCell * cellWidth_, baseline), run);
    run.clear();
  };
  for (std::size_t pos = 0; pos < piece.text.size();) {
    std::size_t size = 1;
    char32_t character = static_cast<unsigned char>(piece.text[pos]);
    if (character >= 0x80) character = cells::decode(piece.text, pos, size);
    pos += size;
    int width = character < 0x80 ? 1 : cells::width(character);
    // A character missing from the font comes from another one, whose advance may differ and would
    // push the rest of the run off the grid.
    bool onGrid = width == 1 && (character < 0x80 || metrics.inFontUcs4(character));
    // A new run starts at the present cell. For a, b, a wide character and c from cell 0, the
    // draws start at cells 0, 2 and 4.
    if (!onGrid || run.isEmpty()) {
      flush();
      runCell = cell;
    }
    if (character < 0x80)
      run.append(QLatin1Char(static_cast<char>(character)));
    else
      run.append(QString::fromUcs4(&character, 1));
    if (!onGrid) flush();
    cell += width;
  }
  flush();
}

// One band per selected line, in document pixels: the first from its column to the end of the
// widest line, the last from the margin to its column, the ones between over the full width.
void OrvaneViewWidget::selectionBands(std::vector<QRect>& bands) const {
  // Reads the widest line and the columns' places from the store, so the caller holds its lock.
  if (selection_.state() == Selection::None || selection_.isEmpty()) return;
  TextPosition from = selection_.first(), to = selection_.last();
  int right = leftMargin + doc_.widestCells() * cellWidth_;
  for (int line = from.line; line <= to.line; ++line) {
    int left = line == from.line ? documentX(line, from.column) : leftMargin;
    int end = line == to.line ? documentX(line, to.column) : right;
    if (from.line != to.line && line == from.line) end = right;
    // A selection that starts beyond the widest line has no width on its first line and gets no
    // band there.
    if (end > left) bands.push_back(QRect(left, line * lineHeight_, end - left, lineHeight_));
  }
}

void OrvaneViewWidget::repaintSelectionBand(int fromLine, int toLine) {
  int scrollY = verticalScrollBar()->value();
  int top = (std::min(fromLine, toLine) - 2) * lineHeight_ - scrollY;
  int bottom = (std::max(fromLine, toLine) + 3) * lineHeight_ - scrollY;
  viewport()->update(QRect(0, top, viewport()->width(), bottom - top).intersected(viewport()->rect()));
}

void OrvaneViewWidget::clearSelection() {
  // Typing calls this for its keys, so without a selection it avoids a full repaint.
  if (selection_.state() == Selection::None) return;
  selection_.clear();
  viewport()->update();
}

void OrvaneViewWidget::selectAll() {
  {
    std::lock_guard<std::mutex> lock(doc_.lock());
    selection_.selectAll(doc_);
  }
  viewport()->update();
}

void OrvaneViewWidget::copy() {
  // Without a selection the clipboard keeps what it holds.
  if (hasSelection()) ui::setClipboardText(selectedText());
}

void OrvaneViewWidget::paste() {
  std::string text = ui::clipboardText();
  if (!text.empty()) actions_.pasteText(text);
}

std::string OrvaneViewWidget::selectedText() {
  std::lock_guard<std::mutex> lock(doc_.lock());
  return selection_.text(doc_);
}

void OrvaneViewWidget::showHint() {
  hint_.moveWindow(hintOffset, hintOffset);
  hint_.showWindow(true);
  hintTimer_.start(hintTime);
}

// scrollIntoView calls this too, so new output ends the hint before its time is up.
void OrvaneViewWidget::hideHint() {
  hintTimer_.stop();
  hint_.showWindow(false);
}

void OrvaneViewWidget::mousePressEvent(QMouseEvent* event) {
  hideHint();
  if (event->button() == Qt::RightButton) {
    // A finished selection is pasted straight into the input, without going through the clipboard;
    // otherwise the hint appears.
    if (selection_.state() == Selection::Made)
      actions_.pasteText(selectedText());
    else
      showHint();
    return;
  }
  if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
    actions_.openSource(lineText(positionAt(event->position().toPoint()).line));
    return;
  }
  // A left press while another button is held starts no selection.
  if (event->button() != Qt::LeftButton || event->buttons() != Qt::LeftButton) return;
  TextPosition at = positionAt(event->position().toPoint());
  // With Shift, a finished selection is extended to this point instead of being replaced.
  if ((event->modifiers() & Qt::ShiftModifier) && selection_.state() == Selection::Made)
    selection_.extend(at);
  else
    selection_.begin(at);
  viewport()->update();
}

void OrvaneViewWidget::mouseMoveEvent(QMouseEvent* event) {
  // Remembered for key events, which carry no pointer position but can change the pointer's shape.
  mouse_ = event->position().toPoint();
  updatePointer(event->modifiers());
  if (selection_.state() != Selection::Making) return;
  // The button is up although no release arrived here, so the selection is finished now.
  if (!(event->buttons() & Qt::LeftButton)) {
    selection_.finish();
    return;
  }
  // The end before the move is needed as well, because lines that leave the selection must be
  // repainted too.
  int before = selection_.end().line;
  if (!selection_.dragTo(positionAt(event->position().toPoint()))) return;
  repaintSelectionBand(before, selection_.end().line);
}

// Returns a copy, so the caller needs no lock. A line number that the store no longer has gives an
// empty text.
std::string OrvaneViewWidget::lineText(int line) const {
  std::lock_guard<std::mutex> lock(doc_.lock());
  if (line < 0 || line >= doc_.lineCount()) return {};
  return doc_.lines()[line].text();
}

void OrvaneViewWidget::updatePointer(Qt::KeyboardModifiers modifiers) {
  // Ctrl is tested first, so plain mouse movement neither takes the lock nor examines a line. The
  // modifiers are passed in because key events need them corrected for the key itself.
  const bool overLink = (modifiers & Qt::ControlModifier) && viewport()->rect().contains(mouse_) &&
                        actions_.isSourceLink(lineText(positionAt(mouse_).line));
  viewport()->setCursor(overLink ? Qt::PointingHandCursor : Qt::IBeamCursor);
}

void OrvaneViewWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && selection_.state() == Selection::Making) selection_.finish();
}

void OrvaneViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  hideHint();
  if (event->button() != Qt::LeftButton) return;
  // Found before the block below, as positionAt takes the same lock itself.
  TextPosition at = positionAt(event->position().toPoint());
  {
    std::lock_guard<std::mutex> lock(doc_.lock());
    selection_.selectWord(doc_, at);
  }
  viewport()->update();
}

// Qt tries to move the focus on Tab before it delivers the key; refusing lets Tab reach
// keyPressEvent and the program.
bool OrvaneViewWidget::focusNextPrevChild(bool) { return false; }

void OrvaneViewWidget::keyPressEvent(QKeyEvent* event) {
  int key = event->key();
  Qt::KeyboardModifiers modifiers = event->modifiers();
  if (key >= Qt::Key_F5 && key <= Qt::Key_F12) {
    // Ctrl+Shift+F6, for example, gives key index 1 and group 3.
    int group = (modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0) +
                (modifiers & Qt::AltModifier ? 4 : 0);
    actions_.functionKey(key - Qt::Key_F5, group);
    return;
  }
  // Whether a modifier's own key counts in its event differs between platforms.
  if (isModifierKey(key)) return updatePointer(key == Qt::Key_Control ? modifiers | Qt::ControlModifier : modifiers);
  hideHint();
  // Ctrl+Enter opens the source that the selection's line names.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (modifiers & Qt::ControlModifier) &&
      selection_.state() == Selection::Made && actions_.openSource(lineText(std::min(selection_.anchor().line, selection_.end().line))))
    return;
  // From here on a key press closes an ended console, so function keys, lone modifiers and a
  // Ctrl+Enter that names a source are dealt with above.
  if (actions_.closesOnKey()) {
    actions_.close();
    return;
  }
  if (handleControlKey(event)) return;
  // Keys that stand for a control character go through typed, which processes the input; those
  // that move the caret or delete go to editKey.
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      actions_.typed("\r", 1);
      return;
    case Qt::Key_Backspace:
      actions_.typed("\b", 1);
      return;
    case Qt::Key_Tab:
      actions_.typed("\t", 1);
      return;
    case Qt::Key_Escape:
      actions_.typed("\x1b", 1);
      return;
    case Qt::Key_End:
      actions_.editKey(ConsoleInput::Key::End);
      return;
    case Qt::Key_Home:
      actions_.editKey(ConsoleInput::Key::Home);
      return;
    case Qt::Key_Left:
      actions_.editKey(ConsoleInput::Key::Left);
      return;
    case Qt::Key_Right:
      actions_.editKey(ConsoleInput::Key::Right);
      return;
    case Qt::Key_Up:
      actions_.editKey(ConsoleInput::Key::Up);
      return;
    case Qt::Key_Down:
      actions_.editKey(ConsoleInput::Key::Down);
      return;
    case Qt::Key_Delete:
      actions_.editKey(ConsoleInput::Key::Delete);
      return;
    default:
      break;
  }
  // With Alt or Ctrl a key is a command, not a typed character.
  if (modifiers & (Qt::AltModifier | Qt::ControlModifier)) return;
  QString text = event->text();
  // Control characters were dealt with above, so text that still begins with one is dropped.
  if (text.isEmpty() || text.front().unicode() < 32 || text.front().unicode() == 127) return;
  // typed gets a view into these bytes, which is valid until the call returns.
  QByteArray bytes = text.toUtf8();
  actions_.typed(std::string_view(bytes.constData(), bytes.size()), std::max(1, event->count()));
}

// Control characters come from the key and the modifiers, whatever text the event carries:
// Ctrl+A to Ctrl+Z are 1 to 26, Ctrl+[ \ ] ^ _ are 27 to 31. Ctrl+A, Ctrl+C and Ctrl+V are
// the edit commands, as are Ctrl+Insert and Shift+Insert.
bool OrvaneViewWidget::handleControlKey(QKeyEvent* event) {
  int key = event->key();
  Qt::KeyboardModifiers modifiers = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  if (key == Qt::Key_Insert && modifiers == Qt::ControlModifier) return copy(), true;
  if (key == Qt::Key_Insert && modifiers == Qt::ShiftModifier) return paste(), true;
  // Shift is allowed beside Ctrl, because ^ and _ need it on many keyboards. With Alt the key is
  // left to the caller.
  if (modifiers != Qt::ControlModifier && modifiers != (Qt::ControlModifier | Qt::ShiftModifier)) return false;
  if (key == Qt::Key_A) return selectAll(), true;
  if (key == Qt::Key_C) return copy(), true;
  if (key == Qt::Key_V) return paste(), true;
  char code = 0;
  // Ctrl+D gives 4, and Ctrl+], two places after the left bracket, gives 29.
  if (key >= Qt::Key_A && key <= Qt::Key_Z)
    code = static_cast<char>(key - Qt::Key_A + 1);
  else if (key >= Qt::Key_BracketLeft && key <= Qt::Key_Underscore)
    code = static_cast<char>(key - Qt::Key_BracketLeft + 27);
  if (code == 0) return false;
  actions_.typed(std::string_view(&code, 1), 1);
  return true;
}

void OrvaneViewWidget::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() >= Qt::Key_F5 && event->key() <= Qt::Key_F12) return;
  // Ctrl's own release may still report Ctrl as held, so it is taken out and the link pointer goes
  // away at once.
  if (isModifierKey(event->key()))
    updatePointer(event->key() == Qt::Key_Control ? event->modifiers() & ~Qt::ControlModifier : event->modifiers());
  QAbstractScrollArea::keyReleaseEvent(event);
}

// What an input method composes (dead keys, compose sequences, IBus) arrives as typed text.
void OrvaneViewWidget::inputMethodEvent(QInputMethodEvent* event) {
  // Just the committed text counts; while a sequence is still being composed this is empty and
  // nothing is typed.
  QString text = event->commitString();
  if (text.isEmpty()) return;
  hideHint();
  // As with a key press, text that arrives after the run has ended closes the console.
  if (actions_.closesOnKey()) {
    actions_.close();
    return;
  }
  QByteArray bytes = text.toUtf8();
  actions_.typed(std::string_view(bytes.constData(), bytes.size()), 1);
}

QVariant OrvaneViewWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
  // Tells the input method where the caret is, so that its window can open beside it. The scroll
  // values are subtracted to give viewport pixels.
  if (query == Qt::ImCursorRectangle || query == Qt::ImInputItemClipRectangle) {
    std::lock_guard<std::mutex> lock(doc_.lock());
    int line = doc_.lineCount() - 1;
    int x = documentX(line, doc_.caret()) - horizontalScrollBar()->value();
    int y = line * lineHeight_ - verticalScrollBar()->value();
    return QRect(x, y, caretWidth, lineHeight_);
  }
  if (query == Qt::ImEnabled) return true;
  return QAbstractScrollArea::inputMethodQuery(query);
}
