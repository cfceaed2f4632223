#pragma once
// Internal to the ui layer: the widgets of a dialog.
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"

namespace ui {

// The property that marks the tree widget of a ReportList control.
inline constexpr const char* reportListProperty = "orvane.reportList";

struct Dialog::Window {
  struct Control {
    int id;
    ControlKind kind;
    unsigned style;
    QPointer<QWidget> widget;
  };

  // A modal QDialog, a child widget of `parent`, or a tool window above it.
  enum class Mode { Modal, Child, Tool };

  explicit Window(Dialog& owner) : owner(owner) {}
  ~Window();

  // Builds the widgets of the owner's template below `parent`.
  static bool build(Dialog& owner, QWidget* parent, Mode mode);
  // A modal dialog's client area for controls that take `width` x `height`: that size where it
  // fits on the screen; otherwise a scroll area around the controls, with the row of buttons
  // that ends the dialog kept below it in sight.
  void fit(int width, int height);
  // The size the controls take (the client area of a dialog that does not scroll).
  QSize clientSize() const;
  // Where a widget of this dialog lies in the controls' coordinates, whether scrolled or kept
  // in the button row.
  QPoint clientPos(const QWidget* w) const;
  static Dialog* dialogOf(QWidget* widget);
  // The widgets of a dialog, or null while it has no window.
  static const Window* of(const Dialog& dialog) { return dialog.hasWindow() ? dialog.window_.get() : nullptr; }

  // The control with that id, or null.
  const Control* find(int id) const;
  // The widget of the control with that id; an id that the template lacks is reported (see
  // Dialog.h) and answers null.
  QWidget* control(int id) const;
  int idOf(const QWidget* widget) const;
  // Runs a change made by the program, whose list, combo and tab reports are not sent.
  template <class F>
  void quietly(F&& change) {
    ++quiet;
    change();
    --quiet;
  }
  void report(int id, Notify code);

  Dialog& owner;
  QPointer<QWidget> widget;
  // What holds the controls and child dialogs: the widget itself, or inside a modal dialog the
  // widget in its scroll area.
  QPointer<QWidget> content;
  QScrollArea* scroller = nullptr;
  // The buttons that end a dialog too big for the screen, kept in sight beside the scroll area:
  // a row below it from `keptAt` down, or a column right of it from `keptAt` on.
  QScrollArea* kept = nullptr;
  Qt::Orientation keptAlong = Qt::Horizontal;
  int keptAt = 0;
  bool modal = false;
  bool topLevel = false;  // modal or a tool window: the template's size is the window's
  std::vector<Control> controls;
  int quiet = 0;

 private:
  // Moves the buttons that end the dialog (OK, Cancel and what stands in their row along
  // `along`, with a group box around them) out of the scrolled controls; nothing when the
  // dialog has no such row, or when it would take more than a third of `room`.
  void keepButtons(Qt::Orientation along, QSize size, QSize room);
};

// A tab strip above a framed area that holds the pages, which are children of this widget.
class TabControl : public QWidget {
 public:
  explicit TabControl(QWidget* parent);
  QTabBar* bar() const { return bar_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  QTabBar* bar_;
};

// A tree view whose items are known by handles, numbers of their own that the tree gives in
// turn and finds at once.
class HandleTree : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;
  // Gives an item just put into the tree its handle.
  int giveHandle(QTreeWidgetItem* item);
  QTreeWidgetItem* item(int handle) const { return items_.value(handle, nullptr); }
  // Removes every item; their handles are not given again.
  void clearItems();

 private:
  QHash<int, QTreeWidgetItem*> items_;
  int next_ = 0;
};

// A static text drawn as a web link: underlined, blue, red with the hand cursor while the mouse
// is over it; a click reports to the dialog.
class LinkLabelWidget : public QLabel {
 public:
  LinkLabelWidget(const QString& text, QWidget* parent);
  bool isHot() const { return hot_; }
  std::function<void()> onClick;

 protected:
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  void setHot(bool hot);
  bool hot_ = false;
};

// The room a top-level window has: the available area of its screen, less a window manager's frame.
QSize roomOnScreen(const QWidget* top);

// The size a control needs to show its text whole at the given width: never smaller than Qt's
// size hint of that kind of control (push buttons without the style's cosmetic minimum width).
QSize requiredSize(ControlKind kind, const QWidget* widget, int width);

}  // namespace ui
