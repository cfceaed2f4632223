#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "util/Orvaneexception.h"

// How each setting that reaches a tool's command line is passed. A setting of one meaning (a
// path or path list, a version, an encoding, a title, a class name) reaches its tool as one
// argument, whatever quotes, blanks or leading "-" it holds; only option text, the user's own
// options, is split into words. Every command builder takes its settings from here, and a new
// setting that a builder passes gets its row in this table.
class SettingForms {
 public:
  enum class Form {
    Value,       // one argument
    Path,        // one argument that names files or folders
    Values,      // one argument per word, each a value (package names, a link and its list)
    OptionText,  // the user's own options: its words as they stand
  };
  struct Row {
    const char* tag;
    Form form;
  };

  // A value that its tool would read as an option of its own or as a file of arguments.
  class UnsafeValueE : public Orvaneexception {
   public:
    using Orvaneexception::Orvaneexception;
  };

  // The form of a setting in the table; the tag must have a row.
  static Form form(std::string_view tag);
  // The tags of the option-text settings.
  static std::vector<std::string> optionTextTags();

  // The setting's entry for a command line: the prefix, then the value in its form's words. A
  // prefix that ends in a blank, or none, makes the value an argument of its own; any other is
  // joined with the value into one word ("-Xms", "-Xbootclasspath:"). Throws UnsafeValueE for
  // a value of its own that begins with "-J" (the JDK's launchers take such an argument for
  // their JVM wherever it stands) or "@" (the tools read the file it names as arguments), and
  // for such a word or any leading "-" among Values; a Path gets "./" before them instead.
  static std::string entry(std::string_view tag, const std::string& value, std::string_view prefix = "");
  // One value of the form, named `what` in a message, as entry makes it without a prefix: for
  // list items and paths that are no setting of their own (a project's class path).
  static std::string word(Form form, const std::string& value, std::string_view what);
};
