#pragma once
#include "settings/CataloguePage.h"

// The page "javadoc options" of the javadoc dialog: options of javadoc itself. The four
// visibility boxes exclude each other.
class JavadocOptionsPage : public CataloguePage {
 public:
  explicit JavadocOptionsPage(ui::Dialog* parent);

  void onCommand(int controlId, ui::Notify code) override;
  // Of several checked visibility boxes, the first in the order public, protected, private,
  // package stays checked.
  void showBindings() override;

 private:
  // When the box is checked, the other three are not.
  void keepAlone(int box);
};
