#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/RegisteredProgram.h"
#include "authoring/ShortcutDlg.h"
#include "fixtures/shell/StandInApps.h"
#include "platform/shell/ExecLine.h"
#include "platform/shell/FileTypeRegistration.h"
#include "platform/shell/SpecialFolder.h"
#include "platform/sys/Executable.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/JdkToolsPageIds.h"
#include "settings/JdkToolsPage.h"
#include "settings/Settings.h"
#include "support/DesktopEntryFile.h"
#include "support/TestEnv.h"
#include "util/ProgramIdentity.h"

namespace fs = std::filesystem;
using Words = std::vector<std::string>;

namespace {

fs::path applications() { return shell::specialFolderPath(shell::SpecialFolder::StartMenu); }

// A valid entry of Orvane's own, shown in menus, that opens the file it is given.
void expectOrvaneEntry(const fs::path& entry) {
  testenv::expectValidEntry(entry);
  EXPECT_EQ(testenv::entryKey(entry, "Name"), "Orvane");
  EXPECT_EQ(testenv::entryKey(entry, "Comment"), "<none>");  // it would repeat the name
  EXPECT_EQ(testenv::entryKey(entry, "Categories"), "Development;IDE;");
  EXPECT_EQ(testenv::entryKey(entry, "MimeType"), std::string(ProgramIdentity::projectMimeType) + ";");
  EXPECT_EQ(testenv::entryKey(entry, "NoDisplay"), "<none>");
  EXPECT_EQ(shell::splitExecLine(testenv::entryKey(entry, "Exec")), (Words{sys::launcherPath(), "%f"}));
}

class ShortcutToOrvaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    theSettings().resetAll();
    fs::remove_all(applications());
    fs::remove_all(shell::specialFolderPath(shell::SpecialFolder::Desktop));
    fs::remove(testenv::root() / "home/.config/mimeapps.list");
  }

  // Opens the settings page "JDK tools" and clicks the button there.
  void clickOnPage(int button) {
    JdkToolsPage page(nullptr);
    script->onDialog(tpl::jdkToolsPage::templateId, [&](ui::Dialog&) {
      page.clickButton(button);
      page.endDialog(ui::IdCancel);
    });
    page.doModal();
  }
  static void registerProjectFiles() {
    std::string error;
    ASSERT_TRUE(shell::registerFileType(RegisteredProgram::projectFileType(), error)) << error;
  }
  // What a fresh process says opens .jdp files: GIO in this one rereads its data only now and then.
  static std::string jdpDefault() {
    std::string output;
    EXPECT_EQ(testenv::run({"xdg-mime", "query", "default", ProgramIdentity::projectMimeType}, &output), 0);
    while (!output.empty() && output.back() == '\n') output.pop_back();
    return output;
  }
  // The entries below the applications folder that menus show under the name Orvane.
  static int shownOrvaneEntries() {
    int count = 0;
    for (const auto& file : fs::recursive_directory_iterator(applications()))
      if (file.path().extension() == ".desktop" && testenv::entryKey(file.path(), "Name") == "Orvane" &&
          testenv::entryKey(file.path(), "NoDisplay") != "true")
        ++count;
    return count;
  }

  ui::testing::ScriptedUi script;
};

TEST_F(ShortcutToOrvaneTest, OnDesktopWritesOrvanesEntryThere) {
  clickOnPage(tpl::jdkToolsPage::onDesktop);
  expectOrvaneEntry(fs::path(shell::specialFolderPath(shell::SpecialFolder::Desktop)) / "orvane.desktop");
  EXPECT_TRUE(script->messages().empty()) << script->messages().front();
}

TEST_F(ShortcutToOrvaneTest, InStartmenuWritesOrvanesEntryInTheChosenFolder) {
  const fs::path chosen = applications() / "Programming";
  fs::create_directories(chosen);
  script->answerFolder(chosen.string());
  clickOnPage(tpl::jdkToolsPage::inStartmenu);
  EXPECT_EQ(script->texts(ui::testing::Record::Kind::FolderPicker), (Words{applications().string()}));
  expectOrvaneEntry(chosen / "orvane.desktop");
  EXPECT_TRUE(script->messages().empty()) << script->messages().front();
}

// A new user has no applications folder yet: the picker starts in it all the same. Cancelled,
// it writes nothing.
TEST_F(ShortcutToOrvaneTest, TheStartmenuPickerOfANewUser) {
  ASSERT_FALSE(fs::exists(applications()));
  script->answerFolder("");
  clickOnPage(tpl::jdkToolsPage::inStartmenu);
  EXPECT_EQ(script->texts(ui::testing::Record::Kind::FolderPicker), (Words{applications().string()}));
  EXPECT_TRUE(fs::is_directory(applications()));
  EXPECT_TRUE(fs::is_empty(applications()));
  EXPECT_TRUE(script->messages().empty());
}

// The .jdp registration and the shortcut to Orvane share one desktop id: in either order the
// menus show Orvane once and a .jdp opens with that entry.
TEST_F(ShortcutToOrvaneTest, RegistrationAndShortcutInEitherOrder) {
  const fs::path entry = applications() / "orvane.desktop";
  const std::function<void()> shortcut = [] {
    ShortcutDlg(sys::launcherPath(), "Orvane", "Orvane").createShortcutInSpecialFolder(shell::SpecialFolder::StartMenu);
  };
  const std::function<void()> registration = registerProjectFiles;
  struct Order {
    const char* what;
    std::function<void()> first, second;
    bool replaces;  // the shortcut asks to replace the registration's hidden entry
  };
  for (const Order& order : {Order{"shortcut first", shortcut, registration, false},
                             Order{"registration first", registration, shortcut, true}}) {
    SCOPED_TRACE(order.what);
    SetUp();
    if (order.replaces) script->answerYes();
    order.first();
    order.second();
    expectOrvaneEntry(entry);
    EXPECT_EQ(shownOrvaneEntries(), 1);
    EXPECT_EQ(jdpDefault(), ProgramIdentity::desktopId);
    EXPECT_EQ(script->texts(ui::testing::Record::Kind::Question).size(), order.replaces ? 1u : 0u);
    EXPECT_TRUE(script->messages().empty()) << script->messages().front();
    script->clear();
  }
}

}  // namespace
