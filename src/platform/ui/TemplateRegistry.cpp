/*
 * Holds the program's dialog templates and finds one by id with a linear search; the first match
 * wins.
 */
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiThread.h"

namespace ui {
namespace {
std::span<const DialogTemplate* const> theTemplates;
}

void installTemplates(std::span<const DialogTemplate* const> templates) {
  checkUiThread("installTemplates");
  // Only the view is kept, so the array must outlive every lookup.
  theTemplates = templates;
}

const DialogTemplate* findTemplate(int id) {
  for (const DialogTemplate* t : theTemplates)
    if (t->id == id) return t;
  return nullptr;
}

std::span<const DialogTemplate* const> installedTemplates() { return theTemplates; }

}  // namespace ui
