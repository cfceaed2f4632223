/*
 * Builds the Qt widgets of a dialog from its template and routes their signals back to it. build
 * creates the top widget, then makes, enlarges and places the controls row by row, and hands the
 * finished Window to the dialog last. User actions arrive through report, which calls the dialog's
 * onCommand. A modal dialog holds its controls in a scroll area that fit sizes to the screen; the
 * line of OK and Cancel may move to a second area that stays in sight. clientSize and clientPos
 * hide that split, so callers see one undivided client area.
 */
#include "platform/ui/DialogWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QTreeWidget>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "platform/ui/DialogFont.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Mnemonics.h"
#include "platform/ui/WindowTitle.h"

namespace ui {
namespace {

// build stores the Dialog as a void pointer under this key and dialogOf reads it back; both sides
// must use the same type.
const char* const dialogProperty = "orvane.dialog";

// A modal dialog: Escape and the close button go to onCancel.
class ModalWindow : public QDialog {
 public:
  ModalWindow(Dialog& owner, QWidget* parent) : QDialog(parent), owner_(owner) {}
  // QDialog::reject is not called, so the window stays open when an override of onCancel does not
  // end the run.
  void reject() override { owner_.onCancel(); }

 private:
  Dialog& owner_;
};

// A tool window: it stays above its owner, and its close button and Escape go to onCancel.
class ToolWindow : public QWidget {
 public:
  ToolWindow(Dialog& owner, QWidget* parent) : QWidget(parent, Qt::Tool), owner_(owner) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // Ignoring the event keeps Qt from closing the window; onCancel decides what becomes of it.
    event->ignore();
    owner_.onCancel();
  }
  // A plain QWidget does nothing on Escape, unlike QDialog, so the key is handled here.
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape)
      owner_.onCancel();
    else
      QWidget::keyPressEvent(event);
  }

 private:
  Dialog& owner_;
};

// A multi-line edit reports a double click after the caret has gone to the clicked place.
class EditDoubleClicks : public QObject {
 public:
  EditDoubleClicks(QPlainTextEdit* edit, std::function<void()> report)
      : QObject(edit), edit_(edit), report_(std::move(report)) {
    // Mouse events of a QPlainTextEdit go to its viewport, so the filter has to sit there. As a
    // child of the edit, the filter is deleted with it.
    edit->viewport()->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonDblClick) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    // The caret moves before the report, so a handler that asks for the caret's line gets the
    // clicked one.
    edit_->setTextCursor(edit_->cursorForPosition(mouse->position().toPoint()));
    report_();
    // Swallowing the event keeps the edit from selecting the word under the mouse.
    return true;
  }

 private:
  QPlainTextEdit* edit_;
  std::function<void()> report_;
};

// Shows the dialog's tooltips for its controls.
class ToolTipFilter : public QObject {
 public:
  // The filter is a child of the top widget, which ~Window deletes, so the reference to the Window
  // stays valid as long as the filter exists.
  ToolTipFilter(Dialog::Window& window) : QObject(window.widget), window_(window) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    auto* widget = static_cast<QWidget*>(watched);
    std::string text = window_.owner.toolTipsEnabled() ? window_.owner.toolTipText(window_.idOf(widget)) : "";
    if (text.empty())
      QToolTip::hideText();
    else
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), QString::fromStdString(text), widget);
    // The event counts as handled even without a text; otherwise Qt would go on with its own
    // tooltip handling.
    return true;
  }

 private:
  Dialog::Window& window_;
};

// Qt has no colour role for warnings: a dark orange on light windows, a light one on dark windows.
void showAsWarning(QLabel* label) {
  QPalette colours = label->palette();
  // Lightness runs from 0 to 255, so 128 splits it in the middle.
  bool darkWindow = colours.color(QPalette::Window).lightness() < 128;
  colours.setColor(QPalette::WindowText, darkWindow ? QColor(255, 170, 80) : QColor(170, 70, 0));
  label->setPalette(colours);
}

// Creates the control of one row and connects its signals. `radios` carries the current button
// group from row to row, so the rows must come in template order. The lambdas keep a reference to
// the Window, which stays at its address when build moves the owning pointer into the dialog.
QWidget* makeWidget(const ControlRow& row, QWidget* parent, Dialog::Window& window, QButtonGroup*& radios) {
  QString text = QString::fromUtf8(row.text ? row.text : "");
  int id = row.id;
  switch (row.kind) {
    case ControlKind::Static: {
      auto* label = new QLabel(text, parent);
      // Without this, QLabel would guess the format and could render a text with tags as rich
      // text.
      label->setTextFormat(Qt::PlainText);
      Qt::Alignment horizontal = (row.style & style::Center)  ? Qt::AlignHCenter
                                 : (row.style & style::Right) ? Qt::AlignRight
                                                              : Qt::AlignLeft;
      label->setAlignment(horizontal | Qt::AlignTop);
      label->setWordWrap(!(row.style & style::NoWrap));
      if (row.style & style::Warning) showAsWarning(label);
      return label;
    }
    case ControlKind::LinkLabel: {
      auto* link = new LinkLabelWidget(text, parent);
      link->onClick = [&window, id] { window.report(id, Notify::Clicked); };
      return link;
    }
    case ControlKind::GroupBox:
      return new QGroupBox(text, parent);
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
      auto* button = new QPushButton(parent);
      stateButtonText(button, text);
      button->setDefault(row.kind == ControlKind::DefPushButton);
      // clicked is silent when the program sets a state with setChecked, so only real presses are
      // reported; the same holds for check boxes and radio buttons.
      QObject::connect(button, &QPushButton::clicked, [&window, id] { window.report(id, Notify::Clicked); });
      return button;
    }
    case ControlKind::CheckBox: {
      auto* box = new QCheckBox(parent);
      stateButtonText(box, text);
      QObject::connect(box, &QCheckBox::clicked, [&window, id] { window.report(id, Notify::Clicked); });
      return box;
    }
    case ControlKind::RadioButton: {
      auto* radio = new QRadioButton(parent);
      stateButtonText(radio, text);
      // Rows Group, plain, plain, Group make two groups, of three buttons and of one. Without
      // groups of their own, Qt would make all radio buttons of one parent exclusive.
      if (!radios || (row.style & style::Group)) radios = new QButtonGroup(parent);
      radios->addButton(radio);
      QObject::connect(radio, &QRadioButton::clicked, [&window, id] { window.report(id, Notify::Clicked); });
      return radio;
    }
    case ControlKind::Edit: {
      if (row.style & style::MultiLine) {
        auto* edit = new QPlainTextEdit(text, parent);
        edit->setReadOnly(row.style & style::ReadOnly);
        if (row.style & style::FixedPitch) edit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        // textChanged also fires for text set by the program, as Notify::Changed promises. The
        // template's text is passed to the constructor, before the connection exists, and so is
        // not reported.
        QObject::connect(edit, &QPlainTextEdit::textChanged, [&window, id] { window.report(id, Notify::Changed); });
        new EditDoubleClicks(edit, [&window, id] { window.report(id, Notify::DoubleClicked); });
        return edit;
      }
      auto* edit = new QLineEdit(text, parent);
      edit->setReadOnly(row.style & style::ReadOnly);
      QObject::connect(edit, &QLineEdit::textChanged, [&window, id] { window.report(id, Notify::Changed); });
      return edit;
    }
    case ControlKind::ListBox: {
      auto* list = new QListWidget(parent);
      list->setSelectionMode((row.style & style::ExtendedSel) ? QAbstractItemView::ExtendedSelection
                                                              : QAbstractItemView::SingleSelection);
      list->setUniformItemSizes(true);
      // This signal also fires when the program changes the selection; report drops those calls
      // while `quiet` is raised.
      QObject::connect(list, &QListWidget::itemSelectionChanged,
                       [&window, id] { window.report(id, Notify::SelChange); });
      QObject::connect(list, &QListWidget::itemDoubleClicked,
                       [&window, id] { window.report(id, Notify::DoubleClicked); });
      return list;
    }
    case ControlKind::ReportList: {
      auto* list = new QTreeWidget(parent);
      list->setProperty(reportListProperty, true);
      list->setRootIsDecorated(false);
      list->setUniformRowHeights(true);
      list->setAllColumnsShowFocus(true);
      list->setSelectionMode((row.style & style::ExtendedSel) ? QAbstractItemView::ExtendedSelection
                                                              : QAbstractItemView::SingleSelection);
      list->header()->setStretchLastSection(true);
      QObject::connect(list, &QTreeWidget::itemSelectionChanged,
                       [&window, id] { window.report(id, Notify::SelChange); });
      // Activation is Enter as well as the double click.
      QObject::connect(list, &QTreeWidget::itemActivated, [&window, id] { window.report(id, Notify::DoubleClicked); });
      return list;
    }
    case ControlKind::ComboBox:
    case ControlKind::DropList: {
      auto* combo = new QComboBox(parent);
      if (row.kind == ControlKind::ComboBox) {
        combo->setEditable(true);
        // By default Enter in the edit field would add the typed text to the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        // The line edit exists only once the combo box is editable. textEdited, unlike
        // textChanged, fires for typing alone.
        QObject::connect(combo->lineEdit(), &QLineEdit::textEdited,
                         [&window, id] { window.report(id, Notify::Changed); });
      }
      // activated fires only for a choice by the user, even when the same item is chosen again.
      QObject::connect(combo, &QComboBox::activated, [&window, id] { window.report(id, Notify::SelChange); });
      return combo;
    }
    case ControlKind::TreeView: {
      auto* tree = new HandleTree(parent);
      tree->setHeaderHidden(true);
      tree->setSelectionMode(QAbstractItemView::SingleSelection);
      // A double click is left to the dialog as a report and does not also fold or unfold the
      // item.
      tree->setExpandsOnDoubleClick(false);
      QObject::connect(tree, &QTreeWidget::currentItemChanged, [&window, id] { window.report(id, Notify::SelChange); });
      QObject::connect(tree, &QTreeWidget::itemDoubleClicked,
                       [&window, id] { window.report(id, Notify::DoubleClicked); });
      return tree;
    }
    case ControlKind::TabControl: {
      auto* tabs = new TabControl(parent);
      QObject::connect(tabs->bar(), &QTabBar::currentChanged, [&window, id] { window.report(id, Notify::SelChange); });
      return tabs;
    }
    case ControlKind::Icon: {
      auto* icon = new QLabel(parent);
      QIcon picture = QApplication::windowIcon();
      if (picture.isNull()) picture = parent->style()->standardIcon(QStyle::SP_ComputerIcon);
      icon->setPixmap(picture.pixmap(32, 32));
      return icon;
    }
  }
  // Reached only for a value outside the enumeration; the plain widget spares build a null check.
  return new QWidget(parent);
}

// Grows a control to what its text needs. A one-line static text is widened; one meant to wrap
// (taller than a line, or with line breaks) grows downwards.
QRect fitted(const ControlRow& row, QWidget* widget, QRect rect) {
  // This must precede requiredSize, which measures the label as it is set. With a font 15 pixels
  // high, a place of 20 is under two lines and turns wrapping off, while one of 40 keeps it.
  if (auto* label = qobject_cast<QLabel*>(widget); label && row.kind == ControlKind::Static && label->wordWrap())
    if (rect.height() < 2 * widget->fontMetrics().height() && !label->text().contains('\n')) label->setWordWrap(false);
  QSize need = requiredSize(row.kind, widget, rect.width());
  if (row.kind == ControlKind::ComboBox || row.kind == ControlKind::DropList)
    rect.setHeight(need.height());  // the template's height includes the dropped-down list
  if (row.kind == ControlKind::Icon) rect.setSize(need);
  // Width and height only grow here; a control smaller than its place keeps the template's size.
  rect.setWidth(std::max(rect.width(), need.width()));
  rect.setHeight(std::max(rect.height(), need.height()));
  return rect;
}

QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width(), r.height()); }

// What a window manager's frame takes around a dialog: its borders and its title bar.
constexpr int frameWidthAllowance = 16;
constexpr int frameHeightAllowance = 48;

QScrollArea* scrollAreaIn(QWidget* parent, QWidget* inner) {
  auto* area = new QScrollArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  // The inner widget keeps the size that fit gives it; a resizable one would be stretched or
  // shrunk to the area and the scroll range would be wrong.
  area->setWidgetResizable(false);
  area->setWidget(inner);
  return area;
}

bool isPushButton(ControlKind kind) { return kind == ControlKind::PushButton || kind == ControlKind::DefPushButton; }

// A test build stops at the first use of an id that the template lacks; the installed program
// names each such id once and goes on without the control.
void reportUnknownControl(int templateId, int id) {
#ifdef ORVANE_TEST_BUILD
  std::fprintf(stderr, "ui: template %d has no control %d\n", templateId, id);
  std::fflush(stderr);
  std::abort();
#else
  // The set lives as long as the process, so the pair is named once however many dialogs use that
  // template.
  static std::set<std::pair<int, int> > reported;
  if (reported.insert({templateId, id}).second)
    std::fprintf(stderr, "ui: template %d has no control %d\n", templateId, id);
#endif
}

}  // namespace

QSize roomOnScreen(const QWidget* top) {
  // A dialog not yet shown has no place of its own, so its parent's screen counts.
  QScreen* screen = top->parentWidget() ? top->parentWidget()->screen() : top->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  // Without a screen there is no limit, and fit never needs to scroll.
  if (!screen) return {INT_MAX, INT_MAX};
  QRect area = screen->availableGeometry();
  return {area.width() - frameWidthAllowance, area.height() - frameHeightAllowance};
}

// Qt deletes the controls with their top widget. This runs in the destructor's body, while the
// members that the connected lambdas use still exist.
Dialog::Window::~Window() { delete widget.data(); }

Dialog* Dialog::Window::dialogOf(QWidget* widget) {
  if (!widget) return nullptr;
  // A widget without the property yields an invalid variant, which converts to null. Parents are
  // not searched.
  return static_cast<Dialog*>(widget->property(dialogProperty).value<void*>());
}

bool Dialog::Window::build(Dialog& owner, QWidget* parent, Mode mode) {
  const DialogTemplate* source = findTemplate(owner.templateId());
  if (!source) return false;
  auto window = std::make_unique<Window>(owner);
  const bool modal = mode == Mode::Modal;
  window->modal = modal;
  window->topLevel = mode != Mode::Child;
  QWidget* top = modal                ? new ModalWindow(owner, parent)
                 : mode == Mode::Tool ? static_cast<QWidget*>(new ToolWindow(owner, parent))
                                      : new QWidget(parent);
  window->widget = top;
  top->setProperty(dialogProperty, QVariant::fromValue<void*>(&owner));
  window->content = top;
  if (modal) {
    window->content = new QWidget;
    // The content carries the pointer as well, so dialogOf finds the dialog from the top widget
    // and from the widget that holds the controls.
    window->content->setProperty(dialogProperty, QVariant::fromValue<void*>(&owner));
    window->scroller = scrollAreaIn(top, window->content);
    // A control that takes the focus comes into sight.
    QObject::connect(qApp, &QApplication::focusChanged, window->content, [w = window.get()](QWidget*, QWidget* now) {
      // The content is the context of this connection, so it ends when ~Window deletes the
      // widgets. Controls moved to the kept strip are no longer inside the content and cause no
      // scrolling.
      if (now && w->scroller && w->content->isAncestorOf(now)) w->scroller->ensureWidgetVisible(now);
    });
  }
  QWidget* holder = window->content;
  QFont font = dialogFont(source->fontPoints);
  // Set before the controls are made: they inherit the font, and fitted measures their texts with
  // it.
  top->setFont(font);
  BaseUnits units = baseUnitsOf(font);
  if (window->topLevel) setWindowCaption(top, QString::fromUtf8(source->caption ? source->caption : ""));

  auto* tips = new ToolTipFilter(*window);
  QButtonGroup* radios = nullptr;
  Rect client = dialogUnitsToPixels(0, 0, source->cx, source->cy, units);
  int right = client.right, bottom = client.bottom;
  int margin = mulDiv(7, units.width, 4);
  for (const ControlRow& row : source->controls) {
    // A control of another kind with the Group style also ends the group, so the next radio button
    // starts a new one.
    if (row.kind != ControlKind::RadioButton && (row.style & style::Group)) radios = nullptr;
    QWidget* widget = makeWidget(row, holder, *window, radios);
    QRect rect = fitted(row, widget, toQRect(dialogUnitsToPixels(row.x, row.y, row.cx, row.cy, units)));
    widget->setGeometry(rect);
    if (row.style & style::Disabled) widget->setEnabled(false);
    if (row.style & style::Hidden) widget->setVisible(false);
    // Controls drawn inside a frame or tab control are its siblings, not its children. Lowering it
    // keeps them visible and clickable whatever the order of the rows.
    if (row.kind == ControlKind::GroupBox || row.kind == ControlKind::TabControl) widget->lower();
    widget->installEventFilter(tips);
    window->controls.push_back({row.id, row.kind, row.style, widget});
    // A control that grew out of the client area takes the dialog with it.
    if (!(row.style & style::Hidden)) {
      // QRect::right is the last pixel inside, hence the + 1. With a client width of 300 and a
      // margin of 11, a control that ends at 310 widens the dialog to 321, and one that ends at
      // 290 changes nothing.
      if (rect.right() + 1 > client.right) right = std::max(right, rect.right() + 1 + margin);
      if (rect.bottom() + 1 > client.bottom) bottom = std::max(bottom, rect.bottom() + 1 + margin);
    }
  }
  if (modal) {
    window->fit(right, bottom);
  } else {
    if (window->topLevel)
      top->setFixedSize(right, bottom);
    else
      top->resize(right, bottom);
    // An explicit hide keeps a child dialog from appearing when its parent is shown.
    top->hide();
  }
  refreshMnemonics(top->window());
  owner.window_ = std::move(window);
  return true;
}

// Tries to move the OK and Cancel buttons, with everything beyond their near edge, into a strip
// outside the scrolled content: a row at the bottom for Horizontal, a column at the right for
// Vertical. `line` is the y or x where the strip starts. On any early return nothing has moved and
// `kept` stays unset.
void Dialog::Window::keepButtons(Qt::Orientation along, QSize size, QSize room) {
  const bool row = along == Qt::Horizontal;
  auto from = [row](const QRect& r) { return row ? r.top() : r.left(); };
  auto to = [row](const QRect& r) { return row ? r.bottom() : r.right(); };
  int line = INT_MAX;
  for (const Control& c : controls)
    if ((c.id == IdOk || c.id == IdCancel) && isPushButton(c.kind)) line = std::min(line, from(c.widget->geometry()));
  if (line == INT_MAX) return;
  // A group box across the line goes with the buttons; any other control keeps them where they are.
  for (bool grew = true; grew;) {
    grew = false;
    // With OK at y 200 and a group box from 180 to 230, the line moves up to 180. That may cut
    // another control, so the search repeats until a pass changes nothing; it ends because the
    // line only ever decreases.
    for (const Control& c : controls) {
      QRect r = c.widget->geometry();
      if (from(r) >= line || to(r) < line) continue;
      if (c.kind != ControlKind::GroupBox) return;
      line = from(r);
      grew = true;
    }
  }
  const int extent = (row ? size.height() : size.width()) - line;
  // A strip over a third of the room would leave too little for the scrolled controls: of 900
  // pixels it may take 300.
  if (extent > (row ? room.height() : room.width()) / 3) return;
  auto* holder = new QWidget;
  holder->resize(row ? size.width() : extent, row ? extent : size.height());
  for (const Control& c : controls) {
    if (from(c.widget->geometry()) < line) continue;
    // Read before setParent, which hides the widget. isHidden tells an explicitly hidden control
    // from one that is merely not on screen yet, as isVisible could not.
    bool hidden = c.widget->isHidden();
    c.widget->setParent(holder);
    c.widget->move(row ? c.widget->pos() - QPoint(0, line) : c.widget->pos() - QPoint(line, 0));
    c.widget->setVisible(!hidden);
  }
  kept = scrollAreaIn(widget, holder);
  // The strip shows no bars of its own; its position follows the content's scroll bar through the
  // connection below.
  kept->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  kept->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // They move along with the controls in the one direction they share.
  QScrollBar* leader = row ? scroller->horizontalScrollBar() : scroller->verticalScrollBar();
  QScrollBar* follower = row ? kept->horizontalScrollBar() : kept->verticalScrollBar();
  QObject::connect(leader, &QScrollBar::valueChanged, follower, &QScrollBar::setValue);
  keptAlong = along;
  keptAt = line;
}

// Takes the size of the whole client area, strip included, and sizes the window to the room on the
// screen. The split is made at most once; later calls reuse the strip.
void Dialog::Window::fit(int width, int height) {
  const QSize room = roomOnScreen(widget);
  const bool tooHigh = height > room.height(), tooWide = width > room.width();
  if (!kept && (tooHigh || tooWide)) {
    // A row below stays in sight as the controls scroll up and down, a column as they scroll sideways.
    content->resize(width, height);
    // A dialog that is too high gains most from a row, since that stays while the controls scroll
    // vertically; one that is only too wide tries a column first.
    keepButtons(tooHigh ? Qt::Horizontal : Qt::Vertical, {width, height}, room);
    if (!kept) keepButtons(tooHigh ? Qt::Vertical : Qt::Horizontal, {width, height}, room);
  }
  const bool row = kept && keptAlong == Qt::Horizontal;
  const bool column = kept && keptAlong == Qt::Vertical;
  // The strip runs from keptAt to the end, so the content keeps its height in a row split and a
  // later change of height goes to the strip.
  const int rowHeight = row ? height - keptAt : 0;
  const int columnWidth = column ? width - keptAt : 0;
  content->resize(width - columnWidth, height - rowHeight);
  if (kept) kept->widget()->resize(row ? content->width() : columnWidth, row ? rowHeight : content->height());
  // A scroll bar takes room of its own, beside or below what it scrolls.
  const int bar = widget->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget);
  const int roomWide = room.width() - columnWidth, roomHigh = room.height() - rowHeight;
  // Take a dialog of 500 x 900, a row from y 860, a room of 800 x 600 and a bar of 16. The content
  // is 500 x 860 and the strip 40 high, which leaves 560 for the area. The vertical bar widens the
  // area to 516, no horizontal bar is needed, and the window becomes 516 x 600.
  int areaWidth = std::min(content->width(), roomWide);
  int areaHeight = std::min(content->height(), roomHigh);
  if (areaHeight < content->height()) areaWidth = std::min(content->width() + bar, roomWide);
  // Must follow the width, which a vertical bar may just have changed.
  if (areaWidth < content->width()) areaHeight = std::min(content->height() + bar, roomHigh);
  // Each bar shows exactly when its side does not fit, also in a picture of a dialog not shown.
  scroller->setVerticalScrollBarPolicy(areaHeight < content->height() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  scroller->setHorizontalScrollBarPolicy(areaWidth < content->width() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  scroller->setGeometry(0, 0, areaWidth, areaHeight);
  // The row ends where the content does and does not run on under the vertical scroll bar.
  if (row) kept->setGeometry(0, areaHeight, std::min(areaWidth, content->width()), rowHeight);
  if (column) kept->setGeometry(areaWidth, 0, columnWidth, std::min(areaHeight, content->height()));
  widget->setFixedSize(areaWidth + columnWidth, areaHeight + rowHeight);
}

// Adds the strip back to the content: 860 and 40 give the 900 that fit was called with.
QSize Dialog::Window::clientSize() const {
  if (!kept) return content->size();
  const QSize part = kept->widget()->size();
  return keptAlong == Qt::Horizontal ? QSize(content->width(), content->height() + part.height())
                                     : QSize(content->width() + part.width(), content->height());
}

// Gives a widget's position as if the controls had never been split or scrolled. One at y 10 in a
// strip that starts at 860 is reported at 870.
QPoint Dialog::Window::clientPos(const QWidget* w) const {
  if (kept && kept->widget()->isAncestorOf(w))
    return w->mapTo(kept->widget(), QPoint(0, 0)) +
           (keptAlong == Qt::Horizontal ? QPoint(0, keptAt) : QPoint(keptAt, 0));
  // isAncestorOf is false for the widget itself, so the content is tested separately. mapTo needs
  // an ancestor; widgets elsewhere go through global coordinates.
  if (w == content || content->isAncestorOf(w)) return w->mapTo(content, QPoint(0, 0));
  return content->mapFromGlobal(w->mapToGlobal(QPoint(0, 0)));
}

// Ids may repeat, as IdStatic does, and then the first control with a live widget wins. A missing
// id is not reported here; control does that.
const Dialog::Window::Control* Dialog::Window::find(int id) const {
  for (const Control& c : controls)
    if (c.id == id && c.widget) return &c;
  return nullptr;
}

QWidget* Dialog::Window::control(int id) const {
  const Control* c = find(id);
  if (!c) reportUnknownControl(owner.templateId(), id);
  return c ? c->widget.data() : nullptr;
}

// Returns 0 for a widget that is not in the list, and IdStatic for labels that carry it.
int Dialog::Window::idOf(const QWidget* widget) const {
  for (const Control& c : controls)
    if (c.widget == widget) return c.id;
  return 0;
}

void Dialog::Window::report(int id, Notify code) {
  // Changed passes even while `quiet` is raised, because edits report text set by the program too.
  if (quiet > 0 && code != Notify::Changed) return;
  owner.onCommand(id, code);
}

}  // namespace ui
