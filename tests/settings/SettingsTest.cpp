/*
 * Checks how a Settings object writes its catalogue to a file, reads it back and resets itself,
 * and how it works out values such as the effective classpath. The fixture points ORVANE_CFGDIR at
 * a fresh folder, and the tests there either compare the text of Orvanedefault.CFG or load it into
 * a second Settings object, so that a value can only have come through the file. The
 * SettingsDerived tests do without that folder and go through tables of inputs and expected
 * results.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/sys/Environment.h"
#include "settings/Settings.h"
#include "support/FreshConfiguration.h"
#include "support/TestEnv.h"
#include "util/AtomicFile.h"
#include "util/ProgramIdentity.h"

namespace fs = std::filesystem;

namespace {

// Points the configuration folder at a fresh folder for one test.
class SettingsFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testenv::freshFolder("cfg");
    sys::setEnv("ORVANE_CFGDIR", folder.string());
  }
  void TearDown() override { sys::unsetEnv("ORVANE_CFGDIR"); }
  fs::path file() const { return folder / "Orvanedefault.CFG"; }

  fs::path folder;
};

TEST_F(SettingsFiles, FreshSettingsWriteTheCatalogueAndReadItBackCleanly) {
  Settings fresh;
  EXPECT_EQ(fresh.configurationFile(), file().string());
  fresh.writeConfiguration();
  EXPECT_EQ(testenv::readFile(file()), testenv::freshConfiguration());

  Settings other;
  // Both values are moved away from their defaults, so the read has to restore them; otherwise an
  // object that read nothing would pass as well.
  other.JAVAC_DEBUG = 0;
  other.HELPFILE.clear();
  EXPECT_TRUE(other.readConfiguration().clean());
  EXPECT_EQ(other.JAVAC_DEBUG, 1);
  EXPECT_EQ(other.ORVANE_VERSION, "Orvane V4.7a");
  // A second write must give the same text, so a value lost or altered by the read would show here
  // even if it isn't checked by name.
  other.writeConfiguration();
  EXPECT_EQ(testenv::readFile(file()), testenv::freshConfiguration());
}

TEST_F(SettingsFiles, AFileWithoutANewerRowReadsItsDefault) {
  // A configuration written before the setting existed: the fresh one without its row.
  for (const char* row : {"JAVAC_KEEP_READY  ON\n", "JAVAC_IMPLICIT_PROCESSORS  OFF\n", "JAVAC_MESSAGE_LIST  ON\n",
                          "EDITOR_LINE_ARGUMENTS \n"}) {
    std::string older = testenv::freshConfiguration();
    // If the row were spelt differently, find() would give npos and erase() would throw; this
    // stops with a plain failure instead.
    ASSERT_NE(older.find(row), std::string::npos);
    older.erase(older.find(row), std::string(row).size());
    testenv::writeFile(file(), older);
    Settings settings;
    // The four values are set against their defaults so that resetAll() has to bring them back
    // before the read. For JAVAC_KEEP_READY, 0 becomes 1 on reset, and the file without its row
    // leaves that 1 alone; the other three come from their rows in the file.
    settings.JAVAC_KEEP_READY = 0;
    settings.JAVAC_IMPLICIT_PROCESSORS = 1;
    settings.JAVAC_MESSAGE_LIST = 0;
    settings.EDITOR_LINE_ARGUMENTS = "x";
    settings.resetAll();
    EXPECT_FALSE(settings.readConfiguration().hasProblems());
    EXPECT_EQ(settings.JAVAC_KEEP_READY, 1) << row;
    EXPECT_EQ(settings.JAVAC_IMPLICIT_PROCESSORS, 0) << row;
    EXPECT_EQ(settings.JAVAC_MESSAGE_LIST, 1) << row;
    EXPECT_EQ(settings.EDITOR_LINE_ARGUMENTS, "") << row;
  }
}

TEST_F(SettingsFiles, ConfigurationFolderIsCreatedOnFirstWrite) {
  // Neither "a" nor "b" exists yet, so the write has to create the whole chain of folders and not
  // just the last one.
  fs::path nested = folder / "a" / "b";
  sys::setEnv("ORVANE_CFGDIR", nested.string());
  Settings settings;
  settings.writeConfiguration();
  EXPECT_TRUE(fs::is_regular_file(nested / "Orvanedefault.CFG"));
}

TEST_F(SettingsFiles, EveryValueSurvivesAWriteAndARead) {
  Settings settings;
  settings.EDITOR_NOTEPAD = 1;
  settings.PANEL_LAYOUT.set(PanelLayout::Flat);
  settings.CLASSPATH = "/lib/a.jar:/lib/b.jar";
  settings.JAVAC_TARGET_SPEC = "1.6";
  // In this text form a doubled ] stands for one ], and the semicolon after it still separates.
  // The entry at index 1 is therefore "/p/b]", as checked after the read.
  settings.RECENT_PROJECTS.fromString("/p/a.jdp;/p/b]];c.jdp");
  settings.FILEVIEW_TAB = 2;
  settings.FILEVIEW_SOURCE.setPath("/src/Hello.java");
  settings.FUNCTIONKEYS.fromString("a!b!c!d!e!f!g!h");
  settings.WINDOW_POSITION.fromString("120;80");
  settings.JDOC_TAG.fromString("todo:a:To do");
  settings.JDOC_NONAVBAR = 1;
  settings.JAVA_XFUTURE = 1;  // a stored ON stays ON, although a fresh configuration has it OFF
  // Blanks, a semicolon, a dollar sign and brackets must come back character for character; the
  // value is plain text to the file format.
  settings.JAVA_PROPERTY = "-Dx=$(rm -rf ~); y";
  settings.writeConfiguration();

  Settings back;
  EXPECT_TRUE(back.readConfiguration().clean());
  EXPECT_EQ(back.EDITOR_NOTEPAD, 1);
  EXPECT_EQ(back.PANEL_LAYOUT.code(), PanelLayout::Flat);
  EXPECT_EQ(back.CLASSPATH, "/lib/a.jar:/lib/b.jar");
  EXPECT_EQ(back.JAVAC_TARGET_SPEC, "1.6");
  EXPECT_EQ(back.RECENT_PROJECTS.get(1), "/p/b]");
  EXPECT_EQ(back.FILEVIEW_TAB, 2);
  EXPECT_EQ(back.FILEVIEW_SOURCE.name().path(), "/src/Hello.java");
  // The folder follows from the path, up to and including its last slash.
  EXPECT_EQ(back.FILEVIEW_SOURCE.defaultFolder(), "/src/");
  EXPECT_EQ(back.FUNCTIONKEYS.toString(), "a!b!c!d!e!f!g!h");
  EXPECT_EQ(back.WINDOW_POSITION.toString(), "120;80");
  EXPECT_EQ(back.JDOC_TAG.toString(), "todo:a:To do");
  EXPECT_EQ(back.JDOC_NONAVBAR, 1);
  EXPECT_EQ(back.JAVA_XFUTURE, 1);
  EXPECT_EQ(back.JAVA_PROPERTY, "-Dx=$(rm -rf ~); y");
}

TEST_F(SettingsFiles, ResetAllGivesTheDefaultsAndLeavesVersionAndFileViewAlone) {
  Settings settings;
  EXPECT_EQ(settings.JAR_OPEN_AS_ZIP, 1);  // its row default is off
  settings.JAR_OPEN_AS_ZIP = 0;
  settings.JAVAC_DEBUG = 0;
  settings.JAVAC_MY_JDKVERSION = "1.5";
  settings.PANEL_LAYOUT.set(PanelLayout::Horizontal);
  settings.WINDOW_POSITION.fromString("1;2");
  settings.LAST_PROJECT_FILE = "/p.jdp";
  settings.FILEVIEW_TAB = 2;
  settings.HELPFILE = "/elsewhere.htm";
  settings.PERSONAL_TEMPLATES.fromString("t");
  settings.FUNCTIONKEYS.fromString("a!b!c!d!e!f!g!h");
  settings.JDOC_USE = 1;
  settings.ORVANE_VERSION = "old";
  settings.FILEVIEW_CLASS.setPath("/c/A.class");
  settings.resetAll();
  // On again, although the row default is off, so resetAll() can't merely copy the row defaults.
  EXPECT_EQ(settings.JAR_OPEN_AS_ZIP, 1);
  EXPECT_EQ(settings.JAVAC_DEBUG, 1);
  EXPECT_EQ(settings.JAVAC_MY_JDKVERSION, "Pre-1.4");
  EXPECT_EQ(settings.PANEL_LAYOUT.code(), PanelLayout::Vertical);
  // A reset position is undefined, which is not the same as a position of 0;0.
  EXPECT_FALSE(settings.WINDOW_POSITION.defined());
  EXPECT_EQ(settings.LAST_PROJECT_FILE, "");
  // The selected tab is reset, while FILEVIEW_CLASS, checked at the end, keeps its path.
  EXPECT_EQ(settings.FILEVIEW_TAB, 0);
  EXPECT_EQ(settings.HELPFILE, ProgramIdentity::programFolder() + "usersguide.htm");
  EXPECT_EQ(settings.PERSONAL_TEMPLATES.count(), 0);
  EXPECT_EQ(settings.FUNCTIONKEYS.toString(), FunctionKeys::defaultText);
  EXPECT_EQ(settings.JDOC_USE, 0);
  EXPECT_EQ(settings.ORVANE_VERSION, "old");
  EXPECT_EQ(settings.FILEVIEW_CLASS.name().path(), "/c/A.class");
}

TEST_F(SettingsFiles, ResetJavadocResetsOnlyTheJavadocRows) {
  Settings settings;
  settings.JDOC_AUTHOR = 1;
  settings.JDOC_TAG.fromString("a");
  settings.JDOC_DESTINATION = "/doc";
  // The default is 1, so the 0 still found after the reset proves that rows outside Javadoc were
  // not touched.
  settings.JAVAC_DEBUG = 0;
  settings.resetJavadoc();
  EXPECT_EQ(settings.JDOC_AUTHOR, 0);
  EXPECT_EQ(settings.JDOC_TAG.count(), 0);
  EXPECT_EQ(settings.JDOC_DESTINATION, "");
  EXPECT_EQ(settings.JAVAC_DEBUG, 0);
}

TEST_F(SettingsFiles, CatalogueHasItsRowsInOrderWithPagesAndGroups) {
  Settings settings;
  int count = 0;
  // The table carries no length, so the walk ends at the End row, which isn't counted. Adding a
  // row to the catalogue means raising Settings::rowCount with it.
  for (const TagEntry* row = settings.catalogue(); row->kind != ValueKind::End; ++row) ++count;
  EXPECT_EQ(count, Settings::rowCount);
  const TagEntry* rows = settings.catalogue();
  EXPECT_STREQ(rows[0].tag, "EDITOR=NOTEPAD");
  // Rows by tag, so that the order is asserted where it matters and not by counting.
  auto index = [&](const char* tag) {
    for (int i = 0; i < count; ++i)
      if (std::string(rows[i].tag) == tag) return i;
    // An unknown tag fails the test but still gives index 0, so the checks that follow read an
    // existing row and don't run outside the table.
    ADD_FAILURE() << tag << " is not in the catalogue";
    return 0;
  };
  const int debug = index("JAVAC_DEBUG");
  // Rows hold addresses of members, so comparing pointers proves that the row is tied to this very
  // object and to the right member.
  EXPECT_EQ(rows[debug].number, &settings.JAVAC_DEBUG);
  // The page id and control id together lead from a control to its row. The page tests use the
  // same numbers, so a change here has to be made there too.
  EXPECT_EQ(rows[debug].pageId, 145);
  EXPECT_EQ(rows[debug].controlId, 1026);
  const int destination = index("JAVAC_DESTINATION");
  EXPECT_EQ(rows[destination].text, &settings.JAVAC_DESTINATION);
  EXPECT_EQ(rows[destination].controlId, 1040);
  const int keepReady = index("JAVAC_KEEP_READY");
  // Together with the two order checks further down this fixes a run of four: with JAVAC_JOPTION
  // at n, JAVAC_KEEP_READY is n + 1, JAVAC_IMPLICIT_PROCESSORS n + 2 and JAVAC_MESSAGE_LIST n + 3.
  EXPECT_EQ(keepReady, index("JAVAC_JOPTION") + 1);
  EXPECT_EQ(rows[keepReady].number, &settings.JAVAC_KEEP_READY);
  EXPECT_EQ(rows[keepReady].controlId, 1272);
  EXPECT_EQ(rows[keepReady].dialogId, 148);
  const int implicitProcessors = index("JAVAC_IMPLICIT_PROCESSORS");
  EXPECT_EQ(implicitProcessors, keepReady + 1);
  EXPECT_EQ(rows[implicitProcessors].number, &settings.JAVAC_IMPLICIT_PROCESSORS);
  EXPECT_EQ(rows[implicitProcessors].controlId, 1273);
  EXPECT_EQ(rows[implicitProcessors].dialogId, 148);
  EXPECT_EQ(rows[index("JDB_LAUNCH")].pageId, 173);
  EXPECT_EQ(rows[index("FUNCTIONKEYS")].object, &settings.FUNCTIONKEYS);
  EXPECT_EQ(rows[index("FUNCTIONKEYS")].dialogId, 148);
  EXPECT_EQ(rows[index("JDOC_LOCALE")].dialogId, 150);
  const int junitJar = index("JUNIT_JAR");
  EXPECT_EQ(junitJar, index("EXTDIRS") + 1);
  EXPECT_EQ(rows[junitJar].text, &settings.JUNIT_JAR);
  EXPECT_EQ(rows[junitJar].pageId, 184);
  const int messageList = index("JAVAC_MESSAGE_LIST");
  EXPECT_EQ(messageList, implicitProcessors + 1);
  EXPECT_EQ(rows[messageList].number, &settings.JAVAC_MESSAGE_LIST);
  EXPECT_EQ(rows[messageList].dialogId, 148);
  // Right after JAVAC_TARGET_SPEC and JAVA_VERBOSE, on the javac page.
  const int target = index("JAVAC_TARGET_SPEC");
  const char* const afterTarget[] = {"JAVAC_RELEASE", "JAVAC_ENCODING", "JAVAC_OTHER_OPTIONS"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(index(afterTarget[i]), target + 1 + i);
    EXPECT_EQ(rows[target + 1 + i].pageId, 145);
    EXPECT_EQ(rows[target + 1 + i].dialogId, 148);
  }
  const int preview = index("JAVA_ENABLE_PREVIEW");
  EXPECT_EQ(preview, index("JAVA_VERBOSE") + 1);
  EXPECT_EQ(rows[preview].number, &settings.JAVA_ENABLE_PREVIEW);
  EXPECT_EQ(rows[preview].pageId, 145);
  EXPECT_EQ(rows[preview].defaultNumber, 0);
}

TEST_F(SettingsFiles, MissingFilesLeaveTheValuesAndReportNotOpened) {
  // The program folder of the test binary holds no default file.
  ASSERT_FALSE(fs::exists(ProgramIdentity::programFolder() + "Orvanedefault.CFG"));
  Settings settings;
  settings.CLASSPATH = "kept";
  // Compared with the whole flag set, so NotOpened has to be the only flag raised.
  EXPECT_EQ(settings.readConfiguration().flags(), ReadStatus::NotOpened);
  EXPECT_EQ(settings.CLASSPATH, "kept");
}

TEST_F(SettingsFiles, SaveKeepsTheHelpFileOfTheConfigurationFile) {
  testenv::writeFile(file(), "HELPFILE  /stored/usersguide.htm\n");
  Settings settings;
  // Saving looks into the stored file first: its HELPFILE wins over this object's own, is written
  // out again and is also taken into this object, as the two checks below show.
  settings.saveConfiguration();
  Settings back;
  back.readConfiguration();
  EXPECT_EQ(back.HELPFILE, "/stored/usersguide.htm");
  EXPECT_EQ(settings.HELPFILE, "/stored/usersguide.htm");

  // A stored file that reads with any flag keeps this object's own HELPFILE.
  testenv::writeFile(file(), "HELPFILE  /stored/usersguide.htm\nUNKNOWN_TAG\n");
  settings.HELPFILE = "/mine.htm";
  settings.saveConfiguration();
  back.readConfiguration();
  EXPECT_EQ(back.HELPFILE, "/mine.htm");
}

TEST_F(SettingsFiles, SaveIntoAGivenFileLeavesTheActiveOneAlone) {
  Settings settings;
  settings.CLASSPATH = "/project/lib";
  fs::path project = folder / "p.jdp";
  {
    // The inner scope ends the AtomicFile before the project file is read back.
    AtomicFile out(project.string());
    settings.saveConfiguration(out);
    // The caller may add rows of its own after the settings, so saveConfiguration(out) must leave
    // the stream open and the commit to the caller.
    std::fputs("PROJECT_ROW  x\n", out.stream());
    out.commit();
  }
  EXPECT_FALSE(fs::exists(file()));
  std::string text = testenv::readFile(project);
  // The leading line break ties the match to the start of a line, so a longer tag that ends in
  // CLASSPATH can't satisfy it.
  EXPECT_NE(text.find("\nCLASSPATH  /project/lib\n"), std::string::npos);
  EXPECT_NE(text.find("\nORVANE_VERSION  Orvane V4.7a\n"), std::string::npos);
  // "PROJECT_ROW  x" and its line break make 15 characters, so this row has to be the very end of
  // the file.
  EXPECT_EQ(text.substr(text.size() - 15), "PROJECT_ROW  x\n");
}

TEST(SettingsDerived, EffectiveClasspath) {
  // CP_FROM_ENV_ALWAYS wins: with both flags on and no classpath the result is empty, not ".".
  // With only CP_FROM_ENV_NEVER on, an empty classpath becomes "."; otherwise the classpath is
  // returned as it stands.
  struct Case {
    std::int32_t always, never;
    const char* classpath;
    const char* result;
  } cases[] = {{1, 0, "/a", ""},   {1, 1, "", ""},  {0, 0, "", ""},
               {0, 0, "/a", "/a"}, {0, 1, "", "."}, {0, 1, "/a", "/a"}};
  // One object serves all cases, because each case sets all three fields that the result depends
  // on.
  Settings settings;
  for (const Case& c : cases) {
    settings.CP_FROM_ENV_ALWAYS = c.always;
    settings.CP_FROM_ENV_NEVER = c.never;
    settings.CLASSPATH = c.classpath;
    EXPECT_EQ(settings.effectiveClasspath(), c.result) << c.always << c.never << c.classpath;
  }
}

TEST(SettingsDerived, AssertionOptions) {
  // Blanks, commas and semicolons separate the names, and empty pieces are dropped, so " ,; ;, "
  // gives nothing. Each name gets the prefix in front and a blank behind. A name is cut where
  // ".class" begins, whatever its case and even in mid-word: "C.Class" gives C, and "x.classy"
  // gives x.
  struct Case {
    const char* list;
    const char* result;
  } cases[] = {
      {"", ""},         {"a, b;;C.Class", "-ea:a -ea:b -ea:C "}, {"  pkg...  ", "-ea:pkg... "}, {" ,; ;, ", ""},
      {",a", "-ea:a "}, {"x.classy y", "-ea:x -ea:y "},          {"A.class", "-ea:A "},
  };
  for (const Case& c : cases) EXPECT_EQ(Settings::assertionOptions(c.list, "-ea:"), c.result) << c.list;
}

TEST(SettingsDerived, EditorIsJar) {
  // Only the last extension of the file name counts, in either case: "/opt/a.exe.jar" is a jar,
  // "/opt/a.jar.exe.com" is not. A folder called x.jar doesn't make the editor inside it one, and
  // an empty target gives false.
  struct Case {
    const char* target;
    bool jar;
  } cases[] = {{"/usr/bin/editor.exe", false},
               {"/opt/tool.jar", true},
               {"/opt/Tool.JAR", true},
               {"/usr/bin/editor", false},
               {"", false},
               {"/x.jar/editor", false},
               {"/opt/a.exe.jar", true},
               {"tool.jar", true},
               {"/opt/a.jar.exe.com", false}};
  Settings settings;
  for (const Case& c : cases) {
    settings.EDITOR_TARGET = c.target;
    EXPECT_EQ(settings.editorIsJar(), c.jar) << c.target;
  }
}

}  // namespace
