/*
 * Builds ui::Dialog windows from templates and drives them through control ids, checking geometry,
 * reports, item states and end codes. The usual path is runSample: it registers an action with the
 * scripted interface and calls doModal(), and the action works on the live window until the dialog
 * ends. RecordingDialog collects what reaches onCommand, which lets a case tell the user's changes
 * from the program's. Where real events or Qt properties are needed, widgetOf leads to the widget
 * behind an id. The list of installed templates is shared by the whole process, so code that
 * replaces it puts the former one back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <functional>

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/SampleIds.h"

namespace {

using ui::Notify;

// Goes through the dialog's window, so it is called while that window exists. Callers static_cast
// the result, which is right only while the template gives the id that kind of control.
QWidget* widgetOf(const ui::Dialog& dialog, int id) { return ui::Dialog::Window::of(dialog)->control(id); }

// Records what its controls report.
class RecordingDialog : public ui::Dialog {
 public:
  explicit RecordingDialog(int id = tpl::sampleDialog::templateId, ui::Dialog* parent = nullptr)
      : ui::Dialog(id, parent) {}
  // Records first and hands on to the base class afterwards, so the report of a button that closes
  // the dialog is kept and can still be read after doModal() has returned.
  void onCommand(int controlId, Notify code) override {
    reports.push_back({controlId, code});
    ui::Dialog::onCommand(controlId, code);
  }
  // One id has a text and the others have none, so the tooltip case sees both answers.
  std::string toolTipText(int controlId) const override { return controlId == 101 ? "Your name" : ""; }
  std::vector<std::pair<int, Notify>> reports;
};

// Runs the sample dialog modally with `action` acting on it; returns the end code.
int runSample(RecordingDialog& dialog, std::function<void(RecordingDialog&)> action) {
  // Must live until doModal() has returned, as it holds the action that runs inside it.
  ui::testing::ScriptedUi script;
  script->onDialog(dialog.templateId(), [&](ui::Dialog&) {
    action(dialog);
    // An action that clicked a closing button or called endDialog has set its own code, such as
    // 42, and keeps it. Otherwise this ends the modal loop with IdOk.
    if (!dialog.hasEnded()) dialog.endDialog(ui::IdOk);
  });
  int code = dialog.doModal();
  EXPECT_TRUE(script->unanswered().empty());
  return code;
}

TEST(Dialog, ConvertsDialogUnitsWithTheFontsBaseUnits) {
  // DejaVu Sans 8: the letters average 7 pixels, the font is 13 pixels high.
  ui::BaseUnits units = ui::dialogBaseUnits();
  EXPECT_EQ(units.width, 7);
  EXPECT_EQ(units.height, 13);
  // Left is 7 * 7 / 4 = 12.25, so 12, and top is 9 * 13 / 8 = 14.625, so 15. The size, 70 by 13
  // pixels, is added to them.
  EXPECT_EQ(ui::dialogUnitsToPixels(7, 9, 40, 8, units), (ui::Rect{12, 15, 82, 28}));
  // The width is rounded by itself and added to the rounded left edge: 5 * 6 / 4 = 7.5 becomes 8,
  // and 11 + 8 = 19. Scaling the right edge, 12 units, would give 18.
  EXPECT_EQ(ui::dialogUnitsToPixels(7, 3, 5, 5, {6, 13}), (ui::Rect{11, 5, 19, 13}));  // 10.5 and 4.875 round
  // -42 / 4 is -10.5: halves round away from zero, for negative numbers too.
  EXPECT_EQ(ui::mulDiv(-7, 6, 4), -11);
  // 25 pixels and not 26, as the larger font has its own rounded height.
  EXPECT_EQ(ui::dialogBaseUnits(16).height, 2 * units.height - 1);  // twice the font
}

TEST(Dialog, BuildsEveryControlKindAtItsRectangle) {
  struct Expected {
    int id;
    const char* className;
    bool growsInHeight;  // the control's size hint is taller than the template's rectangle
  };
  const Expected controls[] = {
      {101, "QLineEdit", false},   {102, "QLineEdit", false},   {103, "QLineEdit", false},   {104, "QCheckBox", true},
      {105, "QRadioButton", true}, {106, "QRadioButton", true}, {107, "QListWidget", false}, {108, "QComboBox", false},
      {109, "QComboBox", false},   {110, "QLabel", false},      {111, "QLabel", false},      {112, "QWidget", false},
      {113, "QPushButton", false}, {1, "QPushButton", false},   {2, "QPushButton", false},
  };
  RecordingDialog dialog;
  runSample(dialog, [&](RecordingDialog& d) {
    const ui::DialogTemplate* source = ui::findTemplate(tpl::sampleDialog::templateId);
    ui::BaseUnits units = ui::dialogBaseUnits();
    // The client area has exactly the template's size as long as no control reaches out of it; the
    // narrow template in the next case shows what happens otherwise.
    EXPECT_EQ(d.clientWidth(), ui::mulDiv(source->cx, units.width, 4));
    EXPECT_EQ(d.clientHeight(), ui::mulDiv(source->cy, units.height, 8));
    for (const Expected& c : controls) {
      SCOPED_TRACE(c.id);
      const ui::ControlRow* row = nullptr;
      // The loop variable is a reference, so row points into the template and stays valid after
      // the loop.
      for (const ui::ControlRow& r : source->controls)
        if (r.id == c.id) row = &r;
      ASSERT_TRUE(row);
      QWidget* w = widgetOf(d, c.id);
      // Qt's meta-object names the nearest class that declares one. The link label therefore
      // answers QLabel and the tab control QWidget, and the dynamic_casts after the loop tell them
      // from plain widgets.
      EXPECT_STREQ(w->metaObject()->className(), c.className);
      ui::Rect want = ui::dialogUnitsToPixels(row->x, row->y, row->cx, row->cy, units);
      ui::Rect got = d.itemRect(c.id);
      EXPECT_EQ(got.left, want.left);
      EXPECT_EQ(got.top, want.top);
      if (row->kind == ui::ControlKind::Icon) {
        // An icon takes 32 by 32 pixels instead of its rectangle's size; only its position comes
        // from the template.
        EXPECT_EQ(got.width(), 32);
        EXPECT_EQ(got.height(), 32);
      } else if (row->kind == ui::ControlKind::ComboBox || row->kind == ui::ControlKind::DropList) {
        EXPECT_EQ(got.width(), want.width());
        EXPECT_EQ(got.height(), w->sizeHint().height());  // without the dropped-down list
      } else {
        // Check boxes and radio buttons keep the template's width but take the height of their
        // size hint, which is more than the rectangle gives them.
        EXPECT_EQ(got.width(), want.width());
        if (c.growsInHeight)
          EXPECT_EQ(got.height(), w->sizeHint().height());
        else
          EXPECT_EQ(got.height(), want.height());
      }
    }
    EXPECT_TRUE(dynamic_cast<ui::LinkLabelWidget*>(widgetOf(d, 111)));
    EXPECT_TRUE(dynamic_cast<ui::TabControl*>(widgetOf(d, 112)));
    EXPECT_TRUE(static_cast<QLineEdit*>(widgetOf(d, 102))->isReadOnly());
    // These states come from the template, before any code has touched the controls. The later
    // case that shows 112 starts from its being hidden.
    EXPECT_FALSE(d.isItemEnabled(103));
    EXPECT_TRUE(d.isItemEnabled(101));
    EXPECT_FALSE(d.isItemVisible(112));
    EXPECT_TRUE(static_cast<QComboBox*>(widgetOf(d, 108))->isEditable());
    EXPECT_FALSE(static_cast<QComboBox*>(widgetOf(d, 109))->isEditable());
    // Extended selection is what lets a later case select items 1 and 3 of this list together.
    EXPECT_EQ(static_cast<QListWidget*>(widgetOf(d, 107))->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_TRUE(static_cast<QPushButton*>(widgetOf(d, 1))->isDefault());
    EXPECT_FALSE(static_cast<QPushButton*>(widgetOf(d, 2))->isDefault());
    EXPECT_EQ(d.caption(), "Sample of every control");
  });
}

TEST(Dialog, NeverMakesAControlSmallerThanItsText) {
  const ui::ControlRow rows[] = {
      {1, ui::ControlKind::PushButton, "A button with a long text", 5, 5, 20, 14},
      {2, ui::ControlKind::Static, "A one-line label that is too long", 5, 25, 20, 8},
      {3, ui::ControlKind::Static, "A label of several words that wraps", 5, 40, 40, 16},
  };
  // With 7-pixel base units, 20 units make 35 pixels, too few for the first two texts. The third
  // row has 40 units, 70 pixels, and room to wrap.
  const ui::DialogTemplate narrow{77002, "Narrow", 60, 60, rows};
  const ui::DialogTemplate* const mine[] = {&narrow};
  // Kept for the end of the case: the registry holds on to the list it is given, and mine, narrow
  // and rows are locals that must not stay installed after they are gone.
  auto saved = ui::installedTemplates();
  ui::installTemplates(mine);
  RecordingDialog dialog(narrow.id);
  runSample(dialog, [&](RecordingDialog& d) {
    QFontMetrics metrics(QApplication::font());
    EXPECT_GT(d.itemRect(1).width(), metrics.horizontalAdvance("A button with a long text"));
    EXPECT_GE(d.itemRect(2).width(), metrics.horizontalAdvance("A one-line label that is too long"));
    // 8 * 13 / 8 = 13 pixels: a label one line high grows sideways and keeps its height.
    EXPECT_EQ(d.itemRect(2).height(), ui::mulDiv(8, 13, 8));
    // The wrapping label keeps its width and grows downwards to show all its lines.
    EXPECT_EQ(d.itemRect(3).width(), ui::mulDiv(40, 7, 4));
    // The template gives 16 * 13 / 8 = 26 pixels, two lines of 13, and at 70 pixels wide the text
    // needs more.
    EXPECT_GT(d.itemRect(3).height(), ui::mulDiv(16, 13, 8));
    // The dialog grows with the controls that reach out of it.
    EXPECT_GT(d.clientWidth(), d.itemRect(2).right);
  });
  ui::installTemplates(saved);
}

TEST(Dialog, ReportsClicksChangesAndSelectionsOfTheUserOnly) {
  RecordingDialog dialog;
  using R = std::vector<std::pair<int, Notify>>;
  runSample(dialog, [](RecordingDialog& d) {
    d.addString(107, "one");
    d.addString(107, "two");
    d.addString(109, "first");
    d.addString(109, "second");
    d.insertTab(112, 0, "tab");
    d.setCurSel(107, 1);
    d.setCurSel(109, 1);
    // A combo box's edit field stays quiet when the program sets its text, unlike the plain edit
    // 101 further down.
    d.setItemText(108, "quiet");
    d.setChecked(104, true);
    EXPECT_TRUE(d.reports.empty());

    d.setItemText(101, "set");  // an edit reports every change of its text
    // Gives one Changed for the whole text and not one for each letter, so the list below has two
    // entries for 101: one from setItemText and one from here.
    d.typeText(101, "typed");
    d.clickButton(104);
    d.chooseItem(107, 0);
    d.chooseItem(109, 0);
    d.typeText(108, "own");
    d.clickButton(111);  // no button: nothing happens
    EXPECT_EQ(d.reports, (R{{101, Notify::Changed},
                            {101, Notify::Changed},
                            {104, Notify::Clicked},
                            {107, Notify::SelChange},
                            {109, Notify::SelChange},
                            {108, Notify::Changed}}));
    // setChecked had turned it on without a report, so the user's click turned it off.
    EXPECT_FALSE(d.isChecked(104));
    EXPECT_EQ(d.itemText(101), "typed");
    EXPECT_EQ(d.itemText(108), "own");
    EXPECT_EQ(d.itemText(109), "first");

    auto* list = static_cast<QListWidget*>(widgetOf(d, 107));
    d.reports.clear();
    QCoreApplication::processEvents();  // the list lays its items out
    QPoint item = list->visualItemRect(list->item(1)).center();
    // Qt's item views take a double click only on the item that was pressed before, so the press
    // comes first. The press may report as well, which is why only the last report is compared.
    // Both go to the viewport, whose coordinates visualItemRect uses.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, item);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item);
    EXPECT_EQ(d.reports.back(), (std::pair<int, Notify>{107, Notify::DoubleClicked}));
  });
}

TEST(Dialog, EndsWithTheButtonsEnterAndEscape) {
  {
    RecordingDialog dialog;
    EXPECT_EQ(runSample(dialog, [](RecordingDialog& d) { d.clickButton(2); }), ui::IdCancel);
  }
  {
    RecordingDialog dialog;
    EXPECT_EQ(runSample(dialog,
                        [](RecordingDialog& d) {
                          d.setFocusTo(101);
                          // The key goes to the edit and not to a button: Return there acts as a
                          // click on the default button, 1, whose report is checked after the
                          // dialog has closed.
                          QTest::keyClick(widgetOf(d, 101), Qt::Key_Return);
                        }),
              ui::IdOk);
    EXPECT_EQ(dialog.reports.back(), (std::pair<int, Notify>{1, Notify::Clicked}));
  }
  {
    RecordingDialog dialog;
    EXPECT_EQ(runSample(dialog,
                        [](RecordingDialog& d) {
                          QTest::keyClick(widgetOf(d, 101), Qt::Key_Escape);
                          // The dialog counts as ended while the action is still running, so
                          // runSample doesn't replace IdCancel with IdOk.
                          EXPECT_TRUE(d.hasEnded());
                        }),
              ui::IdCancel);
  }
  {
    RecordingDialog dialog;
    EXPECT_EQ(runSample(dialog, [](RecordingDialog& d) { d.endDialog(42); }), 42);
    EXPECT_FALSE(dialog.hasWindow());
  }
}

TEST(Dialog, ListsAndCombosKeepTheirItems) {
  RecordingDialog dialog;
  runSample(dialog, [](RecordingDialog& d) {
    for (int id : {107, 109}) {  // both sorted, ignoring case
      SCOPED_TRACE(id);
      EXPECT_EQ(d.curSel(id), -1);
      d.addString(id, "beta");
      d.addString(id, "Alpha");
      // The return value is the sorted place: Alpha is 0, beta 1 and gamma 2, whatever the order
      // of adding.
      EXPECT_EQ(d.addString(id, "gamma"), 2);
      // The order is now zeta, Alpha, beta, gamma, and the indices in the checks that follow count
      // from there.
      EXPECT_EQ(d.insertString(id, 0, "zeta"), 0);  // inserting keeps the place given
      EXPECT_EQ(d.count(id), 4);
      EXPECT_EQ(d.stringAt(id, 1), "Alpha");
      EXPECT_EQ(d.findStringExact(id, "ALPHA"), 1);
      // The whole text has to match; only the case of the letters is ignored.
      EXPECT_EQ(d.findStringExact(id, "alp"), -1);
      d.setCurSel(id, 2);
      EXPECT_EQ(d.curSel(id), 2);
      d.deleteString(id, 0);
      EXPECT_EQ(d.stringAt(id, 0), "Alpha");
      d.resetContent(id);
      EXPECT_EQ(d.count(id), 0);
    }
    // The combo box with edit field keeps its text while items come and go.
    d.setItemText(108, "typed");
    d.addString(108, "item");
    EXPECT_EQ(d.itemText(108), "typed");

    for (const char* item : {"a", "b", "c", "d"}) d.addString(107, item);
    // The loop above left the list empty, so a to d have the indices 0 to 3 and this selects b,
    // then d.
    d.setSel(107, 1, true);
    d.setSel(107, 3, true);
    EXPECT_EQ(d.selectedItems(107), (std::vector<int>{1, 3}));
    // The index -1 stands for all items at once.
    d.setSel(107, -1, false);
    EXPECT_TRUE(d.selectedItems(107).empty());
  });
}

TEST(Dialog, RadioButtonsExcludeEachOtherWhenClicked) {
  RecordingDialog dialog;
  runSample(dialog, [](RecordingDialog& d) {
    d.clickButton(105);
    d.clickButton(106);
    EXPECT_FALSE(d.isChecked(105));
    EXPECT_TRUE(d.isChecked(106));
    // The program may leave the group without a choice.
    d.setChecked(106, false);
    // Clearing 106 doesn't hand the choice back to 105, so both end up off.
    EXPECT_FALSE(d.isChecked(105));
    EXPECT_FALSE(d.isChecked(106));
  });
}

TEST(Dialog, TabControlSelectsAndReports) {
  RecordingDialog dialog;
  runSample(dialog, [](RecordingDialog& d) {
    d.insertTab(112, 0, "first");
    d.insertTab(112, 1, "second");
    // Moves "second" from index 1 to 2, while the selection stays on "first" at 0.
    d.insertTab(112, 1, "middle");
    EXPECT_EQ(d.tabCount(112), 3);
    EXPECT_EQ(d.tabCurSel(112), 0);
    // Returns the tab that was selected before, here 0, and not the new one.
    EXPECT_EQ(d.tabSetCurSel(112, 2), 0);
    // Three tabs have the indices 0 to 2, so 3 is refused with -1 and the selection stays at 2.
    EXPECT_EQ(d.tabSetCurSel(112, 3), -1);
    EXPECT_EQ(d.tabCurSel(112), 2);
    EXPECT_TRUE(d.reports.empty());
    // Acts as the user and therefore reports, unlike tabSetCurSel.
    d.chooseItem(112, 1);
    EXPECT_EQ(d.reports, (std::vector<std::pair<int, Notify>>{{112, Notify::SelChange}}));
  });
}

TEST(Dialog, ControlStateByIdentifier) {
  RecordingDialog dialog;
  runSample(dialog, [](RecordingDialog& d) {
    d.enableItem(101, false);
    EXPECT_FALSE(d.isItemEnabled(101));
    d.showItem(104, false);
    EXPECT_FALSE(d.isItemVisible(104));
    d.showItem(112, true);
    EXPECT_TRUE(d.isItemVisible(112));
    // The four numbers are edges and not a size: left 10, top 20, right 110, bottom 45, so 100 by
    // 25 pixels.
    d.moveItem(113, {10, 20, 110, 45});
    EXPECT_EQ(d.itemRect(113), (ui::Rect{10, 20, 110, 45}));
    d.setFocusTo(102);
    EXPECT_EQ(d.focusedItem(), 102);
    d.setFocusTo(108);  // the combo box's edit field has the focus
    EXPECT_EQ(d.focusedItem(), 108);
    d.setItemText(102, "a rather long text in a read-only field to show its end");
    d.caretToEnd(102);
    auto* edit = static_cast<QLineEdit*>(widgetOf(d, 102));
    EXPECT_EQ(edit->cursorPosition(), edit->text().size());
    d.setCaption("New caption");
    EXPECT_EQ(d.caption(), "New caption");
    d.setItemText(113, "Renamed");
    EXPECT_EQ(d.itemText(113), "Renamed");
    EXPECT_EQ(d.itemText(-1), "Name:");  // the first of the statics without own id
    EXPECT_FALSE(d.hasControl(9999));    // asking is no fault; using it is (DialogDeathTest)
  });
  // Without its window the dialog reads as empty and ignores changes.
  EXPECT_EQ(dialog.itemText(101), "");
  dialog.setItemText(101, "ignored");
  // The dialog object outlives its window, so asking for the count is allowed and gives zero.
  EXPECT_EQ(dialog.count(107), 0);
}

TEST(Dialog, ShowsTheToolTipsOfItsControls) {
  RecordingDialog dialog;
  runSample(dialog, [](RecordingDialog& d) {
    auto tipOf = [&](int id) {
      QToolTip::hideText();
      // Qt may take a moment to hide a tooltip. Without this wait the text of the question before
      // could be taken for the answer to this one.
      EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
      QWidget* w = widgetOf(d, id);
      QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
      // Sending the event straight to the widget avoids the hover delay and also reaches a
      // disabled control.
      QApplication::sendEvent(w, &help);
      return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
    };
    EXPECT_EQ(tipOf(101), "");  // tooltips are off
    d.enableToolTips(true);
    EXPECT_EQ(tipOf(101), "Your name");
    EXPECT_EQ(tipOf(102), "");
    d.enableItem(101, false);
    EXPECT_EQ(tipOf(101), "Your name");  // also on a disabled control
    // Leaves no tooltip on screen for the cases that follow.
    QToolTip::hideText();
  });
}

TEST(Dialog, LinkLabelTurnsRedUnderTheMouseAndReportsClicks) {
  RecordingDialog dialog;
  runSample(dialog, [](RecordingDialog& d) {
    auto* link = static_cast<QLabel*>(widgetOf(d, 111));
    EXPECT_TRUE(link->font().underline());
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_FALSE(d.isLinkHot(111));

    QTest::mouseMove(link, QPoint(3, 3));
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), link->mapToGlobal(QPointF(3, 3)));
    // The enter event is sent by hand, so the case doesn't depend on the platform delivering one
    // for the simulated move.
    QApplication::sendEvent(link, &enter);
    EXPECT_TRUE(d.isLinkHot(111));
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(d.reports, (std::vector<std::pair<int, Notify>>{{111, Notify::Clicked}}));

    // A release beside the link is no click.
    d.reports.clear();
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(-5, link->height() + 5));
    EXPECT_TRUE(d.reports.empty());
    // No leave event has come yet: the position outside the link is enough to make it cold.
    EXPECT_FALSE(d.isLinkHot(111));
    QEvent leave(QEvent::Leave);
    // Colour and cursor go back to normal on leaving, which is checked apart from the hot state.
    QApplication::sendEvent(link, &leave);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_NE(link->cursor().shape(), Qt::PointingHandCursor);
  });
}

TEST(Dialog, ChildDialogsLiveInsideTheirParentAndPostCommandsUp) {
  RecordingDialog dialog(tpl::sampleTabbed::templateId);
  // Declared outside the action so that the object outlives its window and can be questioned after
  // doModal() has returned.
  RecordingDialog page(tpl::sampleGeneralPage::templateId);
  runSample(dialog, [&page](RecordingDialog& d) {
    d.insertTab(120, 0, "General");
    ASSERT_TRUE(page.create(d, 120));  // inside the tab control
    EXPECT_EQ(page.parent(), &d);
    EXPECT_FALSE(page.isWindowVisible());
    page.moveWindow(10, 2);  // not on the tabs
    // A top of 2 would cover the tab bar, so the page is pushed down below it. The 28 used next is
    // clear of the tabs and is kept as given, which the sums below depend on.
    EXPECT_GT(page.windowRect().top, 2);
    page.moveWindow(10, 28);
    page.showWindow(true);
    EXPECT_TRUE(page.isWindowVisible());
    // rectInClient adds up the offsets on the way: the tab control's corner in the dialog, the
    // page's (10, 28) in the tab control, and the field's place in the page.
    ui::Rect tab = d.itemRect(120);
    ui::Rect field = page.itemRect(130);
    EXPECT_EQ(d.rectInClient(page, 130), (ui::Rect{tab.left + 10 + field.left, tab.top + 28 + field.top,
                                                   tab.left + 10 + field.right, tab.top + 28 + field.bottom}));
    // Id 0 asks for the page itself instead of one of its controls.
    EXPECT_EQ(d.rectInClient(page, 0).left, tab.left + 10);

    // One step up is the tab control, which is no dialog; two steps reach the dialog.
    EXPECT_FALSE(page.postCommandUp(0, 131, Notify::Clicked));
    EXPECT_TRUE(page.postCommandUp(1, 131, Notify::Clicked));
    // Five steps lead past the top of the window chain, so nothing is posted.
    EXPECT_FALSE(page.postCommandUp(5, 131, Notify::Clicked));
    EXPECT_TRUE(d.reports.empty());  // posted, not sent
    // Delivers the posted command; the report list stays empty until the event loop has run.
    QCoreApplication::processEvents();
    EXPECT_EQ(d.reports, (std::vector<std::pair<int, Notify>>{{131, Notify::Clicked}}));

    // A page's own buttons report to the page.
    page.clickButton(131);
    EXPECT_EQ(page.reports.back(), (std::pair<int, Notify>{131, Notify::Clicked}));

    RecordingDialog panel(tpl::samplePathsPage::templateId);
    // Without a control id the panel sits directly in the dialog, so its top of 2 is kept: there
    // are no tabs to clear at that level.
    ASSERT_TRUE(panel.create(d));
    panel.moveWindow(0, 2);
    panel.resizeWindow(200, 80);
    // Moving sets the corner and resizing keeps it: 0 + 200 and 2 + 80 give the right and bottom
    // edges.
    EXPECT_EQ(panel.windowRect(), (ui::Rect{0, 2, 200, 82}));
    d.resizeWindow(600, 400);
    EXPECT_EQ(d.clientWidth(), 600);
    EXPECT_FALSE(panel.create(d));  // it has its window already
    // The panel is local to the action, so its window is taken down before the object goes.
    panel.destroy();
    EXPECT_FALSE(panel.hasWindow());
  });
  EXPECT_FALSE(page.hasWindow());  // it went with the dialog's window
  EXPECT_EQ(page.itemText(130), "");
}

TEST(Dialog, BuildsInsideAWidgetThatIsNoDialog) {
  struct Counting : ui::Dialog {
    Counting() : ui::Dialog(tpl::samplePathsPage::templateId) {}
    bool onInitDialog() override {
      ++initialised;
      return true;
    }
    int initialised = 0;
  } hint;
  // Declared after hint and so destroyed before it: the view deletes its child widget while the
  // dialog object still exists.
  QWidget view;
  QWidget* widget = hint.createIn(&view);
  ASSERT_TRUE(widget);
  EXPECT_EQ(widget->parentWidget(), &view);
  EXPECT_TRUE(widget->isHidden());
  EXPECT_EQ(hint.initialised, 1);
  EXPECT_EQ(hint.itemText(141), "Add...");
  EXPECT_EQ(hint.createIn(&view), nullptr);  // it has its window already
  // The refused second call didn't run onInitDialog again.
  EXPECT_EQ(hint.initialised, 1);
  EXPECT_EQ(ui::Dialog(4242).createIn(&view), nullptr);
}

TEST(DialogDeathTest, AnIdThatTheTemplateLacksStopsATestBuild) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QWidget view;
  ui::Dialog page(tpl::samplePathsPage::templateId);
  ASSERT_TRUE(page.createIn(&view));
  // The statement runs in a child process that repeats the case up to this point, so the page here
  // stays usable for the next checks. The message has to name both the template and the id asked
  // for.
  EXPECT_DEATH(page.itemText(9999), "ui: template 9004 has no control 9999");
  EXPECT_DEATH(page.setChecked(4242, true), "ui: template 9004 has no control 4242");
  EXPECT_FALSE(page.hasControl(9999));
  // Without a window every id reads as empty, as before.
  ui::Dialog windowless(tpl::samplePathsPage::templateId);
  EXPECT_EQ(windowless.itemText(9999), "");
}

TEST(Dialog, MissingTemplatesAndEndsDuringInitialisation) {
  ui::Dialog missing(4242);
  // No template has this id, so doModal() returns -1 without opening a window.
  EXPECT_EQ(missing.doModal(), -1);
  RecordingDialog parent;
  EXPECT_FALSE(missing.create(parent));  // the parent has no window

  struct EndsAtOnce : ui::Dialog {
    EndsAtOnce() : ui::Dialog(tpl::sampleDialog::templateId) {}
    bool onInitDialog() override {
      // Ending inside onInitDialog makes doModal() return 7 without entering the modal loop, so no
      // scripted answer is needed.
      endDialog(7);
      return true;
    }
  } quick;
  ui::testing::ScriptedUi script;
  EXPECT_EQ(quick.doModal(), 7);
  EXPECT_TRUE(script->records().empty());  // it never ran
}

TEST(Dialog, TopLevelFrameStaysOnTheScreen) {
  RecordingDialog dialog;
  runSample(dialog, [](RecordingDialog& d) {
    // A position that fits on the screen is taken as it is.
    d.moveFrame(30, 40);
    EXPECT_EQ(d.frameX(), 30);
    EXPECT_EQ(d.frameY(), 40);
    d.moveFrame(100000, -500);
    QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() is the last column inside, left + width - 1, so the edge to compare with is
    // one further.
    EXPECT_LE(d.frameX() + d.windowRect().width(), screen.right() + 1);
    EXPECT_EQ(d.frameY(), screen.top());
  });
}

}  // namespace

namespace {

// A tree, a multi-line edit and a button, for the tree items, the edit's double clicks and the
// tool window.
const ui::ControlRow treeRows[] = {
    {1, ui::ControlKind::TreeView, "", 5, 5, 120, 60},
    {2, ui::ControlKind::Edit, "", 5, 70, 120, 40, ui::style::MultiLine | ui::style::ReadOnly},
};
const ui::DialogTemplate treeTemplate{77003, "Tree", 130, 115, treeRows};

// The registry keeps the list it is given, so the lists live as long as the program.
class TreeDialogs : public ::testing::Test {
 protected:
  TreeDialogs() : saved_(ui::installedTemplates()) {
    // The sample is looked up while the former list is still installed, and it is listed because
    // the tool window case needs it for the owner. Being static, the array is filled once and used
    // again by later fixtures.
    static const ui::DialogTemplate* const mine[] = {&treeTemplate, ui::findTemplate(tpl::sampleDialog::templateId)};
    ui::installTemplates(mine);
  }
  ~TreeDialogs() override { ui::installTemplates(saved_); }

 private:
  // A view and not a copy: the former list has to stay alive elsewhere until the destructor
  // installs it again.
  std::span<const ui::DialogTemplate* const> saved_;
};

TEST_F(TreeDialogs, TreeItemsKeepTheirHandlesTextsAndStatesAndReportDoubleClicks) {
  RecordingDialog dialog(treeTemplate.id);
  runSample(dialog, [&](RecordingDialog& d) {
    // The parent -1 stands for the root. The call returns a handle, which later calls use to name
    // the item.
    const int top = d.insertTreeItem(1, -1, "CalcTest", ui::ItemState::Bad);
    const int passed = d.insertTreeItem(1, top, "adds()", ui::ItemState::Good);
    const int failed = d.insertTreeItem(1, top, "fails()", ui::ItemState::Bad);
    const int output = d.insertTreeItem(1, passed, "printed");
    // An unknown parent gives -1 and adds nothing, so the count further down is 4: the items of
    // all levels, not only the top one.
    EXPECT_EQ(d.insertTreeItem(1, 99, "no parent"), -1);
    EXPECT_EQ(d.treeChildren(1, -1), std::vector<int>{top});
    EXPECT_EQ(d.treeChildren(1, top), (std::vector<int>{passed, failed}));
    EXPECT_EQ(d.treeChildren(1, passed), std::vector<int>{output});
    EXPECT_EQ(d.treeItemText(1, failed), "fails()");
    EXPECT_EQ(d.treeItemState(1, passed), ui::ItemState::Good);
    EXPECT_EQ(d.treeItemState(1, output), ui::ItemState::Plain);
    EXPECT_EQ(d.count(1), 4);
    // The program's choice reports nothing; the user's double click reports it, chosen.
    d.selectTreeItem(1, passed);
    EXPECT_EQ(d.treeSelection(1), passed);
    EXPECT_TRUE(d.reports.empty());
    d.doubleClickTreeItem(1, failed);
    EXPECT_EQ(d.treeSelection(1), failed);
    EXPECT_EQ(d.reports.back(), std::make_pair(1, Notify::DoubleClicked));

    // A double click on a line of the edit puts the caret on it and reports.
    d.setItemText(2, "first\nsecond\nthird");
    // Lines count from 0, so 1 is "second".
    d.doubleClickLine(2, 1);
    EXPECT_EQ(d.caretLine(2), 1);
    EXPECT_EQ(d.reports.back(), std::make_pair(2, Notify::DoubleClicked));
    d.resetContent(1);
    EXPECT_EQ(d.count(1), 0);
    // The selected item went with the content, so the selection reads -1 and not the old handle.
    EXPECT_EQ(d.treeSelection(1), -1);
  });
}

// A tool window stands above its owner, hidden until shown; closing it goes to onCancel and
// leaves it to the dialog whether it hides.
TEST_F(TreeDialogs, AToolWindowStaysAboveItsOwnerAndClosesThroughOnCancel) {
  struct Tool : RecordingDialog {
    Tool() : RecordingDialog(treeTemplate.id) {}
    // Doesn't call the base class, so the window is hidden but still exists, and the dialog can be
    // shown again.
    void onCancel() override {
      ++cancels;
      showWindow(false);
    }
    int cancels = 0;
  } tool;
  RecordingDialog owner;
  runSample(owner, [&](RecordingDialog& o) {
    ASSERT_TRUE(tool.createTool(o));
    EXPECT_FALSE(tool.createTool(o));
    QWidget* window = widgetOf(tool, 1)->window();
    EXPECT_TRUE(window->windowFlags() & Qt::Tool);
    // Any control of the owner would do here: window() climbs from it to the top-level window,
    // which has to be the tool's parent.
    EXPECT_EQ(window->parentWidget(), widgetOf(o, tpl::sampleDialog::name)->window());
    EXPECT_EQ(tool.caption(), "Tree");
    EXPECT_FALSE(tool.isWindowVisible());
    tool.showWindow(true);
    EXPECT_TRUE(tool.isWindowVisible());
    // Stands for the user closing the window; onCancel runs before close() returns, so its effects
    // can be checked at once.
    window->close();
    EXPECT_EQ(tool.cancels, 1);
    EXPECT_FALSE(tool.isWindowVisible());
    EXPECT_TRUE(tool.hasWindow());
  });
}

}  // namespace
