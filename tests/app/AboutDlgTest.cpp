#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "app/AboutDlg.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/AboutIds.h"

namespace fs = std::filesystem;

namespace {

QWidget* control(ui::Dialog& dialog, int id) { return ui::Dialog::Window::of(dialog)->control(id); }

// Runs the About box and acts on it while it is open.
void withAboutBox(const std::function<void(AboutDlg&)>& act) {
  ui::testing::ScriptedUi script;
  AboutDlg about;
  // The handler is registered before doModal because it runs during that call, and its endDialog
  // lets the call return.
  script->onDialog(about.templateId(), [&](ui::Dialog&) {
    act(about);
    about.endDialog(ui::IdOk);
  });
  about.doModal();
  EXPECT_TRUE(script->unanswered().empty());
  EXPECT_EQ(script->messages(), std::vector<std::string>{});
}

}  // namespace

TEST(AboutDlgTest, ShowsTheVersionAndAttachesBothLinks) {
  withAboutBox([](AboutDlg& about) {
    EXPECT_EQ(about.caption(), "About Orvane");
    EXPECT_EQ(about.itemText(tpl::about::version), "Orvane V4.7a");
    EXPECT_TRUE(about.link().isAttached());
    EXPECT_TRUE(about.mirror().isAttached());
    EXPECT_EQ(about.link().link(), about.itemText(tpl::about::link));
    // rfind limited to position 0 can match only at the very start, so 0 means the address begins
    // with the scheme.
    EXPECT_EQ(about.mirror().link().rfind("https://", 0), 0u);
  });
}

TEST(AboutDlgTest, ALinkTurnsRedUnderTheMouseAndBlueAgainBesideIt) {
  withAboutBox([](AboutDlg& about) {
    QWidget* link = control(about, tpl::about::link);
    QWidget* ok = control(about, ui::IdOk);
    EXPECT_FALSE(about.isLinkHot(tpl::about::link));
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)));
    // sendEvent delivers at once, so the hot state can be checked on the next line without
    // waiting.
    QApplication::sendEvent(link, &enter);
    EXPECT_TRUE(about.isLinkHot(tpl::about::link));
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(link, &leave);
    QTest::mouseMove(ok);
    EXPECT_FALSE(about.isLinkHot(tpl::about::link));
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  });
}

TEST(AboutDlgTest, ClickingALinkOpensItWithTheProgramForHtmFiles) {
  fs::path out = testenv::freshFolder("browser") / "args";
  standin::installDefaults({{"orvane-test-browser.desktop",
                             shell::joinExecWords({standin::recorder(), out.string()}) + " %u", "text/html"}});
  // Copied out of the box, which is gone by the time the recording is compared.
  std::string mirror;
  withAboutBox([&](AboutDlg& about) {
    mirror = about.mirror().link();
    // Beside the link nothing opens.
    QWidget* link = control(about, tpl::about::mirror);
    // The event goes to the link's widget although its x lies 5 pixels past the right edge, so
    // only a test of the position can turn it down.
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(link->width() + 5, 2));
    QTest::mouseClick(control(about, tpl::about::version), Qt::LeftButton);
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, QPoint(3, link->height() / 2));
  });
  ASSERT_TRUE(standin::waitForFile(out));
  EXPECT_EQ(standin::lines(out), std::vector<std::string>{mirror});
}
