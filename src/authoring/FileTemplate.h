#pragma once
#include <span>
#include <string>

// One entry of the new-file templates: a built-in text, or a file of the user's whose content is
// the template. "%FILENAME%" in the text stands for the new file's base name.
struct FileTemplate {
  enum Kind { Blank = 0, JavaMainprogram = 1, Applet = 2, HttpServlet = 3, HtmlFile = 4, UserFile = 5 };

  std::string description;
  int kind = Blank;
  // The template text itself; for a user template the path of its file.
  std::string text;

  // The five built-in entries, in kind order.
  static std::span<const FileTemplate> builtIns();
};
