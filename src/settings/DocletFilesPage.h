#pragma once
#include "settings/CataloguePage.h"

// The page "doclet files and paths" of the javadoc dialog: where the standard doclet writes, the
// files it uses, the packages it takes, and the custom tags and taglets.
class DocletFilesPage : public CataloguePage {
 public:
  explicit DocletFilesPage(ui::Dialog* parent);

  void onCommand(int controlId, ui::Notify code) override;

 private:
  // A help file or style sheet, picked near the field's file (or `fallback`'s), into the field.
  void browseFileInto(int ctrl, const char* pattern, const char* filter, const std::string& fallback);
  // A picked taglet class into the taglet list, and its folder into the taglet path unless
  // the path holds it.
  void addTaglet();
};
