/*
 * Turns the layout code into its name and back; `names` is indexed by the code, so its order must
 * follow the enumeration.
 */
#include "settings/PanelLayout.h"

#include "util/TextCase.h"

namespace {
const char* const names[] = {"VERTICAL", "HORIZONTAL", "FLAT"};
}

std::string PanelLayout::toString() const {
  return code_ >= Vertical && code_ <= Flat ? names[code_] : names[Vertical];
}

void PanelLayout::fromString(const std::string& text) {
  code_ = Vertical;
  for (std::int32_t code = Vertical; code <= Flat; ++code)
    if (equalsIgnoringCase(text, names[code])) code_ = code;
}
