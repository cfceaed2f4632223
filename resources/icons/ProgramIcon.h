#pragma once
#include "platform/ui/GlyphIcon.h"

namespace res {

// The program's icon (128): every window shows it.
extern const ui::GlyphIcon programIcon;

}  // namespace res
