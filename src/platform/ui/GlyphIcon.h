#pragma once

namespace ui {

// An icon drawn from a short text of glyphs in an RGB colour, as large as fits, on a rounded
// square of the background colour unless that is `clear`.
struct GlyphIcon {
  static constexpr unsigned clear = 0xff000000u;
  const char* text = nullptr;
  unsigned rgb = 0;
  unsigned background = clear;
};

// The icon of every window of the program and of the dialogs' icon controls.
void setProgramIcon(const GlyphIcon& icon);

}  // namespace ui
