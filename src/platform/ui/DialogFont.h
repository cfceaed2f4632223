#pragma once
// Internal to the ui layer: the Qt side of the dialog font.
#include <QFont>

#include "platform/ui/DialogUnits.h"

namespace ui {

QFont dialogFont(int fontPoints);
BaseUnits baseUnitsOf(const QFont& font);

}  // namespace ui
