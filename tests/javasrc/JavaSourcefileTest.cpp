/*
 * Analyses small Java texts and compares what was recorded with expected strings. A text goes to a
 * file in a fresh temporary folder, a JavaSourcefile is built on that path, analyse() fills its
 * model, and sourcefiles::describe() flattens the model into one line. Failures arrive as
 * Compiler::CannotCompileE with the path in the message in most cases, so the helpers mask it or
 * the tests rebuild it. Later tests go beyond the scan: the choice of the main class, the
 * remembered file time, repeated analysis and assignment.
 */
#include <gtest/gtest.h>

#include "SourceFiles.h"
#include "javasrc/ClassDefinition.h"
#include "javasrc/Compiler.h"
#include "javasrc/JavaSourcefile.h"
#include "support/TestEnv.h"

namespace {

// The outcome as plain values, so that it stays usable after the JavaSourcefile and its types are
// gone.
struct Analysis {
  std::string types;
  bool stoppedEarly = false;
};

// The early stop is a flag rather than an exception: a caller that looks at the types alone can't
// tell a short file from one whose scan gave up.
Analysis analyse(const std::string& text) {
  JavaSourcefile file(Filespec(sourcefiles::write(text).string()), Orvanefile::NoMode);
  file.analyse();
  return {sourcefiles::describe(file), file.stoppedEarly()};
}

// The message of the analysis's failure, with the file's path shown as PATH.
std::string failure(const std::string& text) {
  std::filesystem::path path = sourcefiles::write(text);
  JavaSourcefile file(Filespec(path.string()), Orvanefile::NoMode);
  try {
    file.analyse();
  } catch (const Compiler::CannotCompileE& error) {
    std::string message = error.message();
    std::string::size_type at = message.find(path.string());
    if (at != std::string::npos) message.replace(at, path.string().size(), "PATH");
    return message;
  }
  // No expected message equals this text, so an analysis that wrongly succeeds fails the
  // comparison instead of passing unnoticed.
  return "no failure";
}

// A main counts when it is public, static and void in whatever order, has a body and belongs
// directly to a top-level class; its parameters don't matter. So `main()` counts, while an int
// main, one ending in a semicolon and one in a nested class don't. Of `extends B extends C` the
// first name alone is kept. The braces of array initialisers, static blocks and inner statements
// must balance out, or the main behind them would be missed.
TEST(JavaSourcefile, RecordsTopLevelTypesWithTheirSupertypesAndMains) {
  struct Case {
    const char* text;
    const char* types;
  } cases[] = {
      {"public class A extends B implements C, D {}", "public class A : B | C, D"},
      {"interface I extends J, K { void f(); }", "interface I : J, K"},
      {"class A extends B extends C {}", "class A : B | "},
      {"package a.b.c;\nimport x.y;\nfinal class A {} abstract class B {}", "package a.b.c; class A; class B"},
      {"class M { static public void main(String[] a) {} }", "class M main 1"},
      {"class M { public static void main() {} }", "class M main 1"},
      {"class M { public static int main(String[] a) {} public void main(String[] a) {} }", "class M"},
      {"class M { public static void main(String[] a); }", "class M"},
      {"class O { static class N { public static void main(String[] a) {} } void f() { class L {} } }", "class O"},
      {"class O { int[] v = {1, 2}; static { x(); } public static void main(String[] a) { if (b) { } } }",
       "class O main 1"},
      {"interface I { public static void main(String[] a) {} }", "interface I"},
      // Comments and literals hide what they hold.
      {"/* class X {} */ class A { String s = \"}\"; char c = '{'; // }\n }", "class A"},
      {"package p;\r\npublic class A {\r\n  public static void main(String[] a) {\r\n  }\r\n}\r\n",
       "package p; public class A main 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(analyse(c.text).types, c.types) << c.text;
}

// The words inside angle brackets must not be taken for clauses of the type itself. In `class S<T
// extends A & B> implements X<T[]>` the inner extends gives no superclass, so the account is
// "class S :  | X" with nothing before the bar. A parameter list on the next line, or after a
// blank as in `R <T>`, is dropped as well.
TEST(JavaSourcefile, GenericNamesDropTheirTypeParameters) {
  struct Case {
    const char* text;
    const char* types;
  } cases[] = {
      {"class Box<T> {}", "class Box"},
      {"public class Pair<K, V> { public static void main(String[] a) {} }", "public class Pair main 1"},
      {"class Node<T extends Comparable<T>> extends Base {}", "class Node : Base | "},
      {"class M<K, V> extends AbstractMap<K, V> implements Map<K, V>, Cloneable {}",
       "class M : AbstractMap | Map, Cloneable"},
      {"interface I<T> extends J<T>, K<? extends T> {}", "interface I : J, K"},
      {"class S<T extends A & B> implements X<T[]> {}", "class S :  | X"},
      {"public abstract class P\n    <T extends Q> implements R <T> {}", "public class P :  | R"},
  };
  for (const Case& c : cases) EXPECT_EQ(analyse(c.text).types, c.types) << c.text;
}

// Enums and records are recorded as classes and can have a main; annotation types are recorded as
// interfaces. The trailing `class After` shows that the body before it ended at the right brace,
// even with a constant body or a default value inside. Braces in annotation arguments, as in
// `@B({1, 2})`, must not be taken for the start of a type's body.
TEST(JavaSourcefile, EnumsRecordsAndAnnotationTypesAreTypes) {
  struct Case {
    const char* text;
    const char* types;
  } cases[] = {
      {"public enum Color implements I { RED, GREEN; public static void main(String[] a) {} }",
       "public class Color :  | I main 1"},
      {"enum E { A { int f() { return 1; } }, B } class After {}", "class E; class After"},
      {"record P(int x, List<? extends Foo> y) implements Comparable<P> { P { } public static void main(String[] a) {} "
       "}",
       "class P :  | Comparable main 1"},
      {"public @interface X { int v() default 1; } class After {}", "public interface X; class After"},
      {"@SuppressWarnings({\"unchecked\"}) public class Foo {}", "public class Foo"},
      {"@Target({TYPE, METHOD}) @Retention(RUNTIME) public @interface X {}", "public interface X"},
      {"@A(b = @B({1, 2})) record R(@C({3}) int x) {}", "class R"},
  };
  for (const Case& c : cases) EXPECT_EQ(analyse(c.text).types, c.types) << c.text;
}

// If an octal escape or a quote inside a text block ended its literal too soon, the rest of the
// class would be read as literal or code the wrong way round. The main after the literals, and
// class B after the text block, are found only when the scan is back in step.
TEST(JavaSourcefile, CharacterConstantsAndTextBlocksDoNotDerailTheScan) {
  EXPECT_EQ(
      analyse("class A { char a = '\\0', b = '\\033', c = '\\377'; public static void main(String[] x) {} }").types,
      "class A main 1");
  EXPECT_EQ(analyse("class A { String s = \"\"\"\n  { \"quoted\" } ; \"\" '\n  \"\"\"; "
                    "public static void main(String[] x) {} }\nclass B {}")
                .types,
            "class A main 1; class B");
}

// The block is no error: the analysis keeps class A, raises the flag and never gets to class B. A
// comment after the last type is not such a stop.
TEST(JavaSourcefile, StopsAtATopLevelBlockItCannotPlace) {
  Analysis analysis = analyse("class A {}\nmodule m { requires x; }\nclass B {}");
  EXPECT_EQ(analysis.types, "class A");
  EXPECT_TRUE(analysis.stoppedEarly);
  EXPECT_FALSE(analyse("class A {}\n// end\n").stoppedEarly);
}

// A missing brace is noticed at the end of the file and carries no line, while a surplus one and a
// bad character constant name theirs. The package redefinition has its own form, with the bare
// file name and no second line about the file.
TEST(JavaSourcefile, FailuresNameTheFile) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"class A { void f() { }", "Unexpected end of file: Missing }\nCan't process file PATH"},
      {"class A { int x;", "Unexpected end of file: Missing }\nCan't process file PATH"},
      {"interface I { void f();", "Unexpected end of file: Missing }\nCan't process file PATH"},
      {"class A {}\n}", "Line 2: Too many }\nCan't process file PATH"},
      {"class A {\n char c = 'ab'; }", "Line 2: Invalid character constant.\nCan't process file PATH"},
      {"package a;\npackage b;", "T.java line 2: Package redefinition"},
  };
  for (const Case& c : cases) EXPECT_EQ(failure(c.text), c.message) << c.text;
  EXPECT_EQ(failure("class A {\r\n}\r\n}\r\n"), "Line 3: Too many }\nCan't process file PATH");
}

// A path with a blank is quoted in the message. Types completed before the failure stay recorded:
// class A is there, the unfinished B is not.
TEST(JavaSourcefile, FailureQuotesAPathWithBlanksAndKeepsWhatWasRecorded) {
  std::filesystem::path path = testenv::freshFolder("with blank") / "T.java";
  testenv::writeFile(path, "class A {}\nclass B { ");
  JavaSourcefile file(Filespec(path.string()), Orvanefile::NoMode);
  // The query has a side effect: it answers false because no time is known yet, and it records the
  // current one, so the same question is answered with true right after.
  EXPECT_FALSE(file.isUnchanged());
  EXPECT_TRUE(file.isUnchanged());
  try {
    file.analyse();
    // Reached only when nothing was thrown; FAIL() also leaves the test function.
    FAIL();
  } catch (const Compiler::CannotCompileE& error) {
    EXPECT_EQ(error.message(), "Unexpected end of file: Missing }\nCan't process file \"" + path.string() + "\"");
  }
  EXPECT_EQ(sourcefiles::describe(file), "class A");
  // A failed analysis forgets the known time, so the file counts as changed again although nobody
  // touched it.
  EXPECT_FALSE(file.isUnchanged());
}

// The system's error text comes first and the path, having no blank, stays unquoted. A file that
// isn't there has no time to remember and so never counts as unchanged.
TEST(JavaSourcefile, MissingFileCannotBeProcessed) {
  JavaSourcefile file(Filespec("/nonexistent/T.java"), Orvanefile::NoMode);
  try {
    file.analyse();
    FAIL();
  } catch (const Compiler::CannotCompileE& error) {
    EXPECT_EQ(error.message(), "No such file or directory\nCan't process file /nonexistent/T.java");
  }
  EXPECT_FALSE(file.isUnchanged());
}

// The name is the package, a dot and the class, or the bare class without a package; no main at
// all gives an empty string, not an exception. A second main is an error whether it stands in
// another class or in the same one.
TEST(JavaSourcefile, MainClassIsQualifiedAndUnique) {
  auto mainOf = [](const std::string& text) {
    JavaSourcefile file(Filespec(sourcefiles::write(text).string()), Orvanefile::NoMode);
    file.analyse();
    return file.mainClass();
  };
  EXPECT_EQ(mainOf("package a.b; class Main { public static void main(String[] a) {} } class X {}"), "a.b.Main");
  EXPECT_EQ(mainOf("class X {} class Main { public static void main(String[] a) {} }"), "Main");
  EXPECT_EQ(mainOf("class X {}"), "");

  struct Case {
    const char* text;
    const char* named;
  } cases[] = {
      {"class A { public static void main(String[] a) {} } class B { public static void main(String[] a) {} }", "B"},
      {"class A {} class B { public static void main(String[] a) {} public static void main(int x) {} }", "B"},
  };
  for (const Case& c : cases) {
    std::filesystem::path path = sourcefiles::write(c.text);
    JavaSourcefile file(Filespec(path.string()), Orvanefile::NoMode);
    file.analyse();
    try {
      file.mainClass();
      // The message goes through the file's own path, so it is compared as a whole while `path` is
      // still at hand.
      FAIL() << c.text;
    } catch (const JavaSourcefile::MultiplePublicStaticVoidMainE& error) {
      EXPECT_EQ(error.message(),
                std::string("Class ") + c.named + "(File " + path.string() + ") has multiple main() methods.\n");
    }
  }
}

// A compact source file is one class named after the file, whose main the project finds; a module
// declaration declares no type.
TEST(JavaSourcefile, CompactSourcesAndModuleDeclarations) {
  // The class takes its name from the file, Hi.java giving Hi, and its main needs neither public
  // nor static. Types declared beside the loose methods follow it in the list. Without a main, as
  // in Tool.java, the class exists but the main class is empty.
  struct Case {
    const char* name;
    const char* text;
    const char* types;
    const char* mainClass;
  } cases[] = {
      {"Hi.java", "void main() {\n  IO.println(\"hi\");\n}\n", "class Hi main 1", "Hi"},
      {"Greet.java",
       "import java.util.List;\nString greeting = \"hi\";\nString greet(String who) { return greeting + who; }\n"
       "void main() { IO.println(greet(\"you\")); }\nclass Helper {}\n",
       "class Greet main 1; class Helper", "Greet"},
      {"Tool.java", "static void helper() throws Exception {}\n", "class Tool", ""},
      {"module-info.java", "open module app {\n  requires java.base;\n  exports app;\n}\n", "", ""},
  };
  for (const Case& c : cases) {
    JavaSourcefile file(Filespec(sourcefiles::write(c.text, c.name).string()), Orvanefile::NoMode);
    file.analyse();
    EXPECT_EQ(sourcefiles::describe(file), c.types) << c.name;
    EXPECT_EQ(file.mainClass(), c.mainClass) << c.name;
    // A module declaration that makes up the file ends normally, unlike the module block after a
    // class, which stops the scan.
    EXPECT_FALSE(file.stoppedEarly()) << c.name;
  }
}

// A call that finds a different time answers false and takes that time over, so the next one
// answers true. resetTime() forgets it without touching the file, and a removed file is reported
// as changed.
TEST(JavaSourcefile, KnownTimeFollowsTheFile) {
  std::filesystem::path path = sourcefiles::write("class A {}");
  testenv::backdate(path, 100);
  JavaSourcefile file(Filespec(path.string()), Orvanefile::NoMode);
  EXPECT_FALSE(file.isUnchanged());
  EXPECT_TRUE(file.isUnchanged());
  // Any difference counts, not just a later time than the known one.
  testenv::backdate(path, 50);
  EXPECT_FALSE(file.isUnchanged());
  EXPECT_TRUE(file.isUnchanged());
  file.resetTime();
  EXPECT_FALSE(file.isUnchanged());
  std::filesystem::remove(path);
  EXPECT_FALSE(file.isUnchanged());
}

// The second analysis must drop the types and the package of the first, or the account would still
// begin with "package a". clear() empties the list of types without reading the file.
TEST(JavaSourcefile, AnalysingAgainReplacesTheModel) {
  std::filesystem::path path = sourcefiles::write("package a; class A {} interface I {}");
  JavaSourcefile file(Filespec(path.string()), Orvanefile::NoMode);
  file.analyse();
  testenv::writeFile(path, "class B {}");
  file.analyse();
  EXPECT_EQ(sourcefiles::describe(file), "class B");
  EXPECT_EQ(file.classes().size(), 1u);
  EXPECT_TRUE(file.interfaces().empty());
  file.clear();
  EXPECT_TRUE(file.allTypes().empty());
}

// The copy lists the same classes and interfaces, but allTypes() is empty, so describe() would
// show no types for it. mainClass() still works on the copy, package included.
TEST(JavaSourcefile, AssignedCopyListsTheTypesWithoutOwningThem) {
  std::filesystem::path path =
      sourcefiles::write("package a; class Main { public static void main(String[] x) {} } interface I {}");
  JavaSourcefile file(Filespec(path.string()), Orvanefile::NoMode);
  file.analyse();
  // Records the time in the original first; the copy then answers true on its very first call
  // because the assignment carries the time along.
  file.isUnchanged();
  JavaSourcefile copy;
  copy = file;
  EXPECT_EQ(copy.name().path(), path.string());
  EXPECT_EQ(copy.classes(), file.classes());
  EXPECT_EQ(copy.interfaces(), file.interfaces());
  EXPECT_TRUE(copy.allTypes().empty());
  EXPECT_EQ(copy.mainClass(), "a.Main");
  EXPECT_TRUE(copy.isUnchanged());
}

}  // namespace
