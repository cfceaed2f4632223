/*
 * Checks that a source with two public classes is split only after a dialog has been answered.
 * Each test writes a source into a fresh folder, scripts the dialog's answer, and runs SourceCheck
 * on it. The result is read from the exception, from the number of files in the folder, and from
 * the static flag that switches the warning on. The script must be in place before the check runs,
 * because the dialog opens inside run().
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "javasrc/Compiler.h"
#include "javasrc/PortabilityWarningDlg.h"
#include "javasrc/SourceCheck.h"
#include "platform/ui/ScriptedInterface.h"
#include "resources/templates/PortabilityWarningIds.h"
#include "support/TestEnv.h"
#include "tools/FileForSubprocess.h"

namespace fs = std::filesystem;
using ui::testing::Record;

namespace {

struct PortabilityWarning : ::testing::Test {
  // The flag is static and outlives a test, so it is set on both sides: one test here leaves it
  // false.
  PortabilityWarning() { SourceCheck::portabilityWarning = true; }
  ~PortabilityWarning() override { SourceCheck::portabilityWarning = true; }

  fs::path source(const std::string& text, const std::string& name) {
    fs::path path = testenv::freshFolder("warn") / name;
    testenv::writeFile(path, text);
    return path;
  }
  // Counts the source itself too: 1 means nothing was written, 3 means two files were added.
  size_t filesBeside(const fs::path& path) {
    return std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator());
  }
  ui::testing::ScriptedUi script;
};

TEST_F(PortabilityWarning, CancelDeclinesTheSplitAndLeavesTheWarningOn) {
  fs::path path = source("public class A {}\npublic class B {}\n", "Two.java");
  script->onDialog(tpl::portabilityWarning::templateId, [](ui::Dialog& dialog) {
    EXPECT_EQ(dialog.caption(), "Java Portability Warning");
    EXPECT_FALSE(dialog.isChecked(tpl::portabilityWarning::dontDisplay));
    EXPECT_EQ(dialog.itemText(ui::IdOk), "Compile");
    // The box is checked before Cancel, so the flag staying true shows that the check mark counts
    // only together with Compile.
    dialog.clickButton(tpl::portabilityWarning::dontDisplay);
    dialog.clickButton(ui::IdCancel);
  });
  FileForSubprocess target(path.string());
  SourceCheck check(target);
  EXPECT_THROW(check.run(), Compiler::DontWantToSplitE);
  EXPECT_TRUE(SourceCheck::portabilityWarning);
  EXPECT_EQ(filesBeside(path), 1u);
  EXPECT_TRUE(script->messages().empty());
}

TEST_F(PortabilityWarning, CompileWithTheBoxCheckedSplitsAndSilencesItForTheRun) {
  fs::path path = source("public class A {}\npublic class B {}\n", "Two.java");
  script->onDialog(tpl::portabilityWarning::templateId, [](ui::Dialog& dialog) {
    // Three clicks go on, off, on: the box toggles and ends checked.
    dialog.clickButton(tpl::portabilityWarning::dontDisplay);
    dialog.clickButton(tpl::portabilityWarning::dontDisplay);
    dialog.clickButton(tpl::portabilityWarning::dontDisplay);
    dialog.clickButton(ui::IdOk);
  });
  // The second run finds the files of the first in the folder, and the count must still be 3.
  for (int run = 0; run < 2; ++run) {
    FileForSubprocess target(path.string());
    SourceCheck check(target);
    check.run();
    EXPECT_EQ(target.argumentCount(), 2);
    EXPECT_EQ(filesBeside(path), 3u);
  }
  EXPECT_FALSE(SourceCheck::portabilityWarning);
  // The second check asked nothing.
  EXPECT_EQ(script->texts(Record::Kind::Dialog), std::vector<std::string>{"132"});
  EXPECT_TRUE(script->unanswered().empty());
}

TEST_F(PortabilityWarning, ComesBeforeTheNamingConflict) {
  // Foo has the name of the source itself, unlike A and B in Two.java, and this brings out the
  // conflict.
  fs::path path = source("public class Foo {}\npublic class Bar {}\n", "Foo.java");
  script->onDialog(tpl::portabilityWarning::templateId, [](ui::Dialog& dialog) { dialog.clickButton(ui::IdOk); });
  FileForSubprocess target(path.string());
  SourceCheck check(target);
  try {
    check.run();
    // FAIL() returns from the test, so the checks after the handler are skipped.
    FAIL() << "no failure";
  } catch (const Compiler::CannotCompileE& error) {
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(error.message().rfind("Foo.java :\n\nNaming conflict:\n", 0), 0u) << error.message();
  }
  EXPECT_EQ(script->texts(Record::Kind::Dialog), std::vector<std::string>{"132"});
  // Compile was clicked without the box, so the warning stays on.
  EXPECT_TRUE(SourceCheck::portabilityWarning);
}

}  // namespace
