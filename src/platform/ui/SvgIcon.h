#pragma once

namespace ui {

// The icon of every window of the program and of the dialogs' icon controls, from an SVG file
// (a path, or a resource path ":/icons/NAME.svg" of the icons built into the program).
void setProgramIcon(const char* svgFile);

}  // namespace ui
