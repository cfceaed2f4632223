#pragma once
#include <cstdint>
#include <string>

#include "settings/ValueKind.h"

class StringableM;

// One row of a page's binding table: a control and the page's own variable that it shows. A
// table is an array of rows closed by a row without variable (kind End).
struct ControlBinding {
  int controlId = 0;
  ValueKind kind = ValueKind::End;  // String (text), OnOff or Stringable (object)
  std::string* text = nullptr;
  std::int32_t* number = nullptr;
  StringableM* object = nullptr;

  static ControlBinding textOf(int control, std::string* var) {
    return {control, ValueKind::String, var, nullptr, nullptr};
  }
  static ControlBinding onOff(int control, std::int32_t* var) {
    return {control, ValueKind::OnOff, nullptr, var, nullptr};
  }
  static ControlBinding objectOf(int control, StringableM* var) {
    return {control, ValueKind::Stringable, nullptr, nullptr, var};
  }
  static ControlBinding end() { return {}; }
  bool isEnd() const { return !text && !number && !object; }
};
