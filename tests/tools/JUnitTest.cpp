/*
 * Checks how the program prepares a JUnit run without starting javac or java. Source text is first
 * judged to hold tests or not, then the JUnit jar is chosen and joined to javac's class path, and
 * last the launcher's command is built from settings and a request. Settings are local objects
 * here, but the class path also depends on the process's CLASSPATH variable.
 */
#include "tools/JUnit.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/process/CommandLine.h"
#include "settings/Settings.h"
#include "support/ScopedVariable.h"
#include "support/TestEnv.h"
#include "tools/TestRun.h"

namespace {

// Matching respects word ends: a tab may follow "import" and a line break may end "@Test", while
// "reimport" is no import. Either the import or the annotation is enough.
TEST(JUnitTest, TestClassesAreTheSourcesThatImportJunitOrUseTest) {
  const struct {
    const char* text;
    bool test;
  } cases[] = {
      {"import org.junit.jupiter.api.Test;\nclass A {}", true},
      {"import static org.junit.jupiter.api.Assertions.*;\nclass A {}", true},
      {"import\torg.junit.Assert;", true},  // JUnit 4
      {"class A { @Test void t() {} }", true},
      {"class A { @org.junit.jupiter.api.Test void t() {} }", true},
      {"class A { @Test\n void t() {} }", true},
      // Names that only begin alike are other annotations and imports.
      {"class A { @Tested void t() {} }", false},
      {"import org.junitx.Other;\nclass A {}", false},
      {"reimport org.junit.X;", false},
      {"import org.example.junit.X;\nclass A {}", false},
      {"class Plain { void t() {} }", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(JUnit::isTestSource(c.text), c.test) << c.text;
  // A file that does not exist counts as no test source.
  EXPECT_FALSE(JUnit::isTestFile(testenv::root() / "missing.java"));
}

TEST(JUnitTest, TheJarIsTheSettingsElseDebiansAndGoesLastOnJavacsClassPath) {
  Settings settings;
  settings.JUNIT_JAR = "/opt/junit.jar";
  EXPECT_EQ(JUnit::jar(settings), "/opt/junit.jar");
  // Java takes a class from the first entry that has it, so with the jar last the caller's own
  // entries win.
  EXPECT_EQ(JUnit::javacClasspath("/p:lib", settings), "/p:lib:/opt/junit.jar");
  settings.JUNIT_JAR.clear();
  // The expected value follows the machine: without Debian's jar an empty setting gives an empty
  // path.
  EXPECT_EQ(JUnit::jar(settings), std::filesystem::exists(JUnit::debianJar) ? JUnit::debianJar : "");
  // Without a class path javac would take CLASSPATH, else ".".
  {
    const testenv::ScopedVariable classpath("CLASSPATH", "/env/classes");
    EXPECT_EQ(JUnit::withJar("", "/j.jar"), "/env/classes:/j.jar");
  }
  unsetenv("CLASSPATH");
  // An explicit class path replaces javac's default, so the current folder has to be written out
  // as ".".
  EXPECT_EQ(JUnit::withJar("", "/j.jar"), ".:/j.jar");
}

// The launcher's command: the java page's options first, never a class path of java's own, then
// the jar, the tests' class path and selectors, and the fixed options.
TEST(JUnitTest, LauncherCommandLine) {
  Settings settings;
  settings.JAVA_XMX = "256m";
  settings.CP_FROM_ENV_NEVER = 1;
  TestRun::Request request;
  request.classpath = "/work/my classes:/lib/a.jar";
  request.classes = {"demo.CalcTest"};
  request.methods = {"demo.P#squares(int, java.lang.String)"};
  const std::vector<std::string> entries = TestRun::entries(settings, "/usr/share/java/j.jar", request, "/tmp/r");
  // Drops the program's own path, which differs between machines, and the blank after it; the
  // blank put in front makes the first word empty. Joining and splitting again shows that
  // "/work/my classes" and the selector's "int, java.lang.String" each survive as part of one
  // word.
  const std::vector<std::string> words =
      proc::CommandLine::split(" " + proc::CommandLine::join(entries).substr(entries.front().size() + 1));
  // Order matters: java reads options before -jar itself and hands whatever follows the jar to the
  // launcher.
  const std::vector<std::string> expected{"",
                                          "-Xmx256m",
                                          "-jar",
                                          "/usr/share/java/j.jar",
                                          "--class-path",
                                          "/work/my classes:/lib/a.jar",
                                          "--select-class",
                                          "demo.CalcTest",
                                          "--select-method",
                                          "demo.P#squares(int, java.lang.String)",
                                          "--details=none",
                                          "--disable-banner",
                                          "--reports-dir",
                                          "/tmp/r",
                                          "--config=junit.platform.output.capture.stdout=true",
                                          "--config=junit.platform.output.capture.stderr=true"};
  EXPECT_EQ(words, expected);
}

}  // namespace
