#pragma once
#include "settings/CataloguePage.h"

// The page "doclet options" of the javadoc dialog: the standard doclet's titles, links and
// switches.
class DocletOptionsPage : public CataloguePage {
 public:
  explicit DocletOptionsPage(ui::Dialog* parent);
};
