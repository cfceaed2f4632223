/*
 * Turns the menu, toolbar and accelerator tables into Qt actions and shortcuts that all end in
 * execute(), which asks the active view and then the frame who claims the command. Enabled states
 * come from the same lookup: a menu asks as it opens, the toolbars in updateCommands(). That
 * update runs directly when a toolbar is added or the window is shown, and otherwise from a
 * zero-delay timer that execute() and the event filter start. The QApplication must exist before a
 * frame is made, since the filter is installed on it.
 */
#include "platform/ui/FrameWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QLabel>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <vector>

#include "platform/ui/Interface.h"
#include "platform/ui/SvgPicture.h"
#include "platform/ui/UiThread.h"
#include "platform/ui/WindowTitle.h"

namespace ui {
namespace {

// Passes a close request to the virtual onClose(), so a derived frame can replace the default of
// ending the process.
class FrameWidget : public QMainWindow {
 public:
  explicit FrameWidget(FrameWindow& owner) : owner_(owner) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    // The owner decides; the window goes when the process ends.
    event->ignore();
    owner_.onClose();
  }

 private:
  FrameWindow& owner_;
};

// F5 is 0x70 + 4 = 0x74 and becomes Qt::Key_F1 + 4. Insert and Delete must not reach the last
// return: 0x2D and 0x2E are the minus and period keys in Qt.
int qtKey(int key) {
  if (key >= key::F1 && key < key::F1 + 24) return Qt::Key_F1 + (key - key::F1);
  if (key == key::Insert) return Qt::Key_Insert;
  if (key == key::Delete) return Qt::Key_Delete;
  return key;  // letters and digits have the same codes
}

// Modifiers 3 (Shift and Ctrl) with key 'S' give Ctrl+Shift+S.
QKeySequence sequenceOf(const Accelerator& accelerator) {
  Qt::KeyboardModifiers qt;
  if (accelerator.modifiers & modifier::Shift) qt |= Qt::ShiftModifier;
  if (accelerator.modifiers & modifier::Ctrl) qt |= Qt::ControlModifier;
  if (accelerator.modifiers & modifier::Alt) qt |= Qt::AltModifier;
  return QKeySequence(QKeyCombination(qt, static_cast<Qt::Key>(qtKey(accelerator.key))));
}

}  // namespace

struct FrameWindow::Impl : QObject {
  // Runs before activeView_ is initialized, so nothing here may look up a command.
  explicit Impl(FrameWindow& owner) : owner(owner), window(new FrameWidget(owner)) {
    // Starting a pending timer restarts it, so several starts before it fires lead to one update.
    updateTimer.setSingleShot(true);
    QObject::connect(&updateTimer, &QTimer::timeout, [this] { this->owner.updateCommands(); });
    qApp->installEventFilter(this);
  }
  ~Impl() override {
    // The client must leave the window before the delete below, which destroys whatever is still a
    // child. The pointer is null if the client is already gone.
    if (client) {
      if (auto* area = qobject_cast<QScrollArea*>(window->centralWidget()); area && area->widget() == client)
        area->takeWidget();
      client->hide();
      client->setParent(nullptr);
    }
    delete window;
  }

  // User input may change what is enabled: the toolbars are updated once it is handled.
  bool eventFilter(QObject* watched, QEvent* event) override {
    QEvent::Type type = event->type();
    if (type != QEvent::KeyRelease && type != QEvent::MouseButtonRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the event before its widget does; the zero delay puts the update after the
    // handling. Input in other top-level windows, such as dialogs, starts nothing.
    if (widget && widget->window() == window) updateTimer.start(0);
    return false;
  }

  void updateMenu(QMenu* menu) {
    for (QAction* action : menu->actions())
      if (!action->isSeparator()) action->setEnabled(owner.isEnabled(action->data().toInt()));
  }

  FrameWindow& owner;
  FrameWidget* window;
  QPointer<QWidget> client;
  QLabel* statusText = nullptr;
  std::vector<QToolBar*> toolBars;
  // The buttons without the separators, each with its command as data; the toolbars own them.
  std::vector<QAction*> toolBarActions;
  QTimer updateTimer;
};

FrameWindow::FrameWindow(const MenuTemplate& menu, const AcceleratorTable& accelerators)
    : impl_(std::make_unique<Impl>(*this)) {
  checkUiThread("FrameWindow");
  QMenu* popup = nullptr;
  for (const MenuRow& row : menu.rows) {
    QString text = QString::fromUtf8(row.text ? row.text : "");
    switch (row.kind) {
      case MenuRowKind::Popup:
        popup = impl_->window->menuBar()->addMenu(text);
        QObject::connect(popup, &QMenu::aboutToShow, [impl = impl_.get(), popup] { impl->updateMenu(popup); });
        break;
      case MenuRowKind::Separator:
        if (popup) popup->addSeparator();
        break;
      case MenuRowKind::Item:
        // Items and separators ahead of the first popup row have no menu to go to and are dropped.
        if (!popup) break;
        QAction* action = popup->addAction(text);
        action->setData(row.command);
        // This state lasts until the menu first opens, when updateMenu() replaces it.
        action->setEnabled(!row.disabled);
        QObject::connect(action, &QAction::triggered, [this, command = row.command] { execute(command); });
        break;
    }
  }
  for (const Accelerator& accelerator : accelerators.keys) {
    auto* shortcut = new QShortcut(sequenceOf(accelerator), impl_->window);
    shortcut->setContext(Qt::WindowShortcut);
    // execute() looks the state up afresh, so a shortcut does not depend on what a menu last
    // showed.
    QObject::connect(shortcut, &QShortcut::activated, [this, command = accelerator.command] { execute(command); });
  }
  impl_->window->resize(720, 480);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
FrameWindow::~FrameWindow() { checkUiThread("~FrameWindow"); }

void FrameWindow::addToolBar(const ToolBarTemplate& toolBar) {
  checkUiThread("FrameWindow::addToolBar");
  auto* bar = new QToolBar(impl_->window);
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  QSize size(toolBar.buttonWidth, toolBar.buttonHeight);
  bar->setIconSize(size);
  qreal scale = impl_->window->devicePixelRatioF();
  for (const ToolBarButton& button : toolBar.buttons) {
    if (button.command == 0) {
      bar->addSeparator();
      continue;
    }
    QAction* action = bar->addAction(svgPicture(button.icon, size, scale), QString::fromUtf8(button.toolTip));
    action->setToolTip(QString::fromUtf8(button.toolTip));
    action->setData(button.command);
    QObject::connect(action, &QAction::triggered, [this, command = button.command] { execute(command); });
    impl_->toolBarActions.push_back(action);
  }
  impl_->window->addToolBar(Qt::TopToolBarArea, bar);
  impl_->toolBars.push_back(bar);
  // Calls the update handlers at once, so the view and the frame must be ready to answer.
  updateCommands();
}

bool FrameWindow::hasToolBar() const { return !impl_->toolBars.empty(); }

void FrameWindow::setClient(QWidget* client) {
  checkUiThread("FrameWindow::setClient");
  impl_->client = client;
  impl_->window->setCentralWidget(client);
}

void FrameWindow::setScrolledClient(QWidget* client) {
  checkUiThread("FrameWindow::setScrolledClient");
  // Keeps the client, not the scroll area, so that show() focuses it and ~Impl can take it out
  // again.
  impl_->client = client;
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  // The client keeps its own size; a resizable area would stretch it to the frame.
  area->setWidgetResizable(false);
  area->setWidget(client);
  impl_->window->setCentralWidget(area);
}

void FrameWindow::addStatusLine() {
  checkUiThread("FrameWindow::addStatusLine");
  // A second call keeps the existing line and its text.
  if (impl_->statusText) return;
  auto* bar = new QStatusBar(impl_->window);
  // The window's size follows its panel, not the user's drag.
  bar->setSizeGripEnabled(false);
  impl_->statusText = new QLabel(bar);
  // Markup in a text is shown literally.
  impl_->statusText->setTextFormat(Qt::PlainText);
  bar->addWidget(impl_->statusText, 1);
  impl_->window->setStatusBar(bar);
}

void FrameWindow::setStatusText(const std::string& text) {
  checkUiThread("FrameWindow::setStatusText");
  // A text set before addStatusLine() is dropped.
  if (!impl_->statusText) return;
  impl_->statusText->setText(QString::fromStdString(text));
  // A text wider than the window shows whole in the tooltip.
  impl_->statusText->setToolTip(QString::fromStdString(text));
}

std::string FrameWindow::statusText() const {
  return impl_->statusText ? impl_->statusText->text().toStdString() : std::string();
}

void FrameWindow::setTitle(const std::string& title) {
  checkUiThread("FrameWindow::setTitle");
  setWindowCaption(impl_->window, QString::fromStdString(title));
}

std::string FrameWindow::title() const { return windowCaption(impl_->window).toStdString(); }

void FrameWindow::show() {
  checkUiThread("FrameWindow::show");
  impl_->window->show();
  impl_->window->raise();
  impl_->window->activateWindow();
  if (impl_->client) impl_->client->setFocus();
  updateCommands();
}

void FrameWindow::resize(int width, int height) {
  checkUiThread("FrameWindow::resize");
  impl_->window->resize(width, height);
}

// A claim ends the search even if it disables the command: the frame is not asked about what the
// view has claimed. A view that declines passes the same state object on, with any change it made.
CommandTarget* FrameWindow::targetOf(int command, CommandState& state) {
  if (activeView_ && activeView_->onUpdateCommand(command, state)) return activeView_;
  if (onUpdateCommand(command, state)) return this;
  return nullptr;
}

bool FrameWindow::isEnabled(int command) {
  checkUiThread("FrameWindow::isEnabled");
  CommandState state;
  return targetOf(command, state) && state.enabled;
}

bool FrameWindow::execute(int command) {
  checkUiThread("FrameWindow::execute");
  CommandState state;
  CommandTarget* target = targetOf(command, state);
  if (!target || !state.enabled) return false;
  target->onCommand(command);
  // The frame is still used after the command returns, so a command must not destroy it directly.
  impl_->updateTimer.start(0);
  return true;
}

void FrameWindow::updateCommands() {
  checkUiThread("FrameWindow::updateCommands");
  for (QAction* action : impl_->toolBarActions) action->setEnabled(isEnabled(action->data().toInt()));
}

void FrameWindow::onClose() { endProcess(0); }

bool FrameWindow::saveImage(const std::string& pngPath) const {
  checkUiThread("FrameWindow::saveImage");
  // Renders the widget itself, so windows covering it do not appear; false when the file cannot be
  // written.
  return impl_->window->grab().save(QString::fromStdString(pngPath), "PNG");
}

QWidget* FrameWindow::window() const { return impl_->window; }

}  // namespace ui
