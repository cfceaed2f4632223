#pragma once
// Internal to the ui layer: an accelerator's key as Qt's.
#include <QKeySequence>

#include "platform/ui/FrameTemplate.h"

namespace ui {

QKeySequence keySequence(const Accelerator& accelerator);

}  // namespace ui
