/*
 * Runs a dialog from the building of its window to its end, and lets callers read and change its
 * controls by number without seeing Qt. doModal, create, createIn and createTool each build the
 * window through Window::build and then call onInitDialog, so the controls exist by the time that
 * handler runs. The item methods find a widget through controlWidget and narrow it to its class; a
 * missing window, a missing control or one of another kind gives an empty result or no change.
 * Widgets belong to the UI thread, which checkUiThread guards at the head of the methods.
 */
#include "platform/ui/Dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTreeWidget>
#include <algorithm>

#include "platform/ui/DialogWindow.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Mnemonics.h"
#include "platform/ui/OwnerWindow.h"
#include "platform/ui/SvgPicture.h"
#include "platform/ui/UiThread.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WindowTitle.h"

namespace ui {
namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }
std::string ss(const QString& text) { return text.toStdString(); }

// This and the helpers below give null for a null widget or one of another kind, so a method can
// try them in turn without testing the control first.
QListWidget* asList(QWidget* w) { return qobject_cast<QListWidget*>(w); }
// A report list is a tree widget of flat rows; a tree view is the other kind.
bool isReportList(const QWidget* w) { return w && w->property(reportListProperty).toBool(); }
QTreeWidget* asRows(QWidget* w) { return isReportList(w) ? qobject_cast<QTreeWidget*>(w) : nullptr; }

QComboBox* asCombo(QWidget* w) { return qobject_cast<QComboBox*>(w); }
QTabBar* asTabs(QWidget* w) {
  auto* tabs = dynamic_cast<TabControl*>(w);
  return tabs ? tabs->bar() : nullptr;
}

HandleTree* asTree(QWidget* w) { return dynamic_cast<HandleTree*>(w); }

// A tree item's handle lives in its data as well, for the way from the item to it.
constexpr int itemHandleRole = Qt::UserRole;
// The state is kept in the item too, as treeItemState reads it back from there and not from the
// icon or colour.
constexpr int stateRole = Qt::UserRole + 1;

QTreeWidgetItem* treeItem(const HandleTree* tree, int handle) { return tree ? tree->item(handle) : nullptr; }

// Gives -1 for no item, the same value that the tree methods use for "none".
int handleOf(const QTreeWidgetItem* item) { return item ? item->data(0, itemHandleRole).toInt() : -1; }

const char* iconOf(ItemState state) {
  switch (state) {
    case ItemState::Good:
      return ":/icons/item-good.svg";
    case ItemState::Bad:
      return ":/icons/item-bad.svg";
    case ItemState::Warning:
      return ":/icons/item-warning.svg";
    case ItemState::Muted:
      return ":/icons/item-muted.svg";
    case ItemState::Plain:
      break;
  }
  return nullptr;
}

// Stores the state, then shows it. Plain has no icon and no colour of its own, so such an item
// keeps the tree's normal look.
void showState(QTreeWidgetItem* item, ItemState state, QTreeWidget* tree) {
  item->setData(0, stateRole, static_cast<int>(state));
  if (const char* icon = iconOf(state)) {
    // As high as the text, at any scale.
    const int side = tree->fontMetrics().height();
    // The icon size belongs to the whole tree, not to one item; each call sets it from the same
    // font height.
    tree->setIconSize(QSize(side, side));
    item->setIcon(0, svgPicture(icon, QSize(side, side), tree->devicePixelRatioF()));
  }
  // Red and grey that read on light and on dark windows.
  const bool dark = tree->palette().color(QPalette::Base).lightness() < 128;
  if (state == ItemState::Bad) item->setForeground(0, dark ? QColor(255, 120, 120) : QColor(180, 20, 20));
  if (state == ItemState::Muted) item->setForeground(0, tree->palette().color(QPalette::Disabled, QPalette::Text));
}

}  // namespace

Dialog::Dialog(int templateId, Dialog* parent) : templateId_(templateId), parent_(parent) {}

Dialog::~Dialog() {
  if (hasWindow()) checkUiThread("~Dialog");
}

// Returns the code given to endDialog, IdCancel when the program is ending, or -1 when a window
// already exists or cannot be built. The window is gone on return, so a caller can no longer read
// the controls; what they held must be copied out before the dialog ends.
int Dialog::doModal() {
  checkUiThread("Dialog::doModal");
  if (hasWindow()) return -1;
  if (processEndRequested()) return IdCancel;  // the program is ending: nothing opens any more
  QWidget* owner = parent_ && parent_->hasWindow() ? parent_->window_->widget->window() : ownerWindow();
  if (!Window::build(*this, owner, Window::Mode::Modal)) return -1;
  // Both are set before onInitDialog, since that handler may already call endDialog. Resetting
  // them later would lose its code and open a dialog that has ended.
  ended_ = false;
  endCode_ = IdCancel;
  onInitDialog();
  // modalStarting may end the dialog as well, so ended_ is tested again before exec(), which would
  // otherwise show the window and wait for an end that has already come.
  if (!ended_) currentInterface().modalStarting(*this);
  if (!ended_) static_cast<QDialog*>(window_->widget.data())->exec();
  window_.reset();
  return endCode_;
}

// Builds this dialog as a child inside another one: in the control with the given number, or in
// the parent's content area when the number is 0.
bool Dialog::create(Dialog& parentDialog, int hostControlId) {
  checkUiThread("Dialog::create");
  if (hasWindow() || !parentDialog.hasWindow()) return false;
  QWidget* host = hostControlId ? parentDialog.controlWidget(hostControlId) : parentDialog.window_->content.data();
  if (!host) return false;
  // Set before createIn, so that onInitDialog can already reach the parent.
  parent_ = &parentDialog;
  return createIn(host);
}

// Null means that no window was made: there is one already, the host is null or the build failed.
QWidget* Dialog::createIn(QWidget* host) {
  checkUiThread("Dialog::createIn");
  if (hasWindow() || !host || !Window::build(*this, host, Window::Mode::Child)) return nullptr;
  onInitDialog();
  return window_->widget;
}

// Opens a window over the owner's top-level window and returns at once, with no loop of its own.
// An owner without a window is replaced by ownerWindow().
bool Dialog::createTool(Dialog& owner) {
  checkUiThread("Dialog::createTool");
  if (hasWindow()) return false;
  QWidget* over = owner.hasWindow() ? owner.window_->widget->window() : ownerWindow();
  if (!Window::build(*this, over, Window::Mode::Tool)) return false;
  onInitDialog();
  return true;
}

void Dialog::destroy() {
  checkUiThread("Dialog::destroy");
  window_.reset();
}

// Both are tested: a window_ whose widget pointer is null counts as no window. The methods below
// rely on this before they follow window_.
bool Dialog::hasWindow() const { return window_ && window_->widget; }

// The flags are set first because done() makes exec() return to doModal, which hands out endCode_.
// For a child or tool dialog only the flags change; its window stays until destroy() or the end of
// the object.
void Dialog::endDialog(int code) {
  checkUiThread("Dialog::endDialog");
  ended_ = true;
  endCode_ = code;
  if (hasWindow() && window_->modal) static_cast<QDialog*>(window_->widget.data())->done(code);
}

// Turns clicks on the two standard buttons into onOK and onCancel. An override that handles other
// controls must pass the rest on to this one, or OK and Cancel stop working.
void Dialog::onCommand(int controlId, Notify code) {
  if (code != Notify::Clicked) return;
  if (controlId == IdOk) onOK();
  if (controlId == IdCancel) onCancel();
}

std::string Dialog::toolTipText(int) const { return {}; }

// Null when there is no window or no such control. A non-null result also proves that window_ is
// set, which is why callers go on to use window_ without testing it again.
QWidget* Dialog::controlWidget(int id) const { return hasWindow() ? window_->control(id) : nullptr; }

// Works on the top-level window, so a child dialog reads the title of the window around it;
// setCaption changes that same title.
std::string Dialog::caption() const {
  checkUiThread("Dialog::caption");
  return hasWindow() ? ss(windowCaption(window_->widget->window())) : std::string();
}

void Dialog::setCaption(const std::string& text) {
  checkUiThread("Dialog::setCaption");
  if (hasWindow()) setWindowCaption(window_->widget->window(), qs(text));
}

void Dialog::showWindow(bool show) {
  checkUiThread("Dialog::showWindow");
  if (!hasWindow()) return;
  window_->widget->setVisible(show);
  // Showing or hiding a page changes which controls can be reached in the whole top-level window,
  // so the mnemonics are refreshed there and not just in this dialog.
  refreshMnemonics(window_->widget->window());
}

void Dialog::bringToFront() {
  checkUiThread("Dialog::bringToFront");
  if (!hasWindow()) return;
  QWidget* top = window_->widget->window();
  top->show();
  top->raise();
  top->activateWindow();
}

// isHidden() looks at this widget's own state: a page that was not hidden itself counts as visible
// even while the window around it is not on screen.
bool Dialog::isWindowVisible() const {
  checkUiThread("Dialog::isWindowVisible");
  return hasWindow() && !window_->widget->isHidden();
}

// For a child the position is relative to the widget that holds it. On a tab control, y is raised
// to one pixel below the bar: with a bar 28 high, a y of 10 becomes 29.
void Dialog::moveWindow(int x, int y) {
  checkUiThread("Dialog::moveWindow");
  if (!hasWindow()) return;
  // A page never covers the tabs of the tab control that holds it, whatever their font.
  if (auto* tabs = dynamic_cast<TabControl*>(window_->widget->parentWidget()))
    y = std::max(y, tabs->bar()->sizeHint().height() + 1);
  window_->widget->move(x, y);
}

// A modal dialog is sized through fit(), a top-level one gets a fixed size, and a child is simply
// resized. A child that fills a frame window then resizes the frame around itself, with room added
// for the menu and status bars.
void Dialog::resizeWindow(int width, int height) {
  checkUiThread("Dialog::resizeWindow");
  if (!hasWindow()) return;
  QWidget* widget = window_->widget;
  if (window_->modal) {
    window_->fit(width, height);
    return;
  }
  if (window_->topLevel) {
    widget->setFixedSize(width, height);
    return;
  }
  widget->resize(width, height);
  // A dialog that fills a frame window (FrameWindow::setClient) takes the frame with it; one that
  // it scrolls (setScrolledClient) takes it as far as the screen has room.
  QWidget* holder = widget->parentWidget();
  // A scroll area puts its widget inside a viewport, so the area is the parent's parent. When one
  // is found, it takes the viewport's place as the holder that is compared with the frame's
  // central widget.
  auto* area = holder ? qobject_cast<QScrollArea*>(holder->parentWidget()) : nullptr;
  if (area && area->widget() == widget) holder = area;
  auto* frame = holder ? qobject_cast<QMainWindow*>(holder->parentWidget()) : nullptr;
  if (frame && frame->centralWidget() == holder) {
    // menuWidget() and findChild are used because QMainWindow's menuBar() and statusBar() would
    // create a bar where the frame has none.
    QWidget* bar = frame->menuWidget();
    auto* status = frame->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    int extra = (bar ? bar->sizeHint().height() : 0) + (status ? status->sizeHint().height() : 0);
    if (area) {
      const QSize room = roomOnScreen(frame);
      // Only the width is limited. For a width of 1400 with room for 1200, the frame becomes 1200
      // wide, the horizontal bar is turned on and its thickness is added to the height, so that it
      // does not cover the dialog's lower edge.
      const bool tooWide = width > room.width();
      area->setHorizontalScrollBarPolicy(tooWide ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      if (tooWide) extra += area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
      width = std::min(width, room.width());
    }
    frame->resize(width, height + extra);
  }
}

Rect Dialog::windowRect() const {
  checkUiThread("Dialog::windowRect");
  if (!hasWindow()) return {};
  // A window of its own is measured with its frame, in screen coordinates; a child without one,
  // relative to its parent widget.
  QRect r = window_->widget->isWindow() ? window_->widget->frameGeometry() : window_->widget->geometry();
  // QRect's right() and bottom() are the last pixel inside, while Rect's edges lie one past it: a
  // left of 10 and a width of 100 give a right() of 109 and a returned 110.
  return {r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

int Dialog::clientWidth() const {
  checkUiThread("Dialog::clientWidth");
  return hasWindow() ? window_->clientSize().width() : 0;
}

int Dialog::clientHeight() const {
  checkUiThread("Dialog::clientHeight");
  return hasWindow() ? window_->clientSize().height() : 0;
}

// grab() renders the widget itself and does not copy the screen, so other windows that cover the
// dialog do not show in the picture. False also when the file cannot be written.
bool Dialog::saveImage(const std::string& pngPath) const {
  checkUiThread("Dialog::saveImage");
  return hasWindow() && window_->widget->grab().save(qs(pngPath), "PNG");
}

// Sends a command to a dialog further up, to run once control is back in the event loop. The
// receiver may therefore destroy this dialog in its handler without pulling it from under the
// caller. True means that the command was queued, not that it was handled.
bool Dialog::postCommandUp(int levels, int controlId, Notify code) {
  checkUiThread("Dialog::postCommandUp");
  if (!hasWindow()) return false;
  QWidget* target = window_->widget;
  // The loop runs levels + 1 times: 0 stops at the parent widget and 1 at the parent's parent. The
  // levels count widgets, not dialogs, so a host control in between counts as one.
  for (int step = 0; step <= levels && target; ++step) target = target->parentWidget();
  Dialog* dialog = Window::dialogOf(target);
  if (!dialog) return false;
  // The target widget is the context of the queued call: if it is deleted first, Qt drops the
  // call, and the captured dialog pointer is not used.
  QMetaObject::invokeMethod(
      target, [dialog, controlId, code] { dialog->onCommand(controlId, code); }, Qt::QueuedConnection);
  return true;
}

int Dialog::frameX() const {
  checkUiThread("Dialog::frameX");
  return hasWindow() ? window_->widget->window()->pos().x() : 0;
}

int Dialog::frameY() const {
  checkUiThread("Dialog::frameY");
  return hasWindow() ? window_->widget->window()->pos().y() : 0;
}

// Moves the top-level window, kept within the usable area of the screen that holds the point.
// Where windows cannot be placed by the program, nothing happens.
void Dialog::moveFrame(int x, int y) {
  checkUiThread("Dialog::moveFrame");
  if (!hasWindow() || !canPlaceWindows()) return;
  QWidget* top = window_->widget->window();
  QScreen* screen = QGuiApplication::screenAt(QPoint(x, y));
  // A saved position may lie on a screen that is no longer connected; the primary screen then
  // takes its place.
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (screen) {
    QRect area = screen->availableGeometry();
    // On a screen from 0 to 1919, a frame 400 wide asked to go to 1800 ends at 1520. For a frame
    // wider than the screen the inner max makes both limits equal, so the left edge stays in view
    // and clamp keeps its rule that the lower limit is not above the upper.
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - top->frameGeometry().width()));
    y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - top->frameGeometry().height()));
  }
  top->move(x, y);
}

bool Dialog::framePlaced() const {
  checkUiThread("Dialog::framePlaced");
  if (!hasWindow()) return false;
  const QWidget* top = window_->widget->window();
  // Qt sets WA_Moved when a window is moved by a call, so a window that is placed but not yet
  // shown counts as well.
  return top->isVisible() || top->testAttribute(Qt::WA_Moved);
}

bool Dialog::hasControl(int id) const {
  checkUiThread("Dialog::hasControl");
  return hasWindow() && window_->find(id);
}

// A link label is a QLabel and is read as one. Lists, trees and tab controls have no single text
// and give an empty string.
std::string Dialog::itemText(int id) const {
  checkUiThread("Dialog::itemText");
  QWidget* w = controlWidget(id);
  if (auto* label = qobject_cast<QLabel*>(w)) return ss(label->text());
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return ss(buttonText(button));
  if (auto* box = qobject_cast<QGroupBox*>(w)) return ss(box->title());
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return ss(edit->text());
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return ss(edit->toPlainText());
  if (auto* combo = asCombo(w)) return ss(combo->currentText());
  return {};
}

void Dialog::setCueBanner(int id, const std::string& text) {
  checkUiThread("Dialog::setCueBanner");
  if (auto* edit = qobject_cast<QLineEdit*>(controlWidget(id))) edit->setPlaceholderText(qs(text));
}

std::string Dialog::cueBanner(int id) const {
  checkUiThread("Dialog::cueBanner");
  auto* edit = qobject_cast<QLineEdit*>(controlWidget(id));
  return edit ? ss(edit->placeholderText()) : std::string();
}

// The program's own changes run inside window_->quietly, here and in the methods below that fill
// or select. clickButton, typeText and chooseItem stand for the user and act on the widgets
// directly; keep new methods on the right side of that line.
void Dialog::setItemText(int id, const std::string& text) {
  checkUiThread("Dialog::setItemText");
  QWidget* w = controlWidget(id);
  if (!w) return;
  window_->quietly([&] {
    if (auto* label = qobject_cast<QLabel*>(w)) label->setText(qs(text));
    if (auto* button = qobject_cast<QAbstractButton*>(w)) setButtonText(button, qs(text));
    if (auto* box = qobject_cast<QGroupBox*>(w)) box->setTitle(qs(text));
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setText(qs(text));
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) edit->setPlainText(qs(text));
    if (auto* combo = asCombo(w)) {
      // A combo box without an edit field can only show one of its items, so the text is looked
      // up, ignoring case. When it is not found the index is -1, which leaves nothing chosen.
      if (combo->isEditable())
        combo->setEditText(qs(text));
      else
        combo->setCurrentIndex(combo->findText(qs(text), Qt::MatchFixedString));
    }
  });
}

bool Dialog::isChecked(int id) const {
  checkUiThread("Dialog::isChecked");
  auto* button = qobject_cast<QAbstractButton*>(controlWidget(id));
  return button && button->isChecked();
}

void Dialog::setChecked(int id, bool checked) {
  checkUiThread("Dialog::setChecked");
  auto* button = qobject_cast<QAbstractButton*>(controlWidget(id));
  if (!button) return;
  // The program sets each radio button on its own, as it may leave a group without a choice.
  QButtonGroup* group = button->group();
  // An exclusive group refuses to uncheck its checked button. While the rule is off, checking one
  // button does not clear the others either, so the caller must uncheck those itself.
  if (group) group->setExclusive(false);
  button->setChecked(checked);
  if (group) group->setExclusive(true);
}

void Dialog::enableItem(int id, bool enable) {
  checkUiThread("Dialog::enableItem");
  if (QWidget* w = controlWidget(id)) w->setEnabled(enable);
}

bool Dialog::isItemEnabled(int id) const {
  checkUiThread("Dialog::isItemEnabled");
  QWidget* w = controlWidget(id);
  // Asks for the control's own setting: it still reads as enabled while the dialog around it is
  // disabled, for instance behind a modal window.
  return w && w->isEnabledTo(w->parentWidget());
}

void Dialog::showItem(int id, bool show) {
  checkUiThread("Dialog::showItem");
  if (QWidget* w = controlWidget(id)) {
    w->setVisible(show);
    refreshMnemonics(w->window());
  }
}

bool Dialog::isItemVisible(int id) const {
  checkUiThread("Dialog::isItemVisible");
  QWidget* w = controlWidget(id);
  // The control's own setting, so this is meaningful before the dialog is first shown, for
  // instance in onInitDialog.
  return w && !w->isHidden();
}

void Dialog::moveItem(int id, const Rect& rect) {
  checkUiThread("Dialog::moveItem");
  if (QWidget* w = controlWidget(id)) {
    w->setGeometry(rect.left, rect.top, rect.width(), rect.height());
    w->update();
  }
}

Rect Dialog::itemRect(int id) const { return rectInClient(*this, id); }

// Gives a text control the height that its text needs at its present width, then moves what lies
// below and resizes the window by the same amount. With a height of 40 and a need of 26, the shift
// is 14 and all of that moves up; with a need of 60 it is -20, so the controls move down and the
// window grows.
void Dialog::fitTextHeight(int id) {
  checkUiThread("Dialog::fitTextHeight");
  const Window::Control* text = hasWindow() ? window_->find(id) : nullptr;
  if (!text) return (void)controlWidget(id);
  QRect place = text->widget->geometry();
  const int shift = place.height() - requiredSize(text->kind, text->widget, place.width()).height();
  if (shift == 0) return;
  text->widget->resize(place.width(), place.height() - shift);
  // `place` still holds the old rectangle. Its bottom() is the last pixel inside, so a control
  // that touches the old lower edge moves too, while those beside the text, which start higher,
  // stay.
  for (const Window::Control& c : window_->controls)
    if (c.widget && c.widget->y() >= place.bottom()) c.widget->move(c.widget->x(), c.widget->y() - shift);
  const QSize client = window_->clientSize();
  if (window_->modal)
    window_->fit(client.width(), client.height() - shift);
  else
    window_->widget->resize(client.width(), client.height() - shift);
}

// Gives the place of another dialog's control, or of that whole dialog when the number is 0, in
// this dialog's client coordinates. Both need a window. The right and bottom edges lie one past
// the last pixel.
Rect Dialog::rectInClient(const Dialog& holder, int controlId) const {
  checkUiThread("Dialog::rectInClient");
  if (!hasWindow() || !holder.hasWindow()) return {};
  QWidget* w = controlId ? holder.controlWidget(controlId) : holder.window_->widget.data();
  if (!w) return {};
  QPoint origin = window_->clientPos(w);
  return {origin.x(), origin.y(), origin.x() + w->width(), origin.y() + w->height()};
}

void Dialog::setFocusTo(int id) {
  checkUiThread("Dialog::setFocusTo");
  if (QWidget* w = controlWidget(id)) w->setFocus(Qt::OtherFocusReason);
}

// The focus may sit in an inner widget, such as the edit field of a combo box, so the search
// climbs from there to the first widget with a number. 0 means that none was found.
int Dialog::focusedItem() const {
  checkUiThread("Dialog::focusedItem");
  if (!hasWindow()) return 0;
  // The window's focus, also while another window is active.
  for (QWidget* w = window_->widget->window()->focusWidget(); w; w = w->parentWidget())
    if (int id = window_->idOf(w)) return id;
  return 0;
}

void Dialog::caretToEnd(int id) {
  checkUiThread("Dialog::caretToEnd");
  QWidget* w = controlWidget(id);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->end(false);
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) edit->moveCursor(QTextCursor::End);
  // Only an editable combo box has a line edit; the others have no caret to move.
  if (auto* combo = asCombo(w); combo && combo->lineEdit()) combo->lineEdit()->end(false);
}

bool Dialog::isLinkHot(int id) const {
  checkUiThread("Dialog::isLinkHot");
  auto* link = dynamic_cast<LinkLabelWidget*>(controlWidget(id));
  return link && link->isHot();
}

// Appends the text, or puts it in its sorted place when the control has the Sorted style. The
// search needs the items to be in order already, so insertString with a chosen index on such a
// list can spoil later additions.
int Dialog::addString(int id, const std::string& text) {
  checkUiThread("Dialog::addString");
  if (!controlWidget(id)) return -1;
  int index = count(id);
  if (window_->find(id)->style & style::Sorted) {
    // After the last item that sorts before or with the text; a halving search, since a list of
    // a project tree holds thousands.
    const QString key = qs(text);
    int low = 0, high = index;
    // Items before `low` sort before or with the text, those from `high` on sort after it. Adding
    // "Beta" to Alpha, beta, Delta: middle 1 is equal, so low becomes 2; middle 2 is greater, so
    // high becomes 2, and the text goes in at 2, after its equal.
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (QString::compare(qs(stringAt(id, middle)), key, Qt::CaseInsensitive) <= 0)
        low = middle + 1;
      else
        high = middle;
    }
    index = low;
  }
  return insertString(id, index, text);
}

int Dialog::insertString(int id, int index, const std::string& text) {
  checkUiThread("Dialog::insertString");
  QWidget* w = controlWidget(id);
  if (!w) return -1;
  int n = count(id);
  // An index out of range, -1 included, means the end.
  if (index < 0 || index > n) index = n;
  int result = -1;
  window_->quietly([&] {
    if (auto* list = asList(w)) list->insertItem(index, qs(text)), result = index;
    if (auto* combo = asCombo(w)) {
      // The first item put into an empty combo box becomes the current one and would overwrite
      // what stands in the edit field, so that text is put back.
      QString kept = combo->currentText();
      combo->insertItem(index, qs(text));
      if (combo->isEditable()) combo->setEditText(kept);
      result = index;
    }
  });
  return result;
}

void Dialog::deleteString(int id, int index) {
  checkUiThread("Dialog::deleteString");
  QWidget* w = controlWidget(id);
  if (!w) return;
  window_->quietly([&] {
    // takeItem passes ownership to the caller, hence the delete. For an index out of range it
    // gives null, and nothing is deleted.
    if (auto* list = asList(w)) delete list->takeItem(index);
    if (auto* combo = asCombo(w)) combo->removeItem(index);
  });
}

void Dialog::resetContent(int id) {
  checkUiThread("Dialog::resetContent");
  QWidget* w = controlWidget(id);
  if (!w) return;
  window_->quietly([&] {
    if (auto* rows = asRows(w)) rows->clear();
    if (auto* list = asList(w)) list->clear();
    if (auto* combo = asCombo(w)) combo->clear();
    // clearItems and not clear(), because the table of handles must be emptied with the items.
    // Handles that callers still hold are void from here on.
    if (auto* tree = asTree(w)) tree->clearItems();
  });
}

int Dialog::count(int id) const {
  checkUiThread("Dialog::count");
  QWidget* w = controlWidget(id);
  if (auto* rows = asRows(w)) return rows->topLevelItemCount();
  if (auto* list = asList(w)) return list->count();
  if (auto* combo = asCombo(w)) return combo->count();
  if (auto* tree = asTree(w)) {
    int items = 0;
    // Counts the items of every level, those under closed branches included, by walking the whole
    // tree.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) ++items;
    return items;
  }
  return 0;
}

std::string Dialog::stringAt(int id, int index) const {
  checkUiThread("Dialog::stringAt");
  QWidget* w = controlWidget(id);
  if (asRows(w)) return cellText(id, index, 0);
  if (auto* list = asList(w); list && list->item(index)) return ss(list->item(index)->text());
  if (auto* combo = asCombo(w); combo && index >= 0 && index < combo->count()) return ss(combo->itemText(index));
  return {};
}

// Compares whole texts, ignoring case, and returns the first match or -1. It reads the items one
// by one, so it is slow on long lists if called for each of many texts.
int Dialog::findStringExact(int id, const std::string& text) const {
  for (int i = 0, n = count(id); i < n; ++i)
    if (QString::compare(qs(stringAt(id, i)), qs(text), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int Dialog::curSel(int id) const {
  checkUiThread("Dialog::curSel");
  QWidget* w = controlWidget(id);
  if (auto* rows = asRows(w)) return rows->currentItem() ? rows->indexOfTopLevelItem(rows->currentItem()) : -1;
  if (auto* list = asList(w)) {
    // With extended selection many rows can be selected, so the current row, the one that holds
    // the focus, is the answer, selected or not. Otherwise a row can be current without being
    // selected, and only the selected one counts.
    if (list->selectionMode() == QAbstractItemView::ExtendedSelection) return list->currentRow();
    QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
  }
  if (auto* combo = asCombo(w)) return combo->currentIndex();
  return -1;
}

// An index of -1 leaves nothing selected: the row lookup then gives a null item, which clears the
// current one, and lists and combo boxes take -1 in the same sense.
void Dialog::setCurSel(int id, int index) {
  checkUiThread("Dialog::setCurSel");
  QWidget* w = controlWidget(id);
  if (!w) return;
  window_->quietly([&] {
    if (auto* rows = asRows(w)) {
      rows->clearSelection();
      QTreeWidgetItem* item = rows->topLevelItem(index);
      rows->setCurrentItem(item);
      if (item) rows->scrollToItem(item);
    }
    if (auto* list = asList(w)) {
      list->clearSelection();
      list->setCurrentRow(index);
    }
    if (auto* combo = asCombo(w)) combo->setCurrentIndex(index);
  });
}

std::vector<int> Dialog::selectedItems(int id) const {
  checkUiThread("Dialog::selectedItems");
  std::vector<int> rows;
  QWidget* w = controlWidget(id);
  if (auto* list = asList(w))
    for (QListWidgetItem* item : list->selectedItems()) rows.push_back(list->row(item));
  if (auto* report = asRows(w))
    for (QTreeWidgetItem* item : report->selectedItems()) rows.push_back(report->indexOfTopLevelItem(item));
  // Qt does not promise the selected items in row order, so they are sorted for callers that go
  // through them from top to bottom or, when deleting, from the bottom up.
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Changes one row, or all of them when the index is -1. Any other index out of range matches no
// row.
void Dialog::setSel(int id, int index, bool selected) {
  checkUiThread("Dialog::setSel");
  QWidget* w = controlWidget(id);
  if (auto* rows = asRows(w)) {
    window_->quietly([&] {
      for (int i = 0; i < rows->topLevelItemCount(); ++i)
        if (index == -1 || i == index) rows->topLevelItem(i)->setSelected(selected);
    });
    return;
  }
  auto* list = asList(w);
  if (!list) return;
  window_->quietly([&] {
    for (int i = 0; i < list->count(); ++i)
      if (index == -1 || i == index) list->item(i)->setSelected(selected);
  });
}

// Call this before addRows, which goes by the column count set here when it fits the widths.
void Dialog::setColumns(int id, const std::vector<std::string>& headers) {
  checkUiThread("Dialog::setColumns");
  auto* rows = asRows(controlWidget(id));
  if (!rows) return;
  QStringList labels;
  for (const std::string& header : headers) labels << qs(header);
  rows->setColumnCount(labels.size());
  rows->setHeaderLabels(labels);
}

void Dialog::addRows(int id, const std::vector<Row>& rows) {
  checkUiThread("Dialog::addRows");
  auto* list = asRows(controlWidget(id));
  if (!list) return;
  const int side = list->fontMetrics().height();
  // The rows are added as one batch and the columns measured once after it, so one call with many
  // rows costs less than many calls with one.
  window_->quietly([&] {
    for (const Row& row : rows) {
      auto* item = new QTreeWidgetItem;
      for (std::size_t column = 0; column < row.cells.size(); ++column)
        item->setText(static_cast<int>(column), qs(row.cells[column]));
      if (row.iconFile) item->setIcon(0, svgPicture(row.iconFile, QSize(side, side), list->devicePixelRatioF()));
      // The item was made without a parent; from here the tree owns it.
      list->addTopLevelItem(item);
    }
  });
  // The columns before the last fit their texts; the last takes the rest.
  for (int column = 0; column + 1 < list->columnCount(); ++column) list->resizeColumnToContents(column);
}

std::string Dialog::cellText(int id, int row, int column) const {
  checkUiThread("Dialog::cellText");
  auto* rows = asRows(controlWidget(id));
  QTreeWidgetItem* item = rows ? rows->topLevelItem(row) : nullptr;
  return item ? ss(item->text(column)) : std::string();
}

// Adds the item as the last child of parentItem, or at the top level when that is negative.
// Returns the new handle, or -1 when the control is not such a tree or the parent's handle is
// unknown.
int Dialog::insertTreeItem(int id, int parentItem, const std::string& text, ItemState state) {
  checkUiThread("Dialog::insertTreeItem");
  HandleTree* tree = asTree(controlWidget(id));
  if (!tree) return -1;
  QTreeWidgetItem* parent = treeItem(tree, parentItem);
  if (parentItem >= 0 && !parent) return -1;
  int handle = -1;
  window_->quietly([&] {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    handle = tree->giveHandle(item);
    item->setText(0, qs(text));
    item->setData(0, itemHandleRole, handle);
    showState(item, state, tree);
  });
  return handle;
}

int Dialog::treeSelection(int id) const {
  checkUiThread("Dialog::treeSelection");
  HandleTree* tree = asTree(controlWidget(id));
  return tree ? handleOf(tree->currentItem()) : -1;
}

void Dialog::selectTreeItem(int id, int item) {
  checkUiThread("Dialog::selectTreeItem");
  HandleTree* tree = asTree(controlWidget(id));
  if (!tree) return;
  // An unknown handle, such as -1, gives a null item, and that clears the current one.
  window_->quietly([&] { tree->setCurrentItem(treeItem(tree, item)); });
}

std::string Dialog::treeItemText(int id, int item) const {
  checkUiThread("Dialog::treeItemText");
  QTreeWidgetItem* found = treeItem(asTree(controlWidget(id)), item);
  return found ? ss(found->text(0)) : std::string();
}

ItemState Dialog::treeItemState(int id, int item) const {
  checkUiThread("Dialog::treeItemState");
  QTreeWidgetItem* found = treeItem(asTree(controlWidget(id)), item);
  return found ? static_cast<ItemState>(found->data(0, stateRole).toInt()) : ItemState::Plain;
}

std::vector<int> Dialog::treeChildren(int id, int item) const {
  checkUiThread("Dialog::treeChildren");
  std::vector<int> children;
  HandleTree* tree = asTree(controlWidget(id));
  if (!tree) return children;
  // Qt's invisible root holds the top-level items, so a negative handle lists those. An unknown
  // handle leaves the parent null and the result empty. Only direct children are listed, in their
  // order in the tree.
  QTreeWidgetItem* parent = item < 0 ? tree->invisibleRootItem() : treeItem(tree, item);
  for (int i = 0; parent && i < parent->childCount(); ++i) children.push_back(handleOf(parent->child(i)));
  return children;
}

void Dialog::expandTreeItem(int id, int item, bool expand) {
  checkUiThread("Dialog::expandTreeItem");
  if (QTreeWidgetItem* found = treeItem(asTree(controlWidget(id)), item)) found->setExpanded(expand);
}

int Dialog::caretLine(int id) const {
  checkUiThread("Dialog::caretLine");
  auto* edit = qobject_cast<QPlainTextEdit*>(controlWidget(id));
  // Counts text blocks from 0, so a long line that wraps on screen is still one. doubleClickLine
  // takes the same numbers.
  return edit ? edit->textCursor().blockNumber() : 0;
}

void Dialog::insertTab(int id, int index, const std::string& label) {
  checkUiThread("Dialog::insertTab");
  if (QTabBar* bar = asTabs(controlWidget(id))) window_->quietly([&] { bar->insertTab(index, qs(label)); });
}

int Dialog::tabCount(int id) const {
  checkUiThread("Dialog::tabCount");
  QTabBar* bar = asTabs(controlWidget(id));
  return bar ? bar->count() : 0;
}

int Dialog::tabCurSel(int id) const {
  checkUiThread("Dialog::tabCurSel");
  QTabBar* bar = asTabs(controlWidget(id));
  return bar ? bar->currentIndex() : -1;
}

// Returns the tab that was current before, or -1 when the index is out of range and nothing
// changed. Only the bar is touched; showing the matching page is up to the caller.
int Dialog::tabSetCurSel(int id, int index) {
  checkUiThread("Dialog::tabSetCurSel");
  QTabBar* bar = asTabs(controlWidget(id));
  if (!bar || index < 0 || index >= bar->count()) return -1;
  int previous = bar->currentIndex();
  window_->quietly([&] { bar->setCurrentIndex(index); });
  return previous;
}

void Dialog::clickButton(int id) {
  checkUiThread("Dialog::clickButton");
  // click() emits the button's signals as a press by the user does, and does nothing on a disabled
  // button.
  if (auto* button = qobject_cast<QAbstractButton*>(controlWidget(id))) button->click();
}

void Dialog::typeText(int id, const std::string& text) {
  checkUiThread("Dialog::typeText");
  QWidget* w = controlWidget(id);
  QLineEdit* edit = qobject_cast<QLineEdit*>(w);
  if (auto* combo = asCombo(w)) edit = combo->lineEdit();
  if (edit) {
    // Inserting over the selection replaces the text as typing would, with any validator applied,
    // where setItemText sets it outright. A combo box without an edit field has no line edit and
    // is left alone.
    edit->selectAll();
    edit->insert(qs(text));
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    plain->selectAll();
    plain->insertPlainText(qs(text));
  }
}

void Dialog::doubleClickTreeItem(int id, int item) {
  checkUiThread("Dialog::doubleClickTreeItem");
  HandleTree* tree = asTree(controlWidget(id));
  QTreeWidgetItem* found = treeItem(tree, item);
  if (!found) return;
  tree->setCurrentItem(found);
  // No mouse event takes place, so the signal is emitted by hand. The opening or closing of a
  // branch that Qt does on a real double click does not happen here.
  Q_EMIT tree->itemDoubleClicked(found, 0);
}

void Dialog::doubleClickLine(int id, int line) {
  checkUiThread("Dialog::doubleClickLine");
  auto* edit = qobject_cast<QPlainTextEdit*>(controlWidget(id));
  if (!edit) return;
  const QTextBlock block = edit->document()->findBlockByNumber(line);
  if (!block.isValid()) return;
  QTextCursor cursor(block);
  edit->setTextCursor(cursor);
  // The line must be scrolled into view before the caret's rectangle is read, or the click would
  // land outside the viewport.
  edit->ensureCursorVisible();
  const QPoint at = edit->cursorRect().center();
  QMouseEvent click(QEvent::MouseButtonDblClick, at, edit->viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  // Sent and not posted: the event lives on the stack and is handled before this call returns.
  QCoreApplication::sendEvent(edit->viewport(), &click);
}

// Picks an item as the user would, with the widget's signals left to run. Each kind replaces the
// former selection with the one item.
void Dialog::chooseItem(int id, int index) {
  checkUiThread("Dialog::chooseItem");
  QWidget* w = controlWidget(id);
  if (auto* list = asList(w)) {
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
  } else if (auto* rows = asRows(w)) {
    if (QTreeWidgetItem* item = rows->topLevelItem(index))
      rows->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  } else if (auto* combo = asCombo(w)) {
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so it is
    // emitted here. This also happens when the index was already the current one, as when a user
    // picks the same item again.
    Q_EMIT combo->activated(index);
  } else if (QTabBar* bar = asTabs(w)) {
    bar->setCurrentIndex(index);
  }
}

}  // namespace ui
