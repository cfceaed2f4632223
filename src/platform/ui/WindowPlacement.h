#pragma once

namespace ui {

// False where the window system does not let a program place its windows (Wayland): stored
// positions are then neither taken nor applied.
bool canPlaceWindows();

}  // namespace ui
