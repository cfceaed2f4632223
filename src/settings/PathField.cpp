/*
 * Routes a click on either button to the page and reports whether it was handled.
 */
#include "settings/PathField.h"

#include "settings/OptionDialog.h"

bool PathField::onClick(OptionDialog& page, int controlId) const {
  if (controlId == add)
    page.addPathComponents(field, description);
  else if (controlId == clear)
    page.setText(field, "");
  else
    return false;
  return true;
}
