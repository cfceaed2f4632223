/*
 * Defines an icon from one letter and two colour values.
 */
#include "resources/icons/ProgramIcon.h"

namespace res {
extern const ui::GlyphIcon programIcon{"O", 0xffffff, 0x1f5fa8};
}
