#pragma once
#include <optional>
#include <string>
#include <string_view>

class Settings;

// Where JUnit is and which sources are its tests: the JUnit Platform console launcher that runs
// them, and the light look at a source's text that tells a test class.
class JUnit {
 public:
  // What Debian's junit5 package installs.
  static constexpr const char* debianJar = "/usr/share/java/junit-platform-console-standalone.jar";
  static constexpr const char* jarToolTip =
      "The JUnit Platform console launcher (junit-platform-console-standalone.jar); empty: the one Debian's junit5 "
      "package installs";
  static constexpr const char* notFoundMessage =
      "JUnit was not found. Install Debian's junit5 package, or set the JUnit jar on the Paths page.";

  // JUNIT_JAR, or Debian's launcher when the setting is empty; empty when that one is missing.
  static std::string jar(const Settings& settings);
  // Whether a source imports from org.junit or uses @Test.
  static bool isTestSource(std::string_view text);
  // The same for a file; false when it cannot be read.
  static bool isTestFile(const std::string& path);
  // A class path with the jar after its entries. An empty class path is what javac takes
  // without one: CLASSPATH from the environment, else ".".
  static std::string withJar(const std::string& classpath, const std::string& jar);
  // The class path of a javac run that compiles test classes: the class path with the jar of
  // the settings after it; none when there is no jar.
  static std::optional<std::string> javacClasspath(const std::string& classpath, const Settings& settings);

  static constexpr const char* noTestClassesMessage = "No test classes in this project (classes with @Test methods).";
  static constexpr const char* noTestClassMessage = "This source is no test class (a class with @Test methods).";
};
