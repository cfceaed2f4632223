/*
 * Checks what SourceCheck makes of a source before javac gets it: the list of files to compile, a
 * split into one file per type, or a Compiler::CannotCompileE with the reasons. The check is built
 * on a FileForSubprocess and run() puts the file names into its arguments. Split files live as
 * long as the check, so tests that read them do it inside its scope. The fixture turns off a
 * static warning flag for the duration of a test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "SourceFiles.h"
#include "javasrc/Compiler.h"
#include "javasrc/SourceCheck.h"
#include "support/TestEnv.h"
#include "tools/FileForSubprocess.h"

namespace fs = std::filesystem;

namespace {

// The files for javac, joined with blanks, or the check's message with the folder shown as DIR/.
std::string outcome(const fs::path& path) {
  FileForSubprocess source(path.string());
  // An argument from before the run; no expected list contains it, so a check that merely added
  // its files would show.
  source.appendArgument("stale");
  try {
    SourceCheck check(source);
    check.run();
  } catch (const Compiler::CannotCompileE& error) {
    std::string message = error.message();
    std::string folder = path.parent_path().string() + "/";
    // One message can name the folder several times, as when two split files are in the way, so
    // the search repeats until none is left.
    for (std::string::size_type at; (at = message.find(folder)) != std::string::npos;)
      message.replace(at, folder.size(), "DIR/");
    return "error: " + message;
  }
  std::string files;
  // The check has gone out of scope by now and its split files with it; what is listed here is the
  // names alone.
  for (int i = 0; i < source.argumentCount(); ++i) files += (i ? " " : "") + source.argument(i);
  return files;
}

std::string outcome(const std::string& text, const std::string& name) {
  return outcome(sourcefiles::write(text, name));
}

// Every split in these tests goes ahead without the warning; the dialog's own tests run with widgets.
struct SourceCheckTest : ::testing::Test {
  // The flag is static and shared by the whole program. The fixture is built anew for each test,
  // so the pair of constructor and destructor switches it off and sets it back to true even when a
  // test fails.
  SourceCheckTest() { SourceCheck::portabilityWarning = false; }
  ~SourceCheckTest() override { SourceCheck::portabilityWarning = true; }
};

const char test4[] =
    "\nJavac requires a class/interface with the attribute 'public' to have the same name as the source file.";

// One public type with the file's name leaves the source as it is. Two public types, neither named
// after the file, split it: Two.java becomes A.java and B.java. Without a public type, and with no
// type named after the file, the list is empty.
TEST_F(SourceCheckTest, NamesTheFilesForJavac) {
  struct Case {
    const char* name;
    const char* text;
    const char* files;
  } cases[] = {
      {"Foo.java", "public class Foo {}\nclass Util {}", "Foo.java"},
      {"Foo.java", "class A {}\nclass B {}", ""},
      {"Box.java", "public class Box<T> { T t; }", "Box.java"},
      {"Pair.java", "public final class Pair <K, V extends Comparable<V>> implements Cloneable {}", "Pair.java"},
      {"E.java", "package p;\nimport java.util.List;\npublic enum E { A, B; void f() {} }", "E.java"},
      {"R.java", "public record R(int x, String y) implements Cloneable { R { } }", "R.java"},
      {"Ann.java", "public @interface Ann { String value() default \"}\"; }", "Ann.java"},
      {"S.java", "@SuppressWarnings({\"unchecked\"}) public class S { Object o = S.class; }", "S.java"},
      // An open body at the end is javac's to report.
      {"Open.java", "public class Open { void f() {", "Open.java"},
      {"Two.java", "public class A {}\npublic interface B {}", "A.java B.java"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome(c.text, c.name), c.files) << c.text;
}

TEST_F(SourceCheckTest, ReportsWhatJavacWouldRefuseOrCannotBeSplit) {
  struct Case {
    const char* name;
    const char* text;
    std::string message;
  } cases[] = {
      {"Foo.java", "public class Bar {}", std::string("Foo.java :\n") + test4},
      // File names compare exactly, as the file system does.
      {"foo.java", "public class Foo {}", std::string("foo.java :\n") + test4},
      {"Foo.java", "class Foo {}\ninterface Foo {}",
       "Foo.java :\n\nMultiple classesInterfaces have the same name as the source file."},
      {"Foo.java", "public class Foo {}\npublic class Bar {}",
       "Foo.java :\n\nNaming conflict:\n\nThe source file contains multiple public classes/interfaces.\n"
       "In this case, Orvane has to split the source file into multiple files,\n"
       "each containing only one class or interface and having the same name as its class.\n"
       "The name of your source file is the same as the name of a class or interface.\n"
       "It is therefore not possible to create a single class file with this name.\n\nRename the source file!"},
      {"T.java", "public class A {}\nclass A {}\npublic class B {}",
       "T.java :\nThere is more than one class/interface A.\n"},
      {"T.java", "package p;\nimport q.*;\n",
       "T.java :\nThere is neither a class nor an interface definition in the source file.\nIs it really a source "
       "file?"},
      {"T.java", "int x;\nclass A {}",
       "T.java :\nLine 1 doesn't seem to make sense.\nThe input file may not be in text format. "
       "There is neither a class nor an interface definition in the source file.\nIs it really a source file?"},
      {"T.java", "class A {}\n;\nclass B {}",
       "T.java :\nLine 2 doesn't seem to make sense.\nPossibly unbalanced { and }.\n\n;"},
      // The second quote opens another constant: reading goes on after each report.
      {"T.java", "class A { char c = 'ab';\n}",
       "T.java :\nLine 1: Invalid character constant.\nLine 1: Invalid character constant.\n"},
      {"T.java", "class A {}\n}\n", "Line 2: Too many }\nCan't process file DIR/T.java"},
      {"My File.java", "public class Other {}", std::string("\"My File.java\" :\n") + test4},
  };
  // The prefix keeps a refusal apart from a list of files, so neither can pass for the other.
  for (const Case& c : cases) EXPECT_EQ(outcome(c.text, c.name), "error: " + c.message) << c.text;
}

TEST_F(SourceCheckTest, ABinaryFileIsNoSource) {
  // The length is given because the text contains zero bytes, at the first of which a plain C
  // string would end. The literal is in two pieces because E is a hex digit and would otherwise
  // become part of the escape `\x7f`.
  std::string bytes(
      "\x7f"
      "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0>\0\x01\0\0\0",
      24);
  EXPECT_EQ(outcome(bytes, "Prog.java"),
            "error: Prog.java :\nLine 1 doesn't seem to make sense.\nThe input file may not be in text format. "
            "There is neither a class nor an interface definition in the source file.\nIs it really a source file?");
}

// The path goes straight to the check, since the other overload would create the file. The folder
// exists, the source in it does not.
TEST_F(SourceCheckTest, AMissingSourceCannotBeProcessed) {
  fs::path missing = testenv::freshFolder("src") / "Gone.java";
  EXPECT_EQ(outcome(missing), "error: No such file or directory\nCan't process file DIR/Gone.java");
}

// Comments go, but text that looks like one inside a string stays, and so does the annotation in
// front of a type.
TEST_F(SourceCheckTest, SplitFilesCarryPackageImportsAndTheTypeWithoutComments) {
  fs::path path = sourcefiles::write(
      "package p.q;\n"
      "import java.util.List;\n"
      "/* about A */\n"
      "public class A<T> { // note\n"
      "  String s = \"/* kept */ }\";\n"
      "}\n"
      "import java.io.*;\n"
      "@Deprecated public interface B extends java.io.Serializable { void f(); }\n",
      "Both.java");
  fs::path folder = path.parent_path();
  FileForSubprocess source(path.string());
  {
    // This scope decides how long the split files exist: leaving it removes them, and the source
    // stays.
    SourceCheck check(source);
    check.run();
    EXPECT_TRUE(check.splits());
    // Stops here on a wrong count, before the arguments are read by index.
    ASSERT_EQ(source.argumentCount(), 2);
    EXPECT_EQ(source.argument(0), "A.java");
    EXPECT_EQ(source.argument(1), "B.java");
    EXPECT_EQ(testenv::readFile(folder / "A.java"),
              "package p.q;\nimport java.util.List;\n\npublic class A<T> { \n  String s = \"/* kept */ }\";\n}");
    // The import text is all the imports up to the type, the later one included; empty lines
    // keep the type at its line of the source.
    EXPECT_EQ(testenv::readFile(folder / "B.java"),
              "package p.q;\nimport java.util.List;\nimport java.io.*;\n\n\n\n\n@Deprecated public interface B extends "
              "java.io.Serializable { void f(); }");
  }
  EXPECT_FALSE(fs::exists(folder / "A.java"));
  EXPECT_FALSE(fs::exists(folder / "B.java"));
  EXPECT_TRUE(fs::exists(path));
}

// Every name that is taken is reported in one go, not just the first. The refusal also leaves no
// A.java, although that name was free.
TEST_F(SourceCheckTest, AFileOfASplitTypesNameSurvivesAndIsNamed) {
  fs::path path = sourcefiles::write("public class A {}\npublic class B {}\npublic class C {}\n", "Many.java");
  fs::path folder = path.parent_path();
  const std::string mine = "// my own B\r\nclass B { int keep; }\n\0tail";
  testenv::writeFile(folder / "B.java", mine);
  // The link points to nothing, so a test that follows links would call the name free. It must
  // count as taken, or writing C.java would go through the link.
  fs::create_symlink("nowhere", folder / "C.java");
  EXPECT_EQ(outcome(path),
            "error: Many.java :\n"
            "\nThe file DIR/B.java already exists.\n"
            "Orvane has to split the source file into files named after its classes and interfaces,\n"
            "and it does not overwrite a file of yours.\nRename or move that file!"
            "\nThe file DIR/C.java already exists.\n"
            "Orvane has to split the source file into files named after its classes and interfaces,\n"
            "and it does not overwrite a file of yours.\nRename or move that file!");
  EXPECT_EQ(testenv::readFile(folder / "B.java"), mine);
  // Reads the link itself, which shows that it was neither replaced nor followed.
  EXPECT_EQ(fs::read_symlink(folder / "C.java"), "nowhere");
  EXPECT_FALSE(fs::exists(folder / "A.java"));
}

TEST_F(SourceCheckTest, AFailedCheckLeavesNoSplitFileBehind) {
  // The second pass finds the duplicate after it has written A.java.
  fs::path path = sourcefiles::write("public class A {}\npublic class B {}\nclass A {}\n", "Dup.java");
  EXPECT_EQ(outcome(path), "error: Dup.java :\nThere is more than one class/interface A.\n");
  // Counts the entries of the folder: the one that remains is Dup.java.
  EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()), 1);
}

}  // namespace
