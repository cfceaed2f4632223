/*
 * Asks the program's questions with modal Qt dialogs placed over ownerWindow, and sounds beeps
 * through two replaceable functions. The calls that ask return only when their dialog has closed,
 * and a cancelled one shows in the result as false or as an empty list or string. Texts arrive as
 * UTF-8 strings and are converted at this border. Ending the process is first recorded for the
 * main loop and then passed to the event loops that run.
 */
#include "platform/ui/QtInterface.h"

#include <canberra.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "platform/sys/CurrentFolder.h"
#include "platform/ui/OwnerWindow.h"
#include "platform/ui/WindowTitle.h"

namespace ui {
namespace {

// Blocks until the box is closed and returns the standard button that closed it, which the callers
// compare with the one that means consent.
int ask(const std::string& text, QMessageBox::StandardButtons buttons) {
  QMessageBox box(QMessageBox::NoIcon, programName(), QString::fromStdString(text), buttons, ownerWindow());
  return box.exec();
}

// Plays event sounds through libcanberra; the context is made on first use.
class Canberra {
 public:
  Canberra() = default;
  // The context is destroyed in the destructor, so a copy would destroy it a second time.
  Canberra(const Canberra&) = delete;
  Canberra& operator=(const Canberra&) = delete;
  ~Canberra() {
    if (context_) ca_context_destroy(context_);
  }
  bool play(const std::string& eventId) {
    // A failed creation leaves the pointer null, so the next beep tries again, and this one
    // reports false, which makes the caller ring the bell.
    if (!context_ && ca_context_create(&context_) != CA_SUCCESS) context_ = nullptr;
    return context_ && ca_context_play(context_, 0, CA_PROP_EVENT_ID, eventId.c_str(), nullptr) == CA_SUCCESS;
  }

 private:
  ca_context* context_ = nullptr;
};

BeepSounds desktopSounds() {
  // std::function needs a callable that can be copied, which Canberra is not; the shared pointer
  // lets the copies use one context, destroyed with the last of them.
  auto canberra = std::make_shared<Canberra>();
  return {[canberra](const std::string& eventId) { return canberra->play(eventId); }, [] { QApplication::beep(); }};
}

}  // namespace

// "Text|*.txt;*.log|All|*||" becomes "Text (*.txt *.log);;All (*)". An empty filter gives an empty
// string.
QString qtNameFilters(const std::string& filter) {
  QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  // Takes the parts in pairs; a last name without a pattern is dropped, and an empty name, as the
  // closing "||" leaves, ends the list.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ');
    // A label that already shows its patterns, "java source files (*.java)", keeps them once.
    const QString shown = " (" + patterns + ")";
    filters << (parts[i].endsWith(shown) ? parts[i] : parts[i] + shown);
  }
  return filters.join(";;");
}

QtInterface::QtInterface() : QtInterface(desktopSounds()) {}

QtInterface::QtInterface(BeepSounds sounds) : sounds_(std::move(sounds)) {}

void QtInterface::message(const std::string& text) { ask(text, QMessageBox::Ok); }

// Anything but Yes counts as a no.
bool QtInterface::askYesNo(const std::string& text) {
  return ask(text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool QtInterface::askOkCancel(const std::string& text) {
  return ask(text, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

namespace {

// Text that reads like a message box's, but wraps anywhere and scrolls.
QPlainTextEdit* textView(const std::string& text, QWidget* parent) {
  auto* view = new QPlainTextEdit(QString::fromStdString(text), parent);
  view->setReadOnly(true);
  view->setFrameShape(QFrame::NoFrame);
  view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view->viewport()->setAutoFillBackground(false);
  return view;
}

}  // namespace

// Builds its own dialog, because the text must be able to scroll. The dialog lives on the stack
// and owns its widgets, so they go with it on return. The details view starts hidden and follows
// the checked state of its button, so a second click hides it again.
bool QtInterface::askYesNoWithDetails(const std::string& text, const std::string& details) {
  QDialog dialog(ownerWindow());
  setWindowCaption(&dialog, QString());
  auto* layout = new QVBoxLayout(&dialog);
  QPlainTextEdit* question = textView(text, &dialog);
  layout->addWidget(question, 1);
  QPlainTextEdit* more = textView(details, &dialog);
  more->setFrameShape(QFrame::StyledPanel);
  more->hide();
  layout->addWidget(more, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Yes | QDialogButtonBox::No, &dialog);
  // The action role keeps this button from accepting or rejecting, so the dialog stays open when
  // it is pressed.
  QPushButton* showDetails = buttons->addButton("Show details", QDialogButtonBox::ActionRole);
  showDetails->setCheckable(true);
  showDetails->setAutoDefault(false);
  QObject::connect(showDetails, &QPushButton::toggled, more, &QWidget::setVisible);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  QPushButton* no = buttons->button(QDialogButtonBox::No);
  // An auto-default button becomes the default as soon as it has the focus; switching this off
  // keeps No the default when the user tabs to Yes.
  buttons->button(QDialogButtonBox::Yes)->setAutoDefault(false);
  no->setDefault(true);
  no->setFocus();

  // As wide as a message box lets its text be, as high as the text needs; never beyond the
  // screen, where the text scrolls instead.
  const QRect screen = (dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen())->availableGeometry();
  // With characters 7 pixels wide on average, 80 of them take 560 pixels, which a screen 1920 wide
  // allows, its limit being 1728.
  const int width = std::min(screen.width() * 9 / 10, question->fontMetrics().averageCharWidth() * 80);
  question->setMinimumWidth(width);
  // One more than the lines the text has: "a" and "b" on two lines have one line break and give 3.
  // Lines that wrap are not counted; beyond the spare one they may need the scroll bar.
  const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 2;
  const int wanted = question->fontMetrics().lineSpacing() * lines + 2 * question->document()->documentMargin();
  question->setMinimumHeight(std::min(wanted, screen.height() / 2));
  dialog.setMaximumSize(screen.size() * 19 / 20);
  dialog.adjustSize();
  // Escape rejects: No.
  return dialog.exec() == QDialog::Accepted;
}

std::vector<std::string> QtInterface::chooseFiles(const FileDialogOptions& options) {
  QFileDialog dialog(ownerWindow());
  // Splitting at ";;" takes the joined filters apart again; skipping empty parts turns an empty
  // filter into an empty list instead of one nameless entry.
  dialog.setNameFilters(qtNameFilters(options.filter).split(";;", Qt::SkipEmptyParts));
  dialog.setDirectory(
      QString::fromStdString(options.initialFolder.empty() ? sys::currentFolder() : options.initialFolder));
  QString name = QString::fromStdString(options.initialName);
  // A name such as "*.txt" is not a file to select, so it is not put into the name field.
  if (!name.isEmpty() && !name.contains('*') && !name.contains('?')) dialog.selectFile(name);
  if (!options.defaultExtension.empty()) dialog.setDefaultSuffix(QString::fromStdString(options.defaultExtension));
  if (options.save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!options.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // `multiple` wins over `mustExist`: ExistingFiles accepts only files that exist, whatever the
    // other flag says. AnyFile also accepts a typed name that has no file yet.
    dialog.setFileMode(options.multiple    ? QFileDialog::ExistingFiles
                       : options.mustExist ? QFileDialog::ExistingFile
                                           : QFileDialog::AnyFile);
  }
  setWindowCaption(&dialog, dialog.windowTitle());
  std::vector<std::string> files;
  if (dialog.exec() == QDialog::Accepted)
    for (const QString& file : dialog.selectedFiles()) files.push_back(file.toStdString());
  return files;
}

std::string QtInterface::chooseFolder(const std::string& root) {
  QString start = QString::fromStdString(root.empty() ? sys::currentFolder() : root);
  // Cancelling gives a null QString, which converts to the empty string that the interface
  // promises.
  return QFileDialog::getExistingDirectory(ownerWindow(), shownTitle(QString()), start).toStdString();
}

void QtInterface::beep(BeepKind kind) {
  // The bell rings only when the event sound could not be started, so one beep does not sound
  // twice.
  if (!sounds_.playEvent(kind == BeepKind::Warning ? "dialog-warning" : "dialog-information")) sounds_.bell();
}

void QtInterface::endProcess(int code) {
  // QCoreApplication::exit has no effect while no event loop runs, so the request is recorded as
  // well, for processEndRequested to tell before the main loop starts.
  noteEndRequested(code);
  QCoreApplication::exit(code);
}

}  // namespace ui
