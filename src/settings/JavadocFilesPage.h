#pragma once
#include <string>

#include "settings/CataloguePage.h"
#include "settings/JdkMarks.h"

// The page "javadoc files and paths" of the javadoc dialog: the paths of this run, which override
// the configuration's, the overview page and the doclet. A path that the javadoc of the tools
// folder refuses is disabled.
class JavadocFilesPage : public CataloguePage {
 public:
  explicit JavadocFilesPage(ui::Dialog* parent);

  bool onInitDialog() override;

  void onCommand(int controlId, ui::Notify code) override;

 private:
  // The doclet's folder and class file name from one picked class file.
  void browseDocletFile();

  std::string sourcepath_, classpath_, bootclasspath_, extdirs_;
  JdkMarks marks_;
};
