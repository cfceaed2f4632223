/*
 * Turns stored setting values into text for a tool's command line. A tag is looked up in formRows
 * for its form, and the form decides whether the text passes as it stands, is split into separate
 * values or becomes one argument. On top of that, entry either puts a prefix before those words or
 * joins prefix and value into a single argument. Words that a tool would take for options of its
 * own end in an exception instead of text.
 */
#include "settings/SettingForms.h"

#include <algorithm>
#include <stdexcept>

#include "platform/process/CommandLine.h"

using proc::CommandLine;

namespace {

using Form = SettingForms::Form;

// A tag belongs here once: form() takes the first match, so a second row would have no effect
// there.
constexpr SettingForms::Row formRows[] = {
    {"CLASSPATH", Form::Path},
    {"SOURCEPATH", Form::Path},
    {"BOOTPATH", Form::Path},
    {"EXTDIRS", Form::Path},
    {"JUNIT_JAR", Form::Path},
    {"JAVAC_TARGET_SPEC", Form::Value},
    {"JAVAC_SOURCEOPTION", Form::Value},
    {"JAVAC_RELEASE", Form::Value},
    {"JAVAC_ENCODING", Form::Value},
    {"JAVAC_OTHER_OPTIONS", Form::OptionText},
    {"JAVAC_DESTINATION", Form::Path},
    {"JAVAC_JOPTION", Form::OptionText},
    {"JAVA_XRUNHPROF", Form::Value},
    {"JAVA_PROPERTY", Form::OptionText},
    {"JAVA_XMS", Form::Value},
    {"JAVA_XMX", Form::Value},
    {"JAVA_XSS", Form::Value},
    {"APPLETV_J_OPTION", Form::OptionText},
    {"APPLETV_ENCODING", Form::Value},
    {"LAST_JAR_ARCHIVE", Form::Path},
    {"JDOC_OVERVIEW", Form::Path},
    {"JDOC_LOCALE", Form::Value},
    {"JDOC_ENCODING", Form::Value},
    {"JDOC_JOPTION", Form::OptionText},
    {"JDOC_PACKAGELIST", Form::Values},
    {"JDOC_DOCLETPATH", Form::Path},
    {"JDOC_DOCLETFILE", Form::Value},
    {"JDOC_DOCLETOPTIONS", Form::OptionText},
    {"JDOC_DESTINATION", Form::Path},
    {"JDOC_HELPFILE", Form::Path},
    {"JDOC_STYLESHEET", Form::Path},
    {"JDOC_SUBPACKAGES", Form::Value},
    {"JDOC_EXCLUDE", Form::Value},
    {"JDOC_EXCLUDESUBDIR", Form::Value},
    {"JDOC_TAG", Form::Value},  // each item
    {"JDOC_TAGLET", Form::Value},
    {"JDOC_TAGLETPATH", Form::Path},
    {"JDOC_WINDOWTITLE", Form::Value},
    {"JDOC_DOCTITLE", Form::Value},
    {"JDOC_HEADER", Form::Value},
    {"JDOC_FOOTER", Form::Value},
    {"JDOC_BOTTOM", Form::Value},
    {"JDOC_LINK", Form::Value},
    {"JDOC_LINKOFFLINE", Form::Values},
    {"JDOC_GROUP", Form::Values},
    {"JDOC_DOCENCODING", Form::Value},
    {"JDOC_CHARSET", Form::Value},
    {"JDOC_NOQUALIFIER", Form::Value},
    {"EDITOR_LINE_ARGUMENTS", Form::OptionText},
};

bool readAsOption(const std::string& word) { return word.starts_with("-J") || word.starts_with('@'); }

[[noreturn]] void refuse(std::string_view what, const std::string& word) {
  throw SettingForms::UnsafeValueE("The value of " + std::string(what) + " holds \"" + word +
                                   "\", which the tool would read as an option of its own.\n"
                                   "Nothing was started; change the setting to run the tool.");
}

// The words of a Values setting, each a value of its own.
std::string valueWords(const std::string& value, std::string_view what) {
  std::string text;
  for (const std::string& word : CommandLine::argumentWords(value)) {
    // Each word stands as an argument of its own, so any leading "-" is refused, not just "-J":
    // "java.util -public" throws at its second word.
    if (word.starts_with('-') || word.starts_with('@')) refuse(what, word);
    text += (text.empty() ? "" : " ") + CommandLine::quote(word);
  }
  return text;
}

}  // namespace

SettingForms::Form SettingForms::form(std::string_view tag) {
  auto row = std::find_if(std::begin(formRows), std::end(formRows), [tag](const Row& r) { return tag == r.tag; });
  // A missing row is a mistake in the program, not in the user's value, hence a type that a
  // handler for UnsafeValueE does not catch.
  if (row == std::end(formRows)) throw std::logic_error("no command-line form for " + std::string(tag));
  return row->form;
}

std::vector<std::string> SettingForms::optionTextTags() {
  std::vector<std::string> tags;
  for (const Row& row : formRows)
    if (row.form == Form::OptionText) tags.push_back(row.tag);
  return tags;
}

std::string SettingForms::word(Form form, const std::string& value, std::string_view what) {
  switch (form) {
    case Form::OptionText:
      return value;
    case Form::Values:
      return valueWords(value, what);
    case Form::Path: {
      // "./" names the same file and keeps the name from reading as an option.
      std::string path = CommandLine::unquoted(value);
      // A folder "-src" becomes "./-src", and "@lib" becomes "./@lib".
      if (path.starts_with('-') || path.starts_with('@')) path = "./" + path;
      return CommandLine::quote(path);
    }
    case Form::Value:
      break;
  }
  // The quotes come off before the check, so a quoted "-J-Xmx1g" is refused too. Other leading
  // dashes pass in this form.
  const std::string plain = CommandLine::unquoted(value);
  if (readAsOption(plain)) refuse(what, plain);
  return CommandLine::quote(plain);
}

std::string SettingForms::entry(std::string_view tag, const std::string& value, std::string_view prefix) {
  const Form kind = form(tag);
  // The test for an empty prefix must come first, as back() needs a character. "-encoding " leaves
  // the value to word() and its checks; "-Xms" with 64m skips them and gives the one argument
  // -Xms64m.
  if (prefix.empty() || prefix.back() == ' ' || kind == Form::OptionText || kind == Form::Values)
    return std::string(prefix) + word(kind, value, tag);
  // Joined with its option, the value cannot stand as an argument of its own.
  return CommandLine::quote(std::string(prefix) + CommandLine::unquoted(value));
}
