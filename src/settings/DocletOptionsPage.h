#pragma once
#include "settings/CataloguePage.h"
#include "settings/JdkMarks.h"

// The page "doclet options" of the javadoc dialog: the standard doclet's titles, links and
// switches. Switches that the javadoc of the tools folder refuses are disabled.
class DocletOptionsPage : public CataloguePage {
 public:
  explicit DocletOptionsPage(ui::Dialog* parent);

  bool onInitDialog() override;

 private:
  JdkMarks marks_;
};
