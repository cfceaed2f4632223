#pragma once

// One row of a dialog's tooltip table; a table is closed by a row without text.
struct ToolTip {
  int controlId;
  const char* text;
};
