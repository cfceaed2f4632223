#pragma once
#include <cstdint>
#include <string>

#include "settings/ValueKind.h"

class StringableM;

// One row of a table of tagged values: the tag, the variable that holds the value (owned by the
// table's owner), its default, and the option page and control that show it. A table is an
// array of rows closed by a row of kind End.
struct TagEntry {
  const char* tag = "";
  ValueKind kind = ValueKind::End;
  std::string* text = nullptr;        // String
  std::int32_t* number = nullptr;     // Integer, and OnOff (0 off, 1 on)
  StringableM* object = nullptr;      // Stringable
  const char* defaultText = nullptr;  // String and Stringable; null is none
  std::int32_t defaultNumber = 0;     // Integer and OnOff
  int pageId = 0;                     // option page that edits the value, 0 for none
  int dialogId = 0;                   // group for resetting, 0 for none
  int controlId = 0;                  // control on that page, 0 for none

  static TagEntry string(const char* tag, std::string* var, const char* def, int page, int dialog, int control) {
    return {tag, ValueKind::String, var, nullptr, nullptr, def, 0, page, dialog, control};
  }
  static TagEntry integer(const char* tag, std::int32_t* var, std::int32_t def, int page, int dialog, int control) {
    return {tag, ValueKind::Integer, nullptr, var, nullptr, nullptr, def, page, dialog, control};
  }
  static TagEntry onOff(const char* tag, std::int32_t* var, std::int32_t def, int page, int dialog, int control) {
    return {tag, ValueKind::OnOff, nullptr, var, nullptr, nullptr, def, page, dialog, control};
  }
  static TagEntry stringable(const char* tag, StringableM* var, const char* def, int page, int dialog, int control) {
    return {tag, ValueKind::Stringable, nullptr, nullptr, var, def, 0, page, dialog, control};
  }
  static TagEntry end() { return {}; }
};
