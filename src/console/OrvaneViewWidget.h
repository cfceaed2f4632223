#pragma once
// The widget of OrvaneView; only OrvaneView.cpp uses it.
#include <QAbstractScrollArea>
#include <QColor>
#include <QFont>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/ConsoleInput.h"
#include "console/Selection.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Services.h"

class OrvaneDoc;

// What the widget passes on to its view.
class ViewActions {
 public:
  virtual ~ViewActions() = default;
  virtual void shown() = 0;
  // Typed characters (UTF-8); empty to process what is pending.
  virtual void typed(std::string_view characters, int repeat) = 0;
  virtual void editKey(ConsoleInput::Key key) = 0;
  virtual void functionKey(int keyIndex, int group) = 0;
  // Text added to the pending input as pasted text (paste, quick copy).
  virtual void pasteText(const std::string& text) = 0;
  // A key press after the run has ended closes the console.
  virtual bool closesOnKey() = 0;
  virtual void close() = 0;
  // A line that names a place in a source (a stack trace's, javac's or jdb's), and opening it
  // in the editor; false when the line names none.
  virtual bool isSourceLink(const std::string& line) = 0;
  virtual bool openSource(const std::string& line) = 0;
};

// A scrolling view that paints the line store on a grid of character cells.
class OrvaneViewWidget : public QAbstractScrollArea {
 public:
  static constexpr int leftMargin = 4;
  // The colour of the text of a line store attribute.
  static QColor colourOf(int attribute);

  OrvaneViewWidget(OrvaneDoc& doc, ViewActions& actions, QWidget* parent);
  ~OrvaneViewWidget() override;

  // Keeps the last line and its columns from `firstColumn` to the caret in sight, and repaints
  // what changed.
  void scrollIntoView(int firstColumn);

  bool hasSelection() const { return selection_.state() != Selection::None; }
  void clearSelection();
  void selectAll();
  void copy();
  void paste();
  std::string selectedText();
  void hideHint();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void measureFont();
  void updateScrollRange();
  // Whether the last line of the last range update shows, in part at least.
  bool lastLineShown() const;
  // Cells from the start of a line to a column; columns past the end count one cell each.
  int cellsTo(int line, int column) const;
  // The column of a line nearest to a pixel offset from the line's start.
  int columnAt(int line, int pixel) const;
  TextPosition positionAt(const QPoint& point) const;
  int documentX(int line, int column) const { return leftMargin + cellWidth_ * cellsTo(line, column); }
  // What a paint draws of a piece: its text from a cell of a line on.
  struct Run {
    int attribute;
    int line;
    int cell;
    std::string text;
  };
  void copyLine(int index, int firstCell, int lastCell, std::vector<Run>& runs) const;
  void drawRun(QPainter& painter, const Run& run);
  void selectionBands(std::vector<QRect>& bands) const;
  void repaintSelectionBand(int fromLine, int toLine);
  void showHint();
  bool handleControlKey(QKeyEvent* event);
  // The text of a held line; empty past the lines.
  std::string lineText(int line) const;
  // The hand over a source link while Ctrl is held, else the usual pointer.
  void updatePointer(Qt::KeyboardModifiers modifiers);

  OrvaneDoc& doc_;
  ViewActions& actions_;
  QFont font_;
  int cellWidth_ = 0;
  int lineHeight_ = 0;
  int ascent_ = 0;
  // The widest line and line count of the last scroll range update.
  int memoWidth_ = -1;
  int memoLines_ = -1;
  int shownLines_ = 0;
  Selection selection_;
  // Where the mouse was last seen over the viewport.
  QPoint mouse_{-1, -1};
  bool shownOnce_ = false;
  ui::Dialog hint_;
  ui::Timer hintTimer_;
  ui::Timer refresh_;
};
