/*
 * Checks how settings become words on the command lines of javac, java, javadoc, appletviewer and
 * jar. One table names a setting, the builder of a tool's words and the option expected before the
 * value; a second lists awkward values, and the main test tries every pair. Each round resets the
 * global settings, stores the value and only then calls the builder, which reads the settings as
 * they are at that moment. Further tests cover lists of tag items, values that must be refused,
 * and option text that is split into several words.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "javasrc/Compiler.h"
#include "platform/process/CommandLine.h"
#include "settings/JavadocDlg.h"
#include "settings/SettingForms.h"
#include "support/ToolPanelCase.h"
#include "tools/JarArguments.h"
#include "tools/JavaOptions.h"

using Words = std::vector<std::string>;
using Form = SettingForms::Form;

namespace {

// The words a tool gets from a builder's entries, as the child's command line gives them.
Words wordsOf(const std::vector<std::string>& entries) {
  // Joining and splitting again resolves the quoting, so the tests compare the words a child
  // process would receive. "program" fills the place of the program name, which is removed again
  // below.
  Words words = proc::CommandLine::split("program " + proc::CommandLine::join(entries));
  words.erase(words.begin());
  return words;
}

using Builder = std::function<Words()>;

Words javac() { return wordsOf(Compiler::argumentList(theSettings(), std::nullopt)); }
Words java() { return wordsOf(JavaOptions::entries(theSettings(), JavaOptions::javaRun(theSettings()))); }
Words javadoc() {
  // Built anew on each call, after the caller has changed the settings.
  JavadocDlg dialog("");
  return wordsOf(ToolPanel::javadocEntries(dialog));
}
Words appletviewer() { return wordsOf(ToolPanel::appletviewerEntries(FileForSubprocess("/w/a.html"), false)); }
Words jar() {
  JarDlg::Result result;
  result.operation = JarDlg::Create;
  result.allFiles = true;
  result.archive = theSettings().LAST_JAR_ARCHIVE;
  // The entries begin with "jar", the option letters and the archive. Writing "-f" over the
  // letters lets the main test find the archive as the word after an option, as with the other
  // tools.
  Words words = wordsOf(JarArguments::entries(result, ""));
  // The archive stands after "jar" and the option letters.
  words[1] = "-f";
  return words;
}

struct Passing {
  const char* tool;
  Builder words;
  const char* tag;
  // A joined option carries its own separator where it has one, as in "-Xrunhprof:".
  const char* option;  // the value follows it as a word of its own, or joined to it
  bool joined;
  Form form;
};

// A tag may stand in several rows, since tools pass the same setting differently: BOOTPATH follows
// "-bootclasspath" as a separate word for javac but is joined to "-Xbootclasspath:" for java.
const Passing passings[] = {
    {"javac", javac, "JAVAC_DESTINATION", "-d", false, Form::Path},
    {"javac", javac, "SOURCEPATH", "-sourcepath", false, Form::Path},
    {"javac", javac, "CLASSPATH", "-classpath", false, Form::Path},
    {"javac", javac, "BOOTPATH", "-bootclasspath", false, Form::Path},
    {"javac", javac, "EXTDIRS", "-extdirs", false, Form::Path},
    {"javac", javac, "JAVAC_TARGET_SPEC", "-target", false, Form::Value},
    {"javac", javac, "JAVAC_SOURCEOPTION", "-source", false, Form::Value},
    {"java", java, "CLASSPATH", "-classpath", false, Form::Path},
    {"java", java, "BOOTPATH", "-Xbootclasspath:", true, Form::Path},
    {"java", java, "JAVA_XMX", "-Xmx", true, Form::Value},
    {"java", java, "JAVA_XRUNHPROF", "-Xrunhprof:", true, Form::Value},
    {"javadoc", javadoc, "JDOC_DESTINATION", "-d", false, Form::Path},
    {"javadoc", javadoc, "JDOC_DOCLETPATH", "-docletpath", false, Form::Path},
    {"javadoc", javadoc, "JDOC_WINDOWTITLE", "-windowtitle", false, Form::Value},
    {"javadoc", javadoc, "JDOC_HEADER", "-header", false, Form::Value},
    {"javadoc", javadoc, "JDOC_ENCODING", "-encoding", false, Form::Value},
    {"javadoc", javadoc, "JDOC_DOCLETFILE", "-doclet", false, Form::Value},
    {"javadoc", javadoc, "JDOC_TAG", "-tag", false, Form::Value},
    {"javadoc", javadoc, "JDOC_TAGLET", "-taglet", false, Form::Value},
    {"javadoc", javadoc, "JAVAC_SOURCEOPTION", "-source", false, Form::Value},
    {"appletviewer", appletviewer, "APPLETV_ENCODING", "-encoding", false, Form::Value},
    {"jar", jar, "LAST_JAR_ARCHIVE", "-f", false, Form::Path},
};

struct ValueCase {
  const char* what;
  const char* value;
  const char* word;      // as a value
  // Differs from `word` only for the leading "-", where "./" keeps the tool from reading the path
  // as an option.
  const char* pathWord;  // as a path standing alone
} valueCases[] = {
    {"a blank", "a b", "a b", "a b"},
    {"a quote", R"(say "hi" x)", "say hi x", "say hi x"},
    {"a leading -", "-x y", "-x y", "./-x y"},
    {"a path list that the folder picker quoted", R"("/a b":/c)", "/a b:/c", "/a b:/c"},
    {"a value that hides an option", R"(17 "-J-javaagent:evil.jar")", "17 -J-javaagent:evil.jar",
     "17 -J-javaagent:evil.jar"},
};

class SettingFormsTest : public testenv::ToolPanelCase {};

TEST_F(SettingFormsTest, AValueOfOneMeaningIsOneWordAfterItsOption) {
  for (const Passing& p : passings) {
    EXPECT_EQ(SettingForms::form(p.tag), p.form) << p.tag;
    for (const ValueCase& c : valueCases) {
      theSettings().resetAll();
      // Comes after the reset, so that no value from an earlier round reaches the builder.
      theSettings().setValue(p.tag, c.value);
      // A joined path needs no "./", because the option's text already stands in front of it: java
      // gets "-Xbootclasspath:-x y", whereas javac gets "./-x y" after "-bootclasspath".
      const std::string expected = p.joined || p.form == Form::Value ? c.word : c.pathWord;
      const Words words = p.words();
      const std::string where = std::string(p.tool) + " " + p.tag + ", " + c.what;
      if (p.joined) {
        EXPECT_NE(std::find(words.begin(), words.end(), p.option + expected), words.end()) << where;
        continue;
      }
      auto option = std::find(words.begin(), words.end(), p.option);
      // Both assertions guard the read of option[1], which would run past the end if the option
      // were missing or the last word.
      ASSERT_NE(option, words.end()) << where;
      ASSERT_NE(option + 1, words.end()) << where;
      // The quotes go but the blank stays inside the word: 17 "-J-javaagent:evil.jar" arrives as
      // the single word 17 -J-javaagent:evil.jar.
      EXPECT_EQ(option[1], expected) << where;
      // Nothing of the value spills into another word.
      EXPECT_EQ(std::count_if(words.begin(), words.end(),
                              [](const std::string& w) { return w.find("evil") != std::string::npos; }),
                std::string(c.value).find("evil") == std::string::npos ? 0 : 1)
          << where;
    }
  }
  theSettings().resetAll();
}

// A header in double quotes loses them, as a shell would take them; each item is one word.
TEST_F(SettingFormsTest, EachTagItemIsOneValue) {
  // The ";" separates the items, and each one is passed with a "-tag" of its own.
  theSettings().JDOC_TAG.fromString(R"(todo:a:"To do:";fixme:a:"Fix -J-x")");
  const Words words = javadoc();
  auto first = std::find(words.begin(), words.end(), "-tag");
  ASSERT_NE(first, words.end());
  // Four words are two options with their values. The "-J-x" inside the second item stays part of
  // that item's word.
  EXPECT_EQ(Words(first, first + 4), (Words{"-tag", "todo:a:To do:", "-tag", "fixme:a:Fix -J-x"}));
}

// A word that stands alone and that a tool takes for its own option or a file of arguments is
// refused with a message naming the setting; option text stands as the user typed it.
TEST_F(SettingFormsTest, AValueThatAToolWouldReadAsItsOwnOptionIsRefused) {
  // The values reach for an option in different ways: a leading "-J", a leading "@", a "-J" behind
  // a quote, and an option placed after a harmless first word in a list.
  struct {
    const char* tag;
    const char* value;
    Builder words;
  } refused[] = {
      {"JAVAC_TARGET_SPEC", "-J-javaagent:evil.jar", javac},
      {"JAVAC_SOURCEOPTION", "@evil.txt", javac},
      {"JDOC_WINDOWTITLE", R"("-J-XX:OnOutOfMemoryError=touch x")", javadoc},
      {"JDOC_TAG", "@args", javadoc},
      {"JDOC_PACKAGELIST", "demo -doclet Evil", javadoc},
      {"JDOC_LINKOFFLINE", "http://x @list", javadoc},
  };
  for (const auto& r : refused) {
    theSettings().resetAll();
    theSettings().setValue(r.tag, r.value);
    try {
      r.words();
      // Reached only when the builder returns normally instead of throwing.
      ADD_FAILURE() << r.tag << " passed";
    } catch (const Orvaneexception& error) {
      EXPECT_NE(error.message().find(r.tag), std::string::npos) << error.message();
    }
  }
  theSettings().resetAll();
  // A path gets "./" instead, which names the same file.
  theSettings().SOURCEPATH = "@evil.txt";
  // Option text is split like a command line, so this gives two words, and the quotes only hold "a
  // b" together.
  theSettings().JAVAC_JOPTION = "-J-Xmx64m -J-Dx=\"a b\"";
  theSettings().JDOC_PACKAGELIST = "demo demo.util";
  // std::search finds `run` only as neighbouring words in the same order, so an option is matched
  // together with its value.
  auto holds = [](const Words& words, const Words& run) {
    return std::search(words.begin(), words.end(), run.begin(), run.end()) != words.end();
  };
  const Words compiled = javac();
  EXPECT_TRUE(holds(compiled, {"-sourcepath", "./@evil.txt"}));
  EXPECT_TRUE(holds(compiled, {"-J-Xmx64m", "-J-Dx=a b"}));
  EXPECT_TRUE(holds(javadoc(), {"demo", "demo.util"}));
  theSettings().resetAll();
}

TEST(SettingForms, OptionTextIsTheUsersOwnOptions) {
  // The comparison covers the order of the tags as well as their names.
  EXPECT_EQ(SettingForms::optionTextTags(),
            (Words{"JAVAC_OTHER_OPTIONS", "JAVAC_JOPTION", "JAVA_PROPERTY", "APPLETV_J_OPTION", "JDOC_JOPTION",
                   "JDOC_DOCLETOPTIONS", "EDITOR_LINE_ARGUMENTS"}));
}

}  // namespace
