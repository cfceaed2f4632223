#pragma once
#include <string>

#include "settings/CataloguePage.h"

// The page "javadoc files and paths" of the javadoc dialog: the paths of this run, which override
// the configuration's, the overview page and the doclet.
class JavadocFilesPage : public CataloguePage {
 public:
  explicit JavadocFilesPage(ui::Dialog* parent);

  void onCommand(int controlId, ui::Notify code) override;

 private:
  // The doclet's folder and class file name from one picked class file.
  void browseDocletFile();

  std::string sourcepath_, classpath_, bootclasspath_, extdirs_;
};
