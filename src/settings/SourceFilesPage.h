#pragma once
#include <string>

#include "settings/CataloguePage.h"

// The page "source files" of the javadoc dialog: the Java files and the packages to document.
class SourceFilesPage : public CataloguePage {
 public:
  explicit SourceFilesPage(ui::Dialog* parent);

  void onCommand(int controlId, ui::Notify code) override;

 private:
  // Appends the picked files to the Java files, each in double quotes and followed by a blank.
  void addFiles();

  std::string inputFiles_;
  std::string lastFolder_;  // of the last file added
};
