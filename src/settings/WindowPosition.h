#pragma once
#include <cstdint>

#include "util/StringableM.h"

namespace ui {
class Dialog;
}

// The top-left corner of the main window's normal rectangle, kept across runs. Each field is
// undefined until set; the text form is "x;y", or empty while undefined.
class WindowPosition : public StringableM {
 public:
  // No position is stored.
  struct UndefinedE {};
  static constexpr std::int32_t undefined = -999999;

  // The field; a negative one becomes 0. UndefinedE while undefined.
  std::int32_t getX() const { return field(x_); }
  std::int32_t getY() const { return field(y_); }
  bool defined() const { return x_ != undefined && y_ != undefined; }

  void reset() { x_ = y_ = undefined; }
  // The main window whose position this is; none while there is no main window.
  void setWindow(ui::Dialog* window) { window_ = window; }
  // Takes the main window's position, once the window has a place to read.
  void refresh() const;
  // Moves the main window to the position, keeping its size; while undefined, adopts the place
  // the window has, and leaves one without a place to the window manager.
  void apply();
  // The main window stands elsewhere than the stored position.
  bool hasMoved() const;

  std::string toString() const override;
  // Two numbers; any other text leaves the position undefined.
  void fromString(const std::string& text) override;

 private:
  static std::int32_t field(std::int32_t& value);
  // The window to read and place: none without a window or where windows cannot be placed.
  ui::Dialog* placeable() const;
  ui::Dialog* window_ = nullptr;
  // The window's placement is part of what is stored, so reading it updates the fields.
  mutable std::int32_t x_ = undefined;
  mutable std::int32_t y_ = undefined;
};
