/*
 * Opens the real message boxes, dialogs and file dialogs of ui::QtInterface and answers them from
 * inside. Such a call blocks in its own event loop until the window closes, so a test first queues
 * an action with whenModalOpens and then makes the call. The action checks the active modal window
 * and clicks, accepts or rejects, and the call returns the matching answer. An action serves one
 * window, so each call needs a new one queued before it.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "platform/sys/CurrentFolder.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/QtInterface.h"
#include "platform/ui/WindowTitle.h"
#include "resources/templates/SampleIds.h"
#include "support/TestEnv.h"

namespace {

// Acts on the modal window that the next call opens, as a person would.
void whenModalOpens(std::function<void(QWidget*)> act) {
  // The timer fires when an event loop next runs, which is the modal loop of the call that
  // follows. It holds its own copy of act, but whatever act captured by reference must live until
  // that call returns. Without a modal window act gets a null pointer.
  QTimer::singleShot(0, [act] { act(QApplication::activeModalWidget()); });
}

TEST(QtInterface, MessageBoxesArePlainAndAnswerWithTheirButtons) {
  ui::QtInterface qt;
  whenModalOpens([](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text().toStdString(), "Saved.\nAll of it.");
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    box->button(QMessageBox::Ok)->click();
  });
  qt.message("Saved.\nAll of it.");
  whenModalOpens([](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::Yes)->click(); });
  EXPECT_TRUE(qt.askYesNo("Overwrite?"));
  whenModalOpens([](QWidget* w) { static_cast<QMessageBox*>(w)->button(QMessageBox::No)->click(); });
  EXPECT_FALSE(qt.askYesNo("Overwrite?"));
  whenModalOpens([](QWidget* w) {
    auto* box = static_cast<QMessageBox*>(w);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
    box->button(QMessageBox::Cancel)->click();
  });
  EXPECT_FALSE(qt.askOkCancel("Go on?"));
}

// A question whose Yes lets code run: No is the default and Escape answers No; a text far too
// long for the screen scrolls inside a box that fits it. Its title is the program's, as every
// message box's.
TEST(QtInterface, ACautiousQuestionDefaultsToNoAndFitsTheScreen) {
  ui::setProgramName("Orvane");
  ui::QtInterface qt;
  std::string text = "Use the project's values?";
  // Makes 401 lines, nearly all of them over 150 characters wide, which would overflow a screen in
  // both directions if the box grew with its text.
  for (int i = 0; i < 400; ++i) text += "\nline " + std::to_string(i) + " " + std::string(150, 'x');
  // Button texts may contain an & that marks the shortcut key; it is removed from a copy before
  // the comparison.
  auto buttonOf = [](QWidget* box, const char* label) -> QPushButton* {
    for (QPushButton* button : box->findChildren<QPushButton*>())
      if (button->text().remove('&') == label) return button;
    return nullptr;
  };
  whenModalOpens([&](QWidget* box) {
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowTitle().toStdString(), "Orvane");
    // The frame geometry includes the title bar and borders, so the whole window has to fit and
    // not just its contents.
    EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry()));
    ASSERT_TRUE(buttonOf(box, "No"));
    EXPECT_TRUE(buttonOf(box, "No")->isDefault());
    EXPECT_FALSE(buttonOf(box, "Yes")->isDefault());
    // Return presses the default button, so the false below confirms that this is No.
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_FALSE(qt.askYesNoWithDetails(text, "the whole text"));
  whenModalOpens([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_FALSE(qt.askYesNoWithDetails(text, "the whole text"));
  whenModalOpens([&](QWidget* box) {
    // Takes the last text edit in the box as the one with the details, which stays hidden until
    // its button is clicked.
    auto* details = box->findChildren<QPlainTextEdit*>().last();
    EXPECT_FALSE(details->isVisible());
    buttonOf(box, "Show details")->click();
    EXPECT_TRUE(details->isVisible());
    EXPECT_EQ(details->toPlainText().toStdString(), "the whole text");
    buttonOf(box, "Yes")->click();
  });
  EXPECT_TRUE(qt.askYesNoWithDetails(text, "the whole text"));
}

// The window that the modal window opened over: its widget parent, and its transient parent
// on the window system.
QWidget* ownerOf(QWidget* modal) {
  // A widget has a window handle only once its native window exists, hence the check before asking
  // for the transient parent.
  QWindow* transient = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr;
  // Both views of ownership must agree, or the window system could stack the modal window apart
  // from its owner. Without a parent both are null.
  EXPECT_EQ(transient, modal->parentWidget() ? modal->parentWidget()->windowHandle() : nullptr);
  return modal->parentWidget();
}

TEST(QtInterface, EverythingOpensOverTheWindowItBelongsTo) {
  QWidget window;
  window.resize(400, 300);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  ui::QtInterface qt;
  // Gets one entry per modal window in the order they open: message, dialog, the question over the
  // dialog, file dialog, last message.
  std::vector<QWidget*> owners;
  // Closes whatever opened: a message box by Ok if it has that button, else by Yes, and other
  // dialogs by rejecting them.
  auto answer = [&](QWidget* modal) {
    owners.push_back(ownerOf(modal));
    if (auto* box = qobject_cast<QMessageBox*>(modal))
      box->button(box->standardButtons() & QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::Yes)->click();
    else
      static_cast<QDialog*>(modal)->reject();
  };
  whenModalOpens(answer);
  qt.message("first");
  // Once a modal window has closed, no window is active until the window system activates its
  // owner again; what opens then still belongs to that window.
  ui::Dialog dialog(tpl::sampleDialog::templateId);
  QWidget* dialogWidget = nullptr;
  whenModalOpens([&](QWidget* modal) {
    dialogWidget = modal;
    owners.push_back(ownerOf(modal));
    // Queued here and not before doModal, where it would have fired on the dialog itself instead
    // of on the question that the dialog opens.
    whenModalOpens(answer);
    qt.askYesNo("from the dialog?");  // over the dialog
    dialog.endDialog(ui::IdOk);
  });
  // The dialog below goes through the installed interface and not through qt, so the installed one
  // has to open real windows as well.
  ui::installInterface(nullptr);
  dialog.doModal();
  whenModalOpens(answer);
  qt.chooseFiles({});
  whenModalOpens(answer);
  qt.message("last");
  EXPECT_EQ(owners, (std::vector<QWidget*>{&window, &window, dialogWidget, &window, &window}));
}

TEST(QtInterface, FileDialogsTakeTheOptions) {
  auto folder = testenv::freshFolder("qtfiles");
  testenv::writeFile(folder / "A.java", "class A {}\n");
  testenv::writeFile(folder / "B.java", "class B {}\n");
  ui::QtInterface qt;

  ui::FileDialogOptions open;
  // The filter is a row of description and pattern pairs separated by bars and closed by two bars;
  // these two pairs become two name filters.
  open.filter = "Java source files|*.java|all files|*.*||";
  open.initialName = "*.java";
  open.initialFolder = folder.string();
  open.multiple = true;
  whenModalOpens([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->nameFilters(), (QStringList{"Java source files (*.java)", "all files (*.*)"}));
    EXPECT_EQ(dialog->directory().absolutePath().toStdString(), folder.string());
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    // Several names are given as in the name field, each in quotes with a space between, and the
    // result keeps their order.
    dialog->selectFile("\"A.java\" \"B.java\"");
    // QFileDialog declares accept protected, while QDialog has it public; the call is virtual, so
    // the cast changes access and not behaviour.
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Open button calls it
  });
  EXPECT_EQ(qt.chooseFiles(open),
            (std::vector<std::string>{(folder / "A.java").string(), (folder / "B.java").string()}));

  ui::FileDialogOptions save;
  save.save = true;
  save.filter = "Orvane projects|*.jdp||";
  save.initialName = "Demo";
  save.initialFolder = folder.string();
  // The extension completes a name typed without one: "Demo" comes back as "Demo.jdp".
  save.defaultExtension = "jdp";
  whenModalOpens([&](QWidget* w) {
    auto* dialog = static_cast<QFileDialog*>(w);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix().toStdString(), "jdp");
    // Qt does not ask about an existing file here, so that question is left to the caller.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Open button calls it
  });
  EXPECT_EQ(qt.chooseFiles(save), (std::vector<std::string>{(folder / "Demo.jdp").string()}));

  // A cancelled dialog gives an empty list, even with options that allow several files.
  whenModalOpens([](QWidget* w) { static_cast<QFileDialog*>(w)->reject(); });
  EXPECT_TRUE(qt.chooseFiles(open).empty());
}

TEST(QtInterface, FolderPickerStartsAtTheRoot) {
  auto folder = testenv::freshFolder("qtfolder");
  std::filesystem::create_directories(folder / "inner");
  ui::QtInterface qt;
  whenModalOpens([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::Directory);
    EXPECT_EQ(dialog->directory().absolutePath().toStdString(), folder.string());
    // The choice differs from the starting folder, so the result shows what was picked and not
    // just the argument handed back.
    dialog->selectFile((folder / "inner").c_str());
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept, as the Open button calls it
  });
  EXPECT_EQ(qt.chooseFolder(folder.string()), (folder / "inner").string());
}

}  // namespace
