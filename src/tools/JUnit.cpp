/*
 * Tells from the text of a Java source whether it is a JUnit test, and puts the JUnit jar on a
 * class path. isTestFile reads the start of a file and passes it to isTestSource, which searches
 * for imports and annotations without parsing the language. javacClasspath joins the other half:
 * jar finds the launcher and withJar appends it.
 */
#include "tools/JUnit.h"

#include <cstdio>

#include "platform/sys/Environment.h"
#include "settings/Settings.h"
#include "util/Orvanefile.h"

namespace {

// A source longer than this is read only this far; the imports stand at its start.
constexpr std::size_t scannedBytes = 1 << 20;

// Serves as the word boundary of the searches below: a match counts only when no such character
// continues it.
bool isIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether the text at `at` names the package org.junit or one inside it.
bool namesJunit(std::string_view text, std::size_t at) {
  constexpr std::string_view junit = "org.junit";
  if (!text.substr(at).starts_with(junit)) return false;
  const std::size_t after = at + junit.size();
  // "org.junit.Test" and "org.junit" at the end of the text count, while "org.junitx" does not, as
  // the x continues the name.
  return after == text.size() || !isIdentifierChar(text[after]);
}

// Whether "import" at `at` imports from org.junit, statically or not.
bool importsJunit(std::string_view text, std::size_t at) {
  // Refuses a longer word that ends in "import", such as "reimport".
  if (at > 0 && isIdentifierChar(text[at - 1])) return false;
  std::size_t i = at + 6;
  // Reports whether it moved at all, because at least one blank or line break must follow "import"
  // and "static".
  auto skipSpace = [&] {
    const std::size_t start = i;
    while (i < text.size() && isSpace(text[i])) ++i;
    return i > start;
  };
  if (!skipSpace()) return false;
  if (text.substr(i).starts_with("static")) {
    i += 6;
    if (!skipSpace()) return false;
  }
  return namesJunit(text, i);
}

}  // namespace

std::string JUnit::jar(const Settings& settings) {
  if (!settings.JUNIT_JAR.empty()) return settings.JUNIT_JAR;
  // A jar from the settings is returned without a look at the disk; only Debian's is checked, so
  // an empty result means that neither is available.
  return Orvanefile::opensForReading(debianJar) ? debianJar : "";
}

bool JUnit::isTestSource(std::string_view text) {
  for (std::size_t at = text.find("import"); at != std::string_view::npos; at = text.find("import", at + 1))
    if (importsJunit(text, at)) return true;
  // The 5 is the length of "@Test": "@Test(" and "@Test" at the end count, "@TestFactory" does
  // not.
  for (std::size_t at = text.find("@Test"); at != std::string_view::npos; at = text.find("@Test", at + 1))
    if (at + 5 == text.size() || !isIdentifierChar(text[at + 5])) return true;
  // An annotation by its qualified name.
  for (std::size_t at = text.find("@org.junit"); at != std::string_view::npos; at = text.find("@org.junit", at + 1))
    if (namesJunit(text, at + 1)) return true;
  return false;
}

bool JUnit::isTestFile(const std::string& path) {
  // The e closes the stream in programs that are started meanwhile, so they do not inherit it.
  std::FILE* stream = std::fopen(path.c_str(), "rbe");
  if (!stream) return false;
  std::string text;
  char buffer[65536];
  // The limit is tested before each read: 16 full buffers of 65536 bytes reach 1048576, and the
  // loop ends without a further read.
  for (std::size_t n; text.size() < scannedBytes && (n = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
    text.append(buffer, n);
  std::fclose(stream);
  return isTestSource(text);
}

std::optional<std::string> JUnit::javacClasspath(const std::string& classpath, const Settings& settings) {
  const std::string junit = jar(settings);
  if (junit.empty()) return std::nullopt;
  return withJar(classpath, junit);
}

std::string JUnit::withJar(const std::string& classpath, const std::string& jar) {
  const std::string base = classpath.empty() ? sys::getEnv("CLASSPATH").value_or("") : classpath;
  // A class path that is given replaces java's default, so "." has to be named: with nothing set
  // and the jar j.jar the result is ".:j.jar".
  return (base.empty() ? std::string(".") : base) + ":" + jar;
}
