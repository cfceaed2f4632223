#pragma once
#include <functional>
#include <memory>
#include <vector>

class TabbedDialog;

namespace review {

// A tabbed dialog to draw page by page.
struct TabbedDialogEntry {
  std::function<std::unique_ptr<TabbedDialog>()> make;
};

const std::vector<TabbedDialogEntry>& tabbedDialogs();

}  // namespace review
