#pragma once

class OptionDialog;

// A path field with its "Add..." and "Clear" buttons and the name under which "Add components to
// a path" shows it.
struct PathField {
  int field, add, clear;
  const char* description;

  // Acts on a click of one of the two buttons; false for any other control.
  bool onClick(OptionDialog& page, int controlId) const;
};
