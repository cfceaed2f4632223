#include <gtest/gtest.h>

#include "platform/shell/SpecialFolder.h"
#include "support/TestEnv.h"

TEST(SpecialFolder, DesktopComesFromTheUsersFoldersFile) {
  // GLib reads user-dirs.dirs on its first question, so this case writes it first.
  testenv::writeFile(testenv::root() / "home/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Arbeitsfläche\"\n");
  EXPECT_EQ(shell::specialFolderPath(shell::SpecialFolder::Desktop), (testenv::root() / "home/Arbeitsfläche").string());
}

TEST(SpecialFolder, StartMenuIsTheUsersApplicationsFolder) {
  EXPECT_EQ(shell::specialFolderPath(shell::SpecialFolder::StartMenu),
            (testenv::root() / "home/.local/share/applications").string());
}
