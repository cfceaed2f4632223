#pragma once
#include <span>
#include <string>

// One entry of the new-file templates: a built-in text, or a file of the user's whose content is
// the template. "%FILENAME%" in the text stands for the new file's base name.
struct FileTemplate {
  // The built-in kinds, then the user's; the JUnit test class came after the user's kind.
  enum Kind { Blank = 0, JavaMainprogram = 1, Applet = 2, HttpServlet = 3, HtmlFile = 4, UserFile = 5, JUnitTestClass = 6 };

  std::string description;
  int kind = Blank;
  // The template text itself; for a user template the path of its file.
  std::string text;

  // The built-in entries in the list's order: the five first ones in kind order, then the JUnit
  // test class.
  static std::span<const FileTemplate> builtIns();
};
